// The picture menu's entries on Qt's offscreen platform: which are offered
// before the first accepted GO, after a refused one and after an accepted one.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <memory>

#include "form/FormDescription.h"
#include "ui/CurveFactsBox.h"
#include "ui/LessonBar.h"
#include "ui/MessageBoxes.h"
#include "ui/PictureMenu.h"
#include "ui/PlotsWindow.h"
#include "ui/ShownText.h"
#include "ui/Unit1.h"

using namespace zirkota;

namespace {

class SilentPresenter final : public MessagePresenter {
  public:
    int boxes = 0;
    void ShowWarning(const QString&) override { ++boxes; }
    void ShowError(const QString&, const QString&) override { ++boxes; }
};

// "Copy picture" and so on, without the accelerators' '&' and the dots, each
// with whether it is enabled.
QStringList Offered(const TForm1& form) {
    QStringList offered;
    for (const QAction* action : form.Menu()->Menu()->actions()) {
        if (action->isSeparator()) continue;
        QString text = action->text().remove(QLatin1Char('&')).remove(QChar(0x2026));
        offered << text + (action->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    return offered;
}

}  // namespace

class PictureMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void EntriesWaitForTheFirstAcceptedGo() {
        SilentPresenter presenter;
        TForm1 form(&presenter);
        form.show();
        const QStringList before = {QStringLiteral("Copy picture on"),
                                    QStringLiteral("Save picture on"),
                                    QStringLiteral("Save path as SVG off"),
                                    QStringLiteral("Save run as GIF off"),
                                    QStringLiteral("Curve facts off"),
                                    QStringLiteral("Curve family off"),
                                    QStringLiteral("Design a curve on"),
                                    QStringLiteral("Kinematics plots off"),
                                    QStringLiteral("Save kinematics as CSV off"),
                                    QStringLiteral("Save construction figure off"),
                                    QStringLiteral("Smooth picture on"),
                                    QStringLiteral("Explore strip on"),
                                    QStringLiteral("Open lesson on"),
                                    QStringLiteral("Next curve\tPgDown off"),
                                    QStringLiteral("Previous curve\tPgUp off"),
                                    QStringLiteral("Copy command line off"),
                                    QStringLiteral("Help on"),
                                    QStringLiteral("Show on"),
                                    QStringLiteral("Language on")};
        QCOMPARE(Offered(form), before);

        form.Edit2->setText(QStringLiteral("0"));  // refused, with the warning
        form.Button1->click();
        QCOMPARE(presenter.boxes, 1);
        QCOMPARE(Offered(form), before);

        form.Edit2->setText(QStringLiteral("1"));
        form.Button1->click();
        QCOMPARE(form.State(), RunState::Running);
        QCOMPARE(Offered(form),
                 QStringList(
                     {QStringLiteral("Copy picture on"), QStringLiteral("Save picture on"),
                      QStringLiteral("Save path as SVG on"), QStringLiteral("Save run as GIF on"),
                      QStringLiteral("Curve facts on"), QStringLiteral("Curve family on"),
                      QStringLiteral("Design a curve on"), QStringLiteral("Kinematics plots on"),
                      QStringLiteral("Save kinematics as CSV on"),
                      QStringLiteral("Save construction figure on"),
                      QStringLiteral("Smooth picture on"), QStringLiteral("Explore strip on"),
                      QStringLiteral("Open lesson on"), QStringLiteral("Next curve\tPgDown off"),
                      QStringLiteral("Previous curve\tPgUp off"),
                      QStringLiteral("Copy command line on"), QStringLiteral("Help on"),
                      QStringLiteral("Show on"), QStringLiteral("Language on")}));
    }

    void ShortcutsLeaveTheEntriesTheirOwn() {
        TForm1 form;
        QStringList shortcuts;
        for (const QAction* action : form.Menu()->Menu()->actions())
            if (!action->isSeparator()) shortcuts << action->shortcut().toString();
        QCOMPARE(shortcuts,
                 QStringList({QStringLiteral("Ctrl+Shift+C"), QStringLiteral("Ctrl+S"),
                              QStringLiteral("Ctrl+Shift+S"), QStringLiteral("Ctrl+Shift+G"),
                              QStringLiteral("Ctrl+I"), QStringLiteral("Ctrl+Alt+F"),
                              QStringLiteral("Ctrl+Alt+D"), QStringLiteral("Ctrl+L"),
                              QStringLiteral("Ctrl+Shift+K"), QStringLiteral("Ctrl+Shift+F"),
                              QStringLiteral("Ctrl+Alt+S"), QStringLiteral("Ctrl+Alt+E"),
                              QStringLiteral("Ctrl+O"), QString(), QString(),
                              QStringLiteral("Ctrl+Shift+L"), QStringLiteral("F1"), QString(),
                              QString()}));
        // None of them is an editing key of an entry.
        for (const QString& keys : shortcuts) {
            const QKeySequence sequence(keys);
            for (const auto standard :
                 {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
                  QKeySequence::Redo, QKeySequence::SelectAll, QKeySequence::Delete})
                QVERIFY2(!QKeySequence::keyBindings(standard).contains(sequence), qPrintable(keys));
        }
    }

    // The help names every control, the entries' forms, each construction
    // and the lessons; each entry and display says what it takes or shows.
    void HelpAndTipsExplainTheForm() {
        TForm1 form;
        form.Menu()->ShowHelp();
        const auto* help = form.findChild<QTextBrowser*>(QStringLiteral("HelpText"));
        QVERIFY(help != nullptr);
        const QString words = help->toPlainText();
        for (const char* needed : {"GO", "STOP", "REFRESH", "S P E E D", "hexadecimal", "0x",
                                   "a point", "Velocity and acceleration", "Instant centre",
                                   "inflection circle", "lesson", "Page Down", "--lesson"})
            QVERIFY2(words.contains(QLatin1String(needed)), needed);
        form.Menu()->ShowHelp();  // one window, raised
        QCOMPARE(form.findChildren<QTextBrowser*>(QStringLiteral("HelpText")).size(), 1);
        QSet<QString> tips;
        for (QWidget* control : std::initializer_list<QWidget*>{form.Edit1, form.Edit2, form.Edit3,
                                                                form.Edit4, form.Edit5, form.Edit6})
            tips.insert(control->toolTip());
        QCOMPARE(tips.size(), 6);
        QVERIFY(!tips.contains(QString()));
        QVERIFY(form.Edit1->toolTip().contains(QLatin1String("hexadecimal")));
        QVERIFY(form.Edit4->toolTip().contains(QLatin1String("point")));
    }

    // A lesson taken in shows its first curve's entries and its place; Page
    // Down and Page Up step it (but in an entry, whose keys they are), each
    // step a fresh run of the curve; the ends stay where they are.
    void LessonStepsThroughItsCurves() {
        SilentPresenter presenter;
        TForm1 form(&presenter);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));  // the keys go where the focus is
        const int height = form.height();
        QVERIFY(form.Lessons()->Take("# two curves\n3 1 80 40 # three cusps\n\n5 3 60 40\n", "l"));
        QCOMPARE(form.height(), height + LessonBar::kHeight);
        QCOMPARE(form.Lessons()->PositionText(), QStringLiteral("curve 1 of 2 \u2014 three cusps"));
        QCOMPARE(form.Edit5->text(), QStringLiteral("40"));
        QVERIFY(Offered(form).contains(QStringLiteral("Next curve\tPgDown on")));

