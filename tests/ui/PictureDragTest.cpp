// The handles of the picture under the mouse on Qt's offscreen platform: the
// cursor over them, moves that come faster than the window draws taken
// together, the last one winning, and the values said to a screen reader at
// most once a second. The drags themselves, against the
// renderer's pixels, are the screen test's (xvfb_drag.sh).

#include <QAccessible>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "ui/ExploreStrip.h"
#include "ui/ValueAnnouncer.h"

#include "WindowTestSupport.h"

using namespace zirkota;
using namespace zirkota::window_test;

namespace {

// At frame 0 of the classic entries the tracer is at 582,277 of the picture.
constexpr QPointF kTracer(582, 277);

void Send(QWidget* box, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, box->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
}

// What a screen reader reads as the widget's description.
QString Description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace

class PictureDragTest : public WindowTest {
    Q_OBJECT

  private slots:
    void theCursorIsAHandOverAHandle() {
        TPaintBox* box = form_->PaintBox1;
        Send(box, QEvent::MouseMove, kTracer, Qt::NoButton, Qt::NoButton);
        QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);  // nothing on the screen yet
        ClickGo(*form_);
        Ticks(*form_, 1);
        form_->Button2Click();
        Send(box, QEvent::MouseMove, kTracer + QPointF(3, 2), Qt::NoButton, Qt::NoButton);
        QCOMPARE(box->cursor().shape(), Qt::OpenHandCursor);
        Send(box, QEvent::MouseMove, QPointF(400, 400), Qt::NoButton, Qt::NoButton);
        QCOMPARE(box->cursor().shape(), Qt::ArrowCursor);
        Send(box, QEvent::MouseButtonPress, kTracer, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(box->cursor().shape(), Qt::ClosedHandCursor);
        Send(box, QEvent::MouseButtonRelease, kTracer, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(box->cursor().shape(), Qt::OpenHandCursor);
    }

    void movesFasterThanFramesAreTakenTogether() {
        TPaintBox* box = form_->PaintBox1;
        ClickGo(*form_);
        Ticks(*form_, 1);
        form_->Button2Click();
        Send(box, QEvent::MouseButtonPress, kTracer, Qt::LeftButton, Qt::LeftButton);
        QSignalSpy texts(form_->Edit5, &QLineEdit::textChanged);
        for (const qreal x : {590.0, 600.0, 609.0})
            Send(box, QEvent::MouseMove, QPointF(x, 277), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(texts.count(), 0);  // nothing drawn while the moves come
        QCoreApplication::processEvents();
        QCOMPARE(texts.count(), 1);  // the last one alone
        QCOMPARE(form_->Edit5->text(), QStringLiteral("30.2"));
        Send(box, QEvent::MouseButtonRelease, QPointF(609, 277), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(texts.count(), 1);
        QVERIFY(form_->UndoEntries());  // the drag was one step
        QCOMPARE(form_->Edit5->text(), QStringLiteral("20"));
        QVERIFY(!form_->UndoEntries());
    }

    // A drag's many steps are said once at once, then the last value a
    // second later; a slider's keys likewise, with its name and unit.
    void valuesAreSaidAtMostOnceASecond() {
        TPaintBox* box = form_->PaintBox1;
        ClickGo(*form_);
        Ticks(*form_, 1);
        form_->Button2Click();
        QElapsedTimer since;
        Send(box, QEvent::MouseButtonPress, kTracer, Qt::LeftButton, Qt::LeftButton);
        for (const qreal x : {590.0, 600.0, 609.0}) {
            Send(box, QEvent::MouseMove, QPointF(x, 277), Qt::NoButton, Qt::LeftButton);
            QCoreApplication::processEvents();
            if (!since.isValid()) since.start();
        }
        Send(box, QEvent::MouseButtonRelease, QPointF(609, 277), Qt::LeftButton, Qt::NoButton);
        const QString first = Description(box);
        QVERIFY2(first.startsWith("l2 = ") && first.endsWith(" length units") &&
                     first != QStringLiteral("l2 = 30.2 length units"),
                 qPrintable(first));
        QTRY_COMPARE(Description(box), QStringLiteral("l2 = 30.2 length units"));
        QVERIFY(since.elapsed() >= ValueAnnouncer::kIntervalMs - 50);

        form_->SetExploreStripShown(true);
        QSlider* l1 = form_->Explorer()->Slider(EntryField::L1);
        since.start();
        for (int k = 0; k < 3; ++k) l1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(form_->EntryEdit(EntryField::L1)->text(), QStringLiteral("83"));
        QCOMPARE(Description(l1), QString());  // the drag was said less than a second ago
        QTRY_COMPARE(Description(l1), QStringLiteral("l1 = 83 length units"));
        QCOMPARE(Description(box), QStringLiteral("l1 = 83 length units"));
    }
};

QTEST_MAIN(PictureDragTest)
#include "PictureDragTest.moc"
