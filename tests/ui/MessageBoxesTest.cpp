// The real message boxes as the user sees them, and the title of the error
// box.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "WindowTestSupport.h"

using namespace zirkota;
using namespace zirkota::window_test;

namespace {

// One modal box as the user saw it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    QString buttonText;
    bool okIsDefaultAndEscape;
    bool centredOnScreen;
};

// Closes every modal message box that opens, with Enter, after noting it.
class BoxCloser : public QObject {
  public:
    std::vector<SeenBox> seen;

    BoxCloser() {
        // An open box holds up the GO call that raised it, so the closer works from a timer, which
        // the box's own event loop still serves.
        connect(&poll_, &QTimer::timeout, this, [this] { CloseOpenBox(); });
        poll_.start(10);
    }

  private:
    void CloseOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        const auto buttons = box->buttons();
        // Measured with the frame, against the screen area left free by panels. Two pixels in
        // total are allowed for rounding: an offset of (1, 1) passes, (2, 1) does not.
        const QPoint offCentre =
            box->frameGeometry().center() - box->screen()->availableGeometry().center();
        // Noted before the key press, because Enter closes the box. A box without buttons gets an
        // empty text and false, since front() needs a non-empty list.
        seen.push_back({box->windowTitle(), box->text(), box->icon(),
                        static_cast<int>(buttons.size()),
                        buttons.isEmpty() ? QString() : buttons.front()->text(),
                        !buttons.isEmpty() && box->defaultButton() == buttons.front() &&
                            box->escapeButton() == buttons.front(),
                        offCentre.manhattanLength() <= 2});
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTimer poll_;
};

}  // namespace

class MessageBoxesTest : public WindowTest {
    Q_OBJECT

  private slots:
    void programTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/zirkota"
                               << "Zirkota";
        // The title drops the folders and everything from the first dot, then keeps one capital:
        // ZIRKOTA.EXE gives Zirkota, my.Prog.bin gives My.
        QTest::newRow("upper case with extension") << "C:/Programs/ZIRKOTA.EXE"
                                                   << "Zirkota";
        QTest::newRow("cut at the first dot") << "/opt/my.Prog.bin"
                                              << "My";
        QTest::newRow("one letter") << "/x"
                                    << "X";
    }

    void programTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ProgramTitle(path), title);
    }

    // The real boxes, closed as a user would with Enter.
    void realMessageBoxes() {
        // The fixture's form goes first; the new one is given no presenter, so its messages open
        // as real boxes.
        form_.reset();
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Must exist before the first GO, or nothing would press Enter and the call would wait on
        // its box.
        BoxCloser closer;

        SetEntries(*form_, "a", "b", "80", "20");
        ClickGo(*form_);
        // The lengths -20 and 20 sum to 0, which leads to the division by zero box that ends the
        // list.
        SetEntries(*form_, "3", "1", "-20", "20");
        ClickGo(*form_);

        const QString position = QStringLiteral("Error at position: 1");
        const QString w = QStringLiteral("The w value must be > then zero !!!");
        // Checked ahead of the loop, which indexes the seen boxes by the expected ones; QCOMPARE
        // leaves the test on a mismatch, so no index runs past the end.
        QCOMPARE(closer.seen.size(), std::size_t{4});
        const SeenBox expected[] = {
            {"Warning", position, QMessageBox::Warning, 1, "OK", true, true},
            {"Warning", position, QMessageBox::Warning, 1, "OK", true, true},
            {"Warning", w, QMessageBox::Warning, 1, "OK", true, true},
            {ProgramTitle(), "Floating point division by zero.", QMessageBox::Critical, 1, "OK",
             true, true}};
        for (std::size_t k = 0; k < std::size(expected); ++k) {
            const SeenBox& seen = closer.seen[k];
            QCOMPARE(seen.title, expected[k].title);
            QCOMPARE(seen.text, expected[k].text);
            QCOMPARE(seen.icon, expected[k].icon);
            QCOMPARE(seen.buttons, expected[k].buttons);
            QCOMPARE(seen.buttonText, expected[k].buttonText);
            QVERIFY(seen.okIsDefaultAndEscape);
            QVERIFY(seen.centredOnScreen);
        }
        // Without a path the title follows the running program, here this test, with the same
        // casing as in the rows above.
        QCOMPARE(ProgramTitle(), QStringLiteral("Messageboxestest"));
        QCOMPARE(form_->State(), RunState::Ready);
        QCOMPARE(form_->Mechanism().framesPerRun, 300);  // activation did not run again
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
