// The boxes drawn inside the window, as under Wayland: their place, the keys
// and clicks they hold, and what the window does while one is open.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>

#include "WindowTestSupport.h"
#include "ui/InWindowBoxes.h"

using namespace zirkota;
using namespace zirkota::window_test;

namespace {

// The boxes drawn inside the window, as under Wayland; they get the window
// once it exists.
class InWindowPresenter final : public MessagePresenter {
  public:
    std::unique_ptr<InWindowBoxPresenter> boxes;
    void ShowWarning(const QString& text) override { boxes->ShowWarning(text); }
    void ShowError(const QString& title, const QString& text) override {
        boxes->ShowError(title, text);
    }
};

// Acts on each box that opens inside WINDOW, once, while its call waits.
class InWindowBoxWatcher : public QObject {
  public:
    using Action = std::function<void(QWidget& box)>;
    int opened = 0;

    InWindowBoxWatcher(QWidget& window, Action action)
        : window_(window), action_(std::move(action)) {
        connect(&poll_, &QTimer::timeout, this, [this] { Check(); });
        poll_.start(10);
    }

    // The caption, text and "OK" of an open box.
    static QString Caption(QWidget& box) { return Labels(box).front()->text(); }
    static QString Text(QWidget& box) { return Labels(box).back()->text(); }
    static QPushButton* Ok(QWidget& box) { return box.findChild<QPushButton*>(); }
    static bool HasIcon(QWidget& box) { return !Labels(box)[1]->pixmap().isNull(); }

  private:
    static QList<QLabel*> Labels(QWidget& box) {
        return box.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void Check() {
        const auto boxes = window_.findChildren<QWidget*>(QStringLiteral("InWindowBox"));
        if (boxes.isEmpty() || boxes.back() == last_ || !boxes.back()->isVisible()) return;
        last_ = boxes.back();
        ++opened;
        action_(*boxes.back());
        // A failed check inside the action leaves the box open: close it.
        QPushButton* ok = Ok(*boxes.back());
        QTimer::singleShot(1000, ok, [ok] { ok->click(); });
    }

    QWidget& window_;
    Action action_;
    QPointer<QWidget> last_;
    QTimer poll_;
};

// Whether BOX's centre lies within half a pixel of the centre of a window of
// SIZE, across and down.
bool Centred(const QRect& box, const QSize& size) {
    return std::abs(2 * box.x() + box.width() - size.width()) <= 1 &&
           std::abs(2 * box.y() + box.height() - size.height()) <= 1;
}

}  // namespace

class InWindowBoxesTest : public WindowTest {
    Q_OBJECT

