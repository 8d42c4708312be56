// The main window on Qt's offscreen platform: its controls against the form's
// description, focus and keyboard, the handlers driven through the controls,
// and the picture. The boxes, the drawing area on the screen and the
// controls' stand-ins have tests of their own.

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "WindowTestSupport.h"
#include "form/FormDescription.h"

using namespace zirkota;
using namespace zirkota::window_test;

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The class that stands in for each kind of classic control.
bool IsOfKind(QWidget* control, form::Kind kind) {
    switch (kind) {
        case form::Kind::Bevel:
            return dynamic_cast<TBevel*>(control) != nullptr;
        case form::Kind::PaintBox:
            return dynamic_cast<TPaintBox*>(control) != nullptr;
        case form::Kind::Label:
            return dynamic_cast<TLabel*>(control) != nullptr;
        case form::Kind::GroupBox:
            return dynamic_cast<TGroupBox*>(control) != nullptr;
        case form::Kind::Edit:
            return dynamic_cast<TEdit*>(control) != nullptr;
        case form::Kind::Button:
            return dynamic_cast<TButton*>(control) != nullptr;
        case form::Kind::TrackBar:
            return dynamic_cast<TTrackBar*>(control) != nullptr;
    }
    return false;
}

QColor ColorOf(form::Fill fill) {
    switch (fill) {
        case form::Fill::None:
            return {};
        case form::Fill::White:
            return clWhite;
        case form::Fill::Cream:
            return clCream;
        case form::Fill::Lime:
            return clLime;
        case form::Fill::Yellow:
            return clYellow;
    }
    return {};
}

}  // namespace

class TForm1Test : public WindowTest {
    Q_OBJECT

  private:
    // GO, STOP, REFRESH enabled and the timer, as "GSR T" with dashes for off.
    QString Switches() const {
        return QString(form_->Button1->isEnabled() ? 'G' : '-') +
               (form_->Button2->isEnabled() ? 'S' : '-') +
               (form_->Button3->isEnabled() ? 'R' : '-') + (form_->Timer1->Enabled() ? " T" : " -");
    }

    QWidget* Control(std::string_view name) const {
        return form_->findChild<QWidget*>(Latin1(name));
    }

  private slots:
    // Each control of the form's description is in the window under its
    // classic name, of its kind, on its parent at its place, with its text,
    // fill and font, and enabled as the description says for the start. A
    // label's size is what its caption measures in its font: the stored
    // sizes are those of Times New Roman, and its metric-compatible
    // substitute comes within a pixel across and two down (its 16 px line is
    // 17 px high, not 19).
    void controlsAsDescribed_data() {
        QTest::addColumn<int>("index");
        for (std::size_t k = 0; k < form::kControls.size(); ++k)
            QTest::newRow(form::kControls[k].name.data()) << static_cast<int>(k);
    }

    void controlsAsDescribed() {
        QFETCH(int, index);
        const form::Control& described = form::kControls[static_cast<std::size_t>(index)];
        QWidget* control = Control(described.name);
        QVERIFY(control != nullptr);
        QVERIFY(IsOfKind(control, described.kind));
        QWidget* parent = described.parent == form::Parent::Form ? form_->ClientArea()
                          : described.parent == form::Parent::GroupBox1
                              ? static_cast<QWidget*>(form_->GroupBox1)
                              : static_cast<QWidget*>(form_->GroupBox2);
        QCOMPARE(control->parentWidget(), parent);
        QCOMPARE(control->isEnabled(), described.enabled);
        QVERIFY(control->isVisible());

        const form::Place& place = described.place;
        QString text;
        QPalette::ColorRole role = QPalette::Window;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            QVERIFY(label->autoFillBackground());
            QCOMPARE(control->pos(), QPoint(place.left, place.top));
            QVERIFY2(qAbs(control->width() - place.width) <= 1 &&
                         qAbs(control->height() - place.height) <= 2,
                     qPrintable(QStringLiteral("measured %1 x %2")
                                    .arg(control->width())
                                    .arg(control->height())));
        } else {
            QCOMPARE(control->geometry(), QRect(place.left, place.top, place.width, place.height));
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            text = edit->text();
            role = QPalette::Base;
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            text = button->text();
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
        }
        if (auto* box = qobject_cast<QGroupBox*>(control)) {
            text = box->title();
            QVERIFY(box->autoFillBackground());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(text, Latin1(described.text));
        const QColor fill = ColorOf(described.fill);
        if (fill.isValid()) QCOMPARE(control->palette().color(QPalette::Active, role), fill);

        // A font of its own is the classic form's bold Times New Roman; the
        // others keep the form's.
        const QFont font = control->font();
        const bool ownFont = described.font.pixelHeight > 0;
        const form::Font expected = ownFont ? described.font : form::kFormFont;
        QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(font.pixelSize(), expected.pixelHeight);
        QCOMPARE(font.bold(), ownFont);
        QCOMPARE(font.italic(), expected.italic);
        QCOMPARE(QFontInfo(font).pixelSize(), expected.pixelHeight);
    }

