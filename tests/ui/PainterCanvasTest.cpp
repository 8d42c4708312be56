// The smooth picture's drawing of canvas calls with QPainter, against the
// figures' own geometry and the painter's own lines.

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "ui/PainterCanvas.h"

using namespace zirkota;

namespace {

// The picture's 633 x 553 pixels drawn antialiased on white.
QImage Drawn(const std::function<void(QPainter&)>& draw) {
    QImage image(633, 553, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

// The greatest difference of a colour channel over all pixels.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

int Inked(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
    return inked;
}

}  // namespace

class PainterCanvasTest : public QObject {
    Q_OBJECT

  private slots:
    // A construction's circle much larger than the picture is drawn from the
    // pieces of it near the picture: across the picture its line stands where
    // the circle through the pixel centres runs, two pixels wide.
    void ALargeOutlineRunsWhereTheCircleDoes() {
        const int left = -9700, top = 250, size = 20001;  // its top across the picture
        const QImage drawn = Drawn([&](QPainter& painter) {
            PainterCanvas canvas(painter, 2, false);
            canvas.SetPenColor(PenColor::Blue);
            canvas.Ellipse(left, top, left + size, top + size);
            canvas.Finish();
        });
        const long double radius = (size - 1) / 2.0L;
        const long double cx = left + radius + 0.5L, cy = top + radius + 0.5L;
        for (int x = 0; x < drawn.width(); x += 50) {
            // The ink of the column and where its middle lies.
            long double ink = 0, moment = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                const long double cover = (255 - qRed(drawn.pixel(x, y))) / 255.0L;
                ink += cover;
                moment += cover * (y + 0.5L);
            }
            const long double dx = x + 0.5L - cx;
            const long double circle = cy - std::sqrt(radius * radius - dx * dx);
            const long double slope = dx / (cy - circle);
            const long double width = 2 * std::sqrt(1 + slope * slope);
            QVERIFY2(std::abs(moment / ink - circle) < 0.1L && std::abs(ink - width) < 0.1L,
                     qPrintable(QStringLiteral("column %1: ink %2 at %3, not %4 at %5")
                                    .arg(x)
                                    .arg(static_cast<double>(ink))
                                    .arg(static_cast<double>(moment / ink))
                                    .arg(static_cast<double>(width))
                                    .arg(static_cast<double>(circle))));
        }
    }

    // Filled, the frame's way, the inside is white where the picture shows
    // it, however far the rest of the ellipse lies.
    void ALargeFilledEllipseIsWhiteInside() {
        const int left = -2147483000, top = 250, right = 2147483000, bottom = 2000000000;
        const QImage drawn = Drawn([&](QPainter& painter) {
            painter.fillRect(QRect(0, 0, 633, 553), Qt::black);
            PainterCanvas canvas(painter, 2, true);
            canvas.SetPenColor(PenColor::Black);
            canvas.Ellipse(left, top, right, bottom);
            canvas.Finish();
        });
        // Across the picture the top of so wide an ellipse is all but flat.
        for (int x = 0; x < drawn.width(); x += 50) {
            QCOMPARE(drawn.pixel(x, 246), qRgb(0, 0, 0));
            QCOMPARE(drawn.pixel(x, 256), qRgb(255, 255, 255));
            QCOMPARE(drawn.pixel(x, 552), qRgb(255, 255, 255));
        }
    }

    // Lines join pixel centres, also from the far ends of the 32-bit range,
    // as the painter draws the part of them that shows.
    void LinesFromFarAwayShowAsThePaintersOwn() {
        const QImage own = Drawn([](QPainter& painter) {
            painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            painter.drawLine(QPointF(100.5, -1e5 + 0.5), QPointF(400.5, 1e5 + 0.5));
        });
        const QImage drawn = Drawn([](QPainter& painter) {
            PainterCanvas canvas(painter, 2, true);
            canvas.SetPenColor(PenColor::Blue);
            canvas.MoveTo(100, -100000);
            canvas.LineTo(400, 100000);
            canvas.MoveTo(-2147483647, 300);
            canvas.LineTo(-2147483647, 600);  // wholly outside: nothing
            canvas.Finish();
        });
        QVERIFY(Inked(own) > 500);
        QVERIFY2(LargestDifference(own, drawn) <= 16,
                 qPrintable(QString::number(LargestDifference(own, drawn))));
    }
};

QTEST_MAIN(PainterCanvasTest)
#include "PainterCanvasTest.moc"
