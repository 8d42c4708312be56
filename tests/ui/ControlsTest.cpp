// The stand-ins for the classic controls: the track bar's keys and the
// timer's countdown.

#include <QTest>
#include <QThread>

#include <memory>

#include "WindowTestSupport.h"

using namespace zirkota;
using namespace zirkota::window_test;

// Sends keys to the window's track bar and reads back its position, then steps a free-standing
// timer through a chain of settings where each check builds on the state left by the one before.
// The key rows hold only when the bar stands at 10 beforehand.
class ControlsTest : public WindowTest {
    Q_OBJECT

  private slots:
    void trackBarKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Right") << int(Qt::Key_Right) << 11;
        QTest::newRow("Left") << int(Qt::Key_Left) << 9;
        // Down and PageDown raise the position, the reverse of a plain QSlider; a page is 2, so 10
        // becomes 12.
        QTest::newRow("Down") << int(Qt::Key_Down) << 11;
        QTest::newRow("Up") << int(Qt::Key_Up) << 9;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 12;
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 8;
        QTest::newRow("End") << int(Qt::Key_End) << 20;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    }

    void trackBarKeys() {
        QFETCH(int, key);
        QFETCH(int, position);
        form_->TrackBar1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->TrackBar1, static_cast<Qt::Key>(key));
        QCOMPARE(form_->TrackBar1->Position(), position);
    }

    // Setting a timer property to its value leaves the countdown alone; a new
    // value restarts it.
    void timerCountdown() {
        TTimer timer(nullptr);
        QCOMPARE(timer.RemainingTime(), -1);
        timer.SetInterval(100000);
        QCOMPARE(timer.RemainingTime(), -1);  // not enabled
        timer.SetEnabled(true);
        // Lets the countdown drop to about 99970, so a restart by either repeated setting would
        // show as a value near 100000.
        QThread::msleep(30);
        timer.SetEnabled(true);
        timer.SetInterval(100000);
        QVERIFY(timer.RemainingTime() < 100000 - 10);
        timer.SetInterval(200000);
        QVERIFY(timer.RemainingTime() > 199000);
        // Interval 0 ends the countdown, yet the timer stays enabled.
        timer.SetInterval(0);
        QCOMPARE(timer.RemainingTime(), -1);
        QVERIFY(timer.Enabled());
    }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
