// The window's first size on a table of screens, in the toolkit's pixels:
// the classic form where it fits, else a fit no larger than the screen's
// available area; and where the plots window opens: beside the window where
// there is room, never over GO and STOP where any place of the screen
// avoids them.
#include <QTest>

#include "ui/ScreenFit.h"
#include "ui/Unit1.h"

namespace zirkota {

class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    void FirstSizeFitsTheAvailableArea() {
        struct Case {
            QRect available;  // a screen at its scale, less a panel
            int columns;
        };
        const Case cases[] = {
            {{0, 0, 1024, 768}, 0},                   // the classic form
            {{0, 0, 1920, 1050}, 0},                  // beside a task bar
            {{0, 0, 1280 * 2 / 3, 1024 * 2 / 3}, 2},  // 150 % on 1280 x 1024
            {{0, 0, 960, 540}, 2},                    // 200 % on 1920 x 1080
            {{0, 0, 800, 740}, 1},                    // narrow, tall enough for the column
            {{1920, 24, 1024, 600}, 2},               // a second screen under a top panel
        };
        for (const Case& c : cases) {
            const WindowFit fit = FitWindow(c.available);
            QCOMPARE(fit.columns, c.columns);
            const QSize frame = FrameAllowance();
            const QRect outer = fit.client.adjusted(0, 0, frame.width(), frame.height());
            QVERIFY2(c.available.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(outer.x())
                                                                 .arg(outer.y())
                                                                 .arg(outer.width())
                                                                 .arg(outer.height())));
            if (c.columns == 0) QCOMPARE(fit.client.size().width(), TForm1::kClientWidth);
            // The panel of controls is whole in the window.
            if (c.columns > 0) {
                QVERIFY(PanelSize(c.columns).width() < fit.client.width());
                QVERIFY(PanelSize(c.columns).height() + RowsBelowHeight() <= fit.client.height());
            }
        }
    }

    void PlotsOpenBesideOrClearOfGoAndStop() {
        const QSize plots(510, 760);
        struct Case {
            QRect available, main, buttons;
            bool beside;
        };
        const Case cases[] = {
            // A wide screen: right of the window.
            {{0, 0, 1920, 1080}, {65, 105, 887, 639}, {761, 481, 121, 137}, true},
            // 1024 x 768: no room beside, the left edge clears GO and STOP.
            {{0, 0, 1024, 768}, {65, 105, 887, 639}, {761, 481, 121, 137}, false},
            // A window at the right edge: to its left.
            {{0, 0, 1920, 1080}, {1020, 105, 887, 639}, {1716, 481, 121, 137}, true},
        };
        for (const Case& c : cases) {
            const QRect at(PlaceBeside(c.main, c.buttons, plots, c.available), plots);
            QVERIFY(!at.intersects(c.buttons));
            QCOMPARE(!at.intersects(c.main), c.beside);
            if (c.beside) QVERIFY(c.available.contains(at));
        }
    }
};

}  // namespace zirkota

QTEST_MAIN(zirkota::ScreenFitTest)
#include "ScreenFitTest.moc"