  private slots:
    // Under Wayland the boxes stand inside the window: centred, in the
    // order GO shows them, each holding the keys until Enter, Escape or
    // Space on "OK" closes it; clicks on the window and its shortcuts do
    // nothing meanwhile, and the focus goes back to GO.
    void inWindowBoxes() {
        InWindowPresenter presenter;
        form_.reset();
        form_ = std::make_unique<TForm1>(&presenter);
        presenter.boxes = std::make_unique<InWindowBoxPresenter>(*form_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QWindow* window = form_->windowHandle();
        QStringList seen;
        InWindowBoxWatcher watcher(*form_, [&](QWidget& box) {
            seen << InWindowBoxWatcher::Caption(box) + QStringLiteral(": ") +
                        InWindowBoxWatcher::Text(box);
            QVERIFY(InWindowBoxWatcher::HasIcon(box));
            QVERIFY2(Centred(box.geometry(), form_->size()), qPrintable(seen.back()));
            QPushButton* ok = InWindowBoxWatcher::Ok(box);
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            QCOMPARE(QApplication::focusWidget(), ok);
            // Clicks, Tab, letters and the window's shortcuts leave it open.
            const auto centre = [&](QWidget* control) {
                return control->mapTo(form_.get(), control->rect().center());
            };
            QTest::mouseClick(window, Qt::LeftButton, {}, centre(form_->Button1));
            QTest::mouseClick(window, Qt::RightButton, {}, centre(form_->PaintBox1));
            QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ok);
            QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), ok);
            QTest::keyClick(window, Qt::Key_X);
            QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
            QTest::keyClick(window, Qt::Key_Menu);
            QCOMPARE(QApplication::activePopupWidget(), nullptr);
            QCOMPARE(QApplication::focusWidget(), ok);
            QVERIFY(box.isVisible());
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Enter};
            QTest::keyClick(window, keys[(watcher.opened - 1) % 4]);
        });
        SetEntries(*form_, "a", "b", "80", "20");
        ClickGo(*form_);
        SetEntries(*form_, "3", "1", "-20", "20");
        ClickGo(*form_);
        const QString position = QStringLiteral("Warning: Error at position: 1");
        QCOMPARE(seen, (QStringList{
                           position, position,
                           QStringLiteral("Warning: The w value must be > then zero !!!"),
                           ProgramTitle() + QStringLiteral(": Floating point division by zero.")}));
        QCOMPARE(watcher.opened, 4);
        QVERIFY(form_->findChildren<QWidget*>(QStringLiteral("InWindowBox")).isEmpty());
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
        QCOMPARE(form_->State(), RunState::Ready);
        QCOMPARE(form_->Mechanism().framesPerRun, 300);  // activation did not run again
    }

    // A box open during a run: the timer goes on ticking, the ticks paint
    // the picture around the box, never over it, and the focus goes back to
    // where it was once the box has closed.
    void inWindowBoxDuringRun() {
        InWindowBoxPresenter boxes(*form_);
        form_->TrackBar1->setValue(20);
        ClickGo(*form_);
        int framesWhileOpen = 0;
        InWindowBoxWatcher watcher(*form_, [&](QWidget&) {
            const int before = form_->Mechanism().frameCount;
            QVERIFY(
                QTest::qWaitFor([&] { return form_->Mechanism().frameCount >= before + 5; }, 5000));
            framesWhileOpen = form_->Mechanism().frameCount - before;
            const QImage screen = form_->screen()->grabWindow(form_->winId()).toImage();
            QCOMPARE(screen.convertToFormat(QImage::Format_RGB32), Shot(form_.get()));
            QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
        });
        form_->TrackBar1->setFocus();
        boxes.ShowError(ProgramTitle(), QStringLiteral("Not enough timers available."));
        QCOMPARE(watcher.opened, 1);
        QCOMPARE(QApplication::focusWidget(), form_->TrackBar1);  // back where it was
        QVERIFY(framesWhileOpen >= 5);
        QCOMPARE(form_->State(), RunState::Running);
    }

    // In a window smaller than the box its top left shows, its caption and
    // text; when the window grows the box moves to its new centre.
    void inWindowBoxInASmallWindow() {
        InWindowBoxPresenter boxes(*form_);
        form_->resize(150, 80);
        QTRY_COMPARE(form_->size(), QSize(150, 80));
        InWindowBoxWatcher watcher(*form_, [&](QWidget& box) {
            QCOMPARE(box.pos(), QPoint(0, 0));
            QVERIFY(box.width() > 150 && box.height() > 80);
            form_->resize(900, 600);
            QTRY_VERIFY(Centred(box.geometry(), form_->size()));
            QTest::keyClick(form_->windowHandle(), Qt::Key_Escape);
        });
        boxes.ShowWarning(QStringLiteral("The w value must be > then zero !!!"));
        QCOMPARE(watcher.opened, 1);
    }

    // Closing the window closes its box: the call returns, and a box asked
    // for afterwards does not open, so the handler runs to its end.
    void inWindowBoxWindowClosed() {
        InWindowBoxPresenter boxes(*form_);
        InWindowBoxWatcher watcher(*form_, [&](QWidget&) { QVERIFY(form_->close()); });
        boxes.ShowWarning(QStringLiteral("Error at position: 1"));
        QCOMPARE(watcher.opened, 1);
        QVERIFY(!form_->isVisible());
        boxes.ShowWarning(QStringLiteral("The w value must be > then zero !!!"));
        QTest::qWait(50);
        QCOMPARE(watcher.opened, 1);
    }
};

QTEST_MAIN(InWindowBoxesTest)
#include "InWindowBoxesTest.moc"