    // The window has no classic control that the description leaves out.
    void everyControlIsDescribed() {
        const QRegularExpression classic(
            QStringLiteral("^(Bevel|PaintBox|Label|GroupBox|Edit|Button|TrackBar)[0-9]+$"));
        QStringList inWindow;
        for (const QWidget* control : form_->ClientArea()->findChildren<QWidget*>())
            if (classic.match(control->objectName()).hasMatch()) inWindow << control->objectName();
        QStringList described;
        for (const form::Control& control : form::kControls) described << Latin1(control.name);
        inWindow.sort();
        described.sort();
        QCOMPARE(inWindow, described);
    }

    // Tab goes from control to control in the description's tab order.
    void tabOrderAsDescribed() {
        std::vector<const form::Control*> ordered;
        for (const form::Control& control : form::kControls)
            if (control.tabOrder > 0) ordered.push_back(&control);
        std::sort(ordered.begin(), ordered.end(),
                  [](const form::Control* a, const form::Control* b) {
                      return a->tabOrder < b->tabOrder;
                  });
        QStringList expected;
        for (const form::Control* control : ordered) expected << Latin1(control->name);

        // The focus chain from the first control round to it again, with the
        // described controls that take the focus picked out.
        QStringList chain;
        QWidget* const first = Control(ordered.front()->name);
        QWidget* widget = first;
        do {
            if (expected.contains(widget->objectName()) && widget->focusPolicy() & Qt::TabFocus)
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(chain, expected);
    }

    void freshStartWindow() {
        QCOMPARE(form_->windowTitle(), Latin1(form::kWindowTitle));
        QCOMPARE(form_->pos(), QPoint(TForm1::kLeft, TForm1::kTop));
        QVERIFY(form_->width() >= TForm1::kClientWidth && form_->height() >= TForm1::kClientHeight);
        QCOMPARE(form_->ClientArea()->size(), QSize(form::kClientWidth, form::kClientHeight));
        QCOMPARE(form_->palette().color(QPalette::Window), clWhite);
        QCOMPARE(form_->font().pixelSize(), form::kFormFont.pixelHeight);
        QCOMPARE(QApplication::focusWidget(), form_->Button1);

        // Activation has run: pivot and run length are set, nothing else.
        const MechanismState& state = form_->Mechanism();
        QCOMPARE(state.centerX, 315);
        QCOMPARE(state.centerY, 277);
        QCOMPARE(state.framesPerRun, 300);
        QCOMPARE(state.frameCount, 0);
        QCOMPARE(form_->State(), RunState::Ready);
        QCOMPARE(Switches(), QStringLiteral("G-- -"));
        QCOMPARE(form_->Timer1->Interval(), 100u);

        const TTrackBar* bar = form_->TrackBar1;
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(std::vector<int>({bar->minimum(), bar->maximum(), bar->value(), bar->singleStep(),
                                   bar->pageStep(), bar->tickInterval()}),
                 std::vector<int>({0, 20, 10, 1, 2, 1}));
        QCOMPARE(bar->tickPosition(), QSlider::TicksBelow);
        QVERIFY(!form_->PaintBox1->HasDrawing());
        QVERIFY(AllWhite(form_->PaintBox1->Picture()));
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("windows"));
    }