        form.Button1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Button1, Qt::Key_PageDown);
        QCOMPARE(form.Lessons()->PositionText(), QStringLiteral("curve 2 of 2"));
        QCOMPARE(form.Edit1->text() + form.Edit2->text() + form.Edit4->text(), "5360");
        QCOMPARE(form.State(), RunState::Running);
        QCOMPARE(form.Mechanism().frameCount, 0);
        form.Button2->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Button2, Qt::Key_PageDown);  // the last: stays
        QCOMPARE(form.Lessons()->PositionText(), QStringLiteral("curve 2 of 2"));

        form.Edit4->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Edit4, Qt::Key_PageUp);
        QCOMPARE(form.Lessons()->PositionText(), QStringLiteral("curve 2 of 2"));
        form.Button2->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form.Button2, Qt::Key_PageUp);
        QCOMPARE(form.Lessons()->PositionText(), QStringLiteral("curve 1 of 2 \u2014 three cusps"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("3"));
        QCOMPARE(presenter.boxes, 0);

        form.Menu()->CopyCommandLine();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("zirkota --v 3 --w 1 --l1 80 --l2 40 --go"));
        // A list with no curve is refused with a box and changes nothing.
        QVERIFY(!form.Lessons()->Take("# nothing\n1 2 3\n", "empty"));
        QCOMPARE(presenter.boxes, 1);
        QCOMPARE(form.Lessons()->Current().Count(), 2u);
    }

    // The box as shown: the curve of the last accepted GO first, even after
    // an entry changed; values to six significant digits, each term with its
    // meaning. (The copied, full values: xvfb_picture_menu.sh.)
    void CurveFactsNameTheCurveAndReadEasily() {
        SilentPresenter presenter;
        TForm1 form(&presenter);
        form.show();
        form.Button1->click();
        form.Edit1->setText(QStringLiteral("7"));
        form.Menu()->ShowCurveFacts();
        const auto* facts = form.findChild<QPlainTextEdit*>(QStringLiteral("facts"));
        QVERIFY(facts != nullptr);
        const QStringList lines = facts->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.front(), QStringLiteral("v 3, w 1, l1 80, l2 20: i 3, lambda 4"));
        const QStringList r2 = lines.filter(QRegularExpression(QStringLiteral("^r2 ")));
        QCOMPARE(r2.size(), 1);
        QCOMPARE(r2.front().simplified(), QStringLiteral("r2 13.3333 the planet wheel's radius"));
        for (const QString& line : lines.mid(1))
            QVERIFY2(line.simplified().count(QLatin1Char(' ')) >= 3, qPrintable(line));
        // Name, value and meaning in aligned columns, the longest name too.
        const QRegularExpression columns(QStringLiteral("^(\\S+ +)(\\S+ +)\\S"));
        const QRegularExpressionMatch first = columns.match(r2.front());
        QVERIFY(first.hasMatch());
        for (const char* term : {"instant-centre-radius", "inflection-diameter", "cusps"}) {
            const QStringList found =
                lines.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(term))));
            QCOMPARE(found.size(), 1);
            const QRegularExpressionMatch match = columns.match(found.front());
            QVERIFY2(match.hasMatch(), qPrintable(found.front()));
            QCOMPARE(match.capturedLength(1), first.capturedLength(1));
            QCOMPARE(match.capturedLength(1) + match.capturedLength(2),
                     first.capturedLength(1) + first.capturedLength(2));
            QVERIFY(match.captured(1).endsWith(QStringLiteral("  ")));
        }
    }

    // What the menu and the windows it opens show are the table's texts of
    // their rows, so that a translation of the table reaches every one.
    void EntriesAndTheirWindowsShowTheTableOfTexts() {
        SilentPresenter presenter;
        TForm1 form(&presenter);
        form.show();
        QStringList shown, rows;
        for (const QAction* action : form.Menu()->Menu()->actions())
            // The text from the table; the lesson steps show their key after a tab.
            if (!action->isSeparator()) shown << action->text().section(QLatin1Char('\t'), 0, 0);
        for (const form::MenuCommand& row : form::kPictureMenu) rows << ShownText(row.text);
        rows << ShownText(form::kShowMenuText) << ShownText(text::Id::MenuLanguage);
        QCOMPARE(shown, rows);

        form.Button1->click();
        form.Menu()->ShowCurveFacts();
        const auto* facts = form.findChild<CurveFactsBox*>();
        QVERIFY(facts != nullptr);
        QCOMPARE(facts->windowTitle(), ShownText(text::Id::FactsTitle));
        const QStringList lines = facts->findChild<QPlainTextEdit*>(QStringLiteral("facts"))
                                      ->toPlainText()
                                      .split(QLatin1Char('\n'));
        const QStringList cusps = lines.filter(QRegularExpression(QStringLiteral("^cusps ")));
        QCOMPARE(cusps.size(), 1);
        QVERIFY2(cusps.front().endsWith(ShownText(text::Id::FactCusps)), qPrintable(cusps.front()));

        form.Menu()->ShowKinematicsPlots();
        const auto* plots = form.findChild<PlotsWindow*>();
        QVERIFY(plots != nullptr);
        QCOMPARE(plots->windowTitle(), ShownText(text::Id::PlotsWindowTitle));
        QStringList buttons;
        for (const QAbstractButton* button : plots->findChild<QDialogButtonBox*>()->buttons())
            buttons << button->text();
        for (const text::Id id :
             {text::Id::PlotsSaveSvg, text::Id::PlotsSavePdf, text::Id::PlotsCopy})
            QVERIFY2(buttons.contains(ShownText(id)), qPrintable(buttons.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(PictureMenuTest)
#include "PictureMenuTest.moc"
