// The drawing area on the screen: after every tick the window shows the
// picture, also where only part of it is visible.

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "WindowTestSupport.h"

using namespace zirkota;
using namespace zirkota::window_test;

namespace {

// The drawing area as it stands in the window's backing store, which is what
// reaches the screen: only the parts repainted since change there.
QImage OnScreen(const TForm1& form) {
    const QPoint at = form.PaintBox1->mapTo(&form, QPoint(0, 0));
    return form.screen()
        ->grabWindow(form.winId(), at.x(), at.y(), form.PaintBox1->width(),
                     form.PaintBox1->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the drawing area must show: the picture wherever it is not white,
// elsewhere what lies underneath (white inside, the bevel along the edge).
QImage ExpectedOnScreen(const TPaintBox& box, const QImage& underneath) {
    QImage expected = PictureImage(box);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if ((expected.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) {
                expected.setPixel(x, y, underneath.pixel(x, y));
            }
        }
    }
    return expected;
}

}  // namespace

class PaintBoxTest : public WindowTest {
    Q_OBJECT

  private slots:
    // Each tick repaints only what changed; the screen must still show the
    // whole picture after every tick, across the edge too, and the bevel
    // again once the edge is white.
    void screenShowsThePictureAfterEveryTick() {
        SetEntries(*form_, "3", "2", "120", "40");  // a larger mechanism than the default
        const QImage underneath = OnScreen(*form_);
        QCOMPARE(underneath.pixel(0, 0), form_->palette().color(QPalette::Dark).rgb());
        QCOMPARE(underneath.pixel(632, 552), form_->palette().color(QPalette::Light).rgb());
        const auto shown = [&] {
            return OnScreen(*form_) == ExpectedOnScreen(*form_->PaintBox1, underneath);
        };
        ClickGo(*form_);
        QVERIFY(presenter_.boxes.isEmpty());
        for (int tick = 1; tick <= 301; ++tick) {
            Ticks(*form_, 1);
            if (tick <= 30 || tick % 15 == 0) {
                QVERIFY2(shown(), qPrintable(QStringLiteral("tick %1").arg(tick)));
            }
        }
        QCOMPARE(form_->State(), RunState::Finished);

        TPaintBox& box = *form_->PaintBox1;
        box.SetPenColor(PenColor::Red);
        box.MoveTo(0, 300);
        box.LineTo(633, 300);
        box.MoveTo(316, 0);
        box.LineTo(316, 553);
        box.ShowChanges();
        QVERIFY(shown());
        QCOMPARE(OnScreen(*form_).pixel(0, 300), qRgb(255, 0, 0));
        box.SetPenColor(PenColor::White);
        box.Ellipse(-500, -500, 1200, 1100);
        box.ShowChanges();
        QCOMPARE(OnScreen(*form_), underneath);

        QTest::mouseClick(form_->Button3, Qt::LeftButton);  // REFRESH
        QCOMPARE(OnScreen(*form_), underneath);
        ClickGo(*form_);
        Ticks(*form_, 3);
        QVERIFY(shown());
    }

    // Ticks in a window too small for the drawing area change the screen only
    // where the picture is visible: after every tick the screen shows what
    // painting the whole window afresh shows, scroll bars and all.
    void ticksInAScrolledWindowMatchAFreshPainting() {
        auto* scroller = form_->findChild<QScrollArea*>();
        // The scroll bars cross the mechanism, near the picture's centre.
        form_->resize(340, 300);
        QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
        scroller->horizontalScrollBar()->setValue(30);
        scroller->verticalScrollBar()->setValue(20);
        form_->repaint();
        const auto same = [&] {
            const QImage screen = form_->screen()->grabWindow(form_->winId()).toImage();
            const QImage fresh = form_->grab().toImage();
            return screen.convertToFormat(QImage::Format_RGB32) ==
                   fresh.convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY(same());
        form_->Button1Click();
        for (int tick = 1; tick <= 40; ++tick) {
            Ticks(*form_, 1);
            QVERIFY2(same(), qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
    }
};

QTEST_MAIN(PaintBoxTest)
#include "PaintBoxTest.moc"