    // What the client area shows at start: white, the bevel frame, the
    // yellow speed label whose lowest three rows the track bar hides.
    void freshStartPicture() {
        const QImage shot = Shot(form_->ClientArea());
        const QRgb light = form_->palette().color(QPalette::Light).rgb();
        const QRgb dark = form_->palette().color(QPalette::Dark).rgb();
        QVERIFY(light != dark);
        struct Pixel {
            int x, y;
            QRgb rgb;
        };
        const Pixel pixels[] = {{3, 3, clWhite.rgb()},  // window background
                                {8, 8, dark},           // bevel (0, 0): shadow outline
                                {639, 300, dark},       // bevel (631, y)
                                {9, 9, light},          // bevel (1, 1): highlight outline
                                {640, 560, light},      // bevel (632, 552)
                                {639, 559, dark},       // bevel (631, 551): shadow over highlight
                                {300, 300, clWhite.rgb()},   // inside the frame
                                {705, 425, clYellow.rgb()},  // Label7's leading blanks
                                {705, 439, clYellow.rgb()},  // its last visible row
                                {650, 100, clCream.rgb()},   // inside GroupBox1
                                {665, 220, clLime.rgb()},    // Label1 in GroupBox1 (16, 24)
                                {860, 570 - 10, clWhite.rgb()}};
        for (const Pixel& p : pixels) {
            QVERIFY2(shot.pixel(p.x, p.y) == (p.rgb | 0xFF000000u),
                     qPrintable(QStringLiteral("(%1, %2) is %3")
                                    .arg(p.x)
                                    .arg(p.y)
                                    .arg(shot.pixel(p.x, p.y), 8, 16)));
        }
        for (int y = 440; y <= 442; ++y)
            QVERIFY(shot.pixel(705, y) != (clYellow.rgb() | 0xFF000000u));
    }

    void tabCycle_data() {
        QTest::addColumn<QStringList>("forward");
        QTest::addColumn<bool>("paused");
        QTest::newRow("ready") << QStringList{"Edit1", "Edit2",     "Edit4",
                                              "Edit5", "TrackBar1", "Button1"}
                               << false;
        QTest::newRow("paused") << QStringList{"Button3", "Edit1",     "Edit2",  "Edit4",
                                               "Edit5",   "TrackBar1", "Button1"}
                                << true;
    }

    void tabCycle() {
        QFETCH(QStringList, forward);
        QFETCH(bool, paused);
        if (paused) {
            form_->Button1Click();
            form_->Button2Click();
            form_->Button1->setFocus(Qt::OtherFocusReason);
        }
        for (const QString& name : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        QStringList backward = forward;
        std::reverse(backward.begin(), backward.end());
        backward.removeFirst();
        backward << "Button1";
        for (const QString& name : backward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    // A Tab into an entry selects its whole text; a click does not.
    void entrySelectionByKeyboard() {
        QTest::keyClick(form_->Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);
        QCOMPARE(form_->Edit1->selectedText(), QStringLiteral("3"));
        QTest::mouseClick(form_->Edit4, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form_->Edit4);
        QVERIFY(!form_->Edit4->hasSelectedText());
    }

    // Enter in an entry presses GO where GO is enabled, and Enter presses a
    // focused button; after GO the focus is on STOP, after STOP on GO, and
    // a refused GO leaves it in the entry.
    void enterPressesGoFromAnEntryAndTheFocusedButton() {
        form_->Edit1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->Edit1, Qt::Key_Escape);
        QCOMPARE(form_->State(), RunState::Ready);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(QApplication::focusWidget(), form_->Button2);
        // While the run goes, GO is off: Enter in an entry does nothing.
        form_->Edit4->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->Edit4, Qt::Key_Enter);
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(presenter_.boxes.size(), 0);
        form_->Button2->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->Button2, Qt::Key_Enter);
        QCOMPARE(form_->State(), RunState::Finished);  // STOP before any tick
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
        QTest::keyClick(form_->Button1, Qt::Key_Escape);
        QCOMPARE(form_->State(), RunState::Finished);
        QTest::keyClick(form_->Button1, Qt::Key_Return);
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(QApplication::focusWidget(), form_->Button2);
        QTest::keyClick(form_->Button2, Qt::Key_Return);

        form_->Edit1->setFocus(Qt::OtherFocusReason);
        form_->Edit1->setText(QStringLiteral("0"));
        QTest::keyClick(form_->Edit1, Qt::Key_Return);  // refused without a box
        QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    }

    // At the run's end the focus goes from STOP to GO, but stays in an entry.
    void runEndFocusesGo() {
        ClickGo(*form_);
        QCOMPARE(QApplication::focusWidget(), form_->Button2);
        Ticks(*form_, 301);
        QCOMPARE(form_->State(), RunState::Finished);
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
        ClickGo(*form_);
        form_->Edit5->setFocus(Qt::OtherFocusReason);
        Ticks(*form_, 301);
        QCOMPARE(QApplication::focusWidget(), form_->Edit5);
    }

