// The handles of the picture under the mouse on Qt's offscreen platform: the
// cursor over them, and moves that come faster than the window draws taken
// together, the last one winning. The drags themselves, against the
// renderer's pixels, are the screen test's (xvfb_drag.sh).

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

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
};

QTEST_MAIN(PictureDragTest)
#include "PictureDragTest.moc"