    void goWithDefaults() {
        ClickGo(*form_);
        QCOMPARE(form_->Edit3->text(), QStringLiteral("3.0000"));
        QCOMPARE(form_->Edit6->text(), QStringLiteral("4.0000"));
        QVERIFY(!form_->Edit3->isEnabled() && !form_->Edit6->isEnabled());
        QCOMPARE(Switches(), QStringLiteral("-S- T"));
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(QApplication::focusWidget(), form_->Button2);
        QVERIFY(presenter_.boxes.isEmpty());
        QVERIFY(!form_->PaintBox1->HasDrawing());
    }

    // 301 frames: the run ends by itself and its last frame stays on screen.
    void wholeRun() {
        ClickGo(*form_);
        Ticks(*form_, 300);
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(form_->Mechanism().frameCount, 300);
        QCOMPARE(form_->Timer1->Interval(), 120u);
        Ticks(*form_, 1);
        QCOMPARE(form_->State(), RunState::Finished);
        QCOMPARE(Switches(), QStringLiteral("G-R -"));
        QCOMPARE(form_->Mechanism().frameCount, 0);
        QCOMPARE(form_->Mechanism().phi, 0.0);
        QVERIFY(!AllWhite(form_->PaintBox1->Picture()));

        // The drawing area shows the picture as it stands, and keeps it when
        // the window is painted again. Along the edges, where this frame drew
        // nothing, the bevel's outlines still show.
        const QImage picture = PictureImage(*form_->PaintBox1);
        const QRect inside(2, 2, 629, 549);
        QCOMPARE(Shot(form_->ClientArea()).copy(inside.translated(8, 8)), picture.copy(inside));
        form_->repaint();
        const QImage shot = Shot(form_->ClientArea());
        QCOMPARE(shot.copy(inside.translated(8, 8)), picture.copy(inside));
        QCOMPARE(shot.pixel(8, 8), form_->palette().color(QPalette::Dark).rgb());
        QCOMPARE(shot.pixel(640, 560), form_->palette().color(QPalette::Light).rgb());
        QVERIFY(presenter_.boxes.isEmpty());

        // What is drawn across the frame covers it.
        form_->PaintBox1->SetPenColor(PenColor::Red);
        form_->PaintBox1->MoveTo(0, 300);
        form_->PaintBox1->LineTo(3, 300);
        form_->PaintBox1->repaint();
        const QImage crossed = Shot(form_->ClientArea());
        QCOMPARE(crossed.pixel(8, 308), qRgb(255, 0, 0));
        QCOMPARE(crossed.pixel(9, 308), qRgb(255, 0, 0));
        QCOMPARE(crossed.pixel(8, 309), form_->palette().color(QPalette::Dark).rgb());
    }

    void stopGoRefresh() {
        ClickGo(*form_);
        Ticks(*form_, 5);
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QCOMPARE(form_->State(), RunState::Paused);
        QCOMPARE(Switches(), QStringLiteral("G-R -"));
        const double phi = form_->Mechanism().phi;
        QCOMPARE(phi, 5 * form_->Mechanism().phiStep);

        ClickGo(*form_);  // resumes at the kept angle
        QCOMPARE(form_->Mechanism().frameCount, 5);
        QCOMPARE(form_->Mechanism().phi, phi);
        Ticks(*form_, 1);
        QCOMPARE(form_->Mechanism().frameCount, 6);
        QTest::mouseClick(form_->Button2, Qt::LeftButton);

        // REFRESH clears the picture and rewinds; the frame shows again.
        QVERIFY(!AllWhite(form_->PaintBox1->Picture()));
        form_->Button3->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->Button3, Qt::Key_Space);
        QCOMPARE(form_->State(), RunState::Ready);
        QCOMPARE(Switches(), QStringLiteral("G-- -"));
        QCOMPARE(QApplication::focusWidget(), form_.get());
        QVERIFY(AllWhite(form_->PaintBox1->Picture()));
        QVERIFY(!form_->PaintBox1->HasDrawing());
        const QImage shot = Shot(form_->ClientArea());
        QCOMPARE(shot.pixel(8, 8), form_->palette().color(QPalette::Dark).rgb());
        QCOMPARE(shot.pixel(640, 560), form_->palette().color(QPalette::Light).rgb());
        QCOMPARE(form_->Edit3->text(), QStringLiteral("3.0000"));  // displays stay

        ClickGo(*form_);  // a fresh run from angle 0
        Ticks(*form_, 1);
        QCOMPARE(form_->Mechanism().frameCount, 1);
        QCOMPARE(form_->Mechanism().phi, form_->Mechanism().phiStep);
    }

    void warningBoxes_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("accepted");
        const QString w = QStringLiteral("Warning: The w value must be > then zero !!!");
        QTest::newRow("a b") << QStringList{"a", "b", "80", "20"}
                             << QStringList{"Warning: Error at position: 1",
                                            "Warning: Error at position: 1", w}
                             << false;
        QTest::newRow("w -2") << QStringList{"3", "-2", "80", "20"} << QStringList{w} << false;
        QTest::newRow("v 0") << QStringList{"0", "1", "80", "20"} << QStringList{} << false;
        QTest::newRow("l1 8.5x") << QStringList{"3", "1", "8.5x", "20"} << QStringList{} << true;
    }

    void warningBoxes() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, boxes);
        QFETCH(bool, accepted);
        SetEntries(*form_, qPrintable(entries[0]), qPrintable(entries[1]), qPrintable(entries[2]),
                   qPrintable(entries[3]));
        ClickGo(*form_);
        QCOMPARE(presenter_.boxes, boxes);
        QCOMPARE(form_->State(), accepted ? RunState::Running : RunState::Ready);
        QCOMPARE(form_->Edit3->text().isEmpty(), !accepted);
    }

    // An arithmetic error ends GO where it happens; the program goes on.
    void errorBoxLeavesState() {
        ClickGo(*form_);
        Ticks(*form_, 3);
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        const MechanismState before = form_->Mechanism();

        SetEntries(*form_, "3", "1", "-20", "20");
        ClickGo(*form_);
        QCOMPARE(
            presenter_.boxes,
            QStringList{ProgramTitle() + QStringLiteral(": Floating point division by zero.")});
        const MechanismState& after = form_->Mechanism();
        QCOMPARE(after.trainMode, kSunIdlerPlanet);
        QVERIFY(after.r1 != before.r1 && after.r2 != before.r2);
        QCOMPARE(after.scale, before.scale);
        QCOMPARE(after.phiStep, before.phiStep);
        QCOMPARE(after.frameCount, 3);
        QCOMPARE(form_->Edit6->text(), QStringLiteral("-1.0000"));
        QCOMPARE(form_->State(), RunState::Paused);
        QCOMPARE(Switches(), QStringLiteral("G-R -"));
    }

    // The real timer drives the run at the fastest speed.
    void realTimerTicks() {
        form_->TrackBar1->setValue(20);
        ClickGo(*form_);
        QVERIFY(QTest::qWaitFor([this] { return form_->Mechanism().frameCount >= 3; }, 10000));
        QCOMPARE(form_->Timer1->Interval(), 30u);
        QVERIFY(form_->PaintBox1->HasDrawing());
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        const int frames = form_->Mechanism().frameCount;
        QTest::qWait(100);
        QCOMPARE(form_->Mechanism().frameCount, frames);
    }

    // Activation runs once: coming back to the window does not repeat it.
    void activationOnce() {
        form_.reset();
        form_ = std::make_unique<TForm1>(&presenter_);
        QSignalSpy activations(form_.get(), &TForm1::OnActivate);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(activations.count(), 1);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(activations.count(), 1);
    }

    // Resizing moves nothing; a client area below the layout scrolls.
    void resizing() {
        auto* scroller = form_->findChild<QScrollArea*>();
        QVERIFY(scroller != nullptr);
        const QRect go = form_->Button1->geometry();
        form_->resize(1000, 700);
        QTRY_COMPARE(form_->size(), QSize(1000, 700));
        QCOMPARE(form_->Button1->geometry(), go);
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        form_->resize(600, 400);
        QTRY_COMPARE(form_->size(), QSize(600, 400));
        QCOMPARE(form_->Button1->geometry(), go);
        QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(scroller->verticalScrollBar()->isVisible());
    }

    // Closing is never refused, also during a run.
    void closeDuringRun() {
        ClickGo(*form_);
        Ticks(*form_, 2);
        QVERIFY(form_->close());
        QVERIFY(!form_->isVisible());
    }
};

QTEST_MAIN(TForm1Test)
#include "Unit1Test.moc"
