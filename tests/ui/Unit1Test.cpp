// The main window on Qt's offscreen platform: layout, focus and keyboard, the
// handlers driven through the controls, the picture, and the message boxes.

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "ClassicLook.h"
#include "InWindowBoxes.h"
#include "MessageBoxes.h"
#include "Unit1.h"

using namespace zirkota;

namespace {

// Records the boxes instead of showing them, as "caption: text".
class RecordingPresenter final : public MessagePresenter {
  public:
    QStringList boxes;
    void ShowWarning(const QString& text) override { boxes << QStringLiteral("Warning: ") + text; }
    void ShowError(const QString& title, const QString& text) override {
        boxes << title + QStringLiteral(": ") + text;
    }
};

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
        connect(&poll_, &QTimer::timeout, this, [this] { CloseOpenBox(); });
        poll_.start(10);
    }

  private:
    void CloseOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        const auto buttons = box->buttons();
        const QPoint offCentre =
            box->frameGeometry().center() - box->screen()->availableGeometry().center();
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

QImage Shot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PictureImage(const TPaintBox& box) {
    const PixelCanvas& picture = box.Picture();
    return QImage(reinterpret_cast<const uchar*>(picture.Pixels()), picture.Width(),
                  picture.Height(), picture.Width() * 4, QImage::Format_RGB32)
        .copy();
}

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
QImage Expected(const TPaintBox& box, const QImage& underneath) {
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

bool AllWhite(const PixelCanvas& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) != 0xFFFFFFu) return false;
        }
    }
    return true;
}

}  // namespace

class TForm1Test : public QObject {
    Q_OBJECT

  private:
    RecordingPresenter presenter_;
    std::unique_ptr<TForm1> form_;

    QWidget* Control(const QString& name) const { return form_->findChild<QWidget*>(name); }

    void SetEntries(const char* v, const char* w, const char* l1, const char* l2) {
        form_->Edit1->setText(QLatin1String(v));
        form_->Edit2->setText(QLatin1String(w));
        form_->Edit4->setText(QLatin1String(l1));
        form_->Edit5->setText(QLatin1String(l2));
    }

    void ClickGo() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }

    void Ticks(int count) {
        for (int k = 0; k < count; ++k) form_->Timer1Timer();
    }

    // GO, STOP, REFRESH enabled and the timer, as "GSR T" with dashes for off.
    QString Switches() const {
        return QString(form_->Button1->isEnabled() ? 'G' : '-') +
               (form_->Button2->isEnabled() ? 'S' : '-') +
               (form_->Button3->isEnabled() ? 'R' : '-') + (form_->Timer1->Enabled() ? " T" : " -");
    }

  private slots:
    void initTestCase() { InstallClassicLook(*qApp); }

    void init() {
        presenter_.boxes.clear();
        form_ = std::make_unique<TForm1>(&presenter_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void freshStartControls_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<int>("style");  // 1 bold, 2 italic
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("enabled");

        const QColor none;
        // Labels: the stored sizes are what the captions measure in Times New
        // Roman; the metric-compatible substitute comes within a pixel in width
        // and two in height (its 16 px line is 17 px high, not 19).
        QTest::newRow("Label7") << "Form1" << QRect(704, 424, 102, 19) << "     S P E E D    " << 16
                                << 1 << clYellow << true;
        QTest::newRow("GroupBox1")
            << "Form1" << QRect(648, 3, 225, 174) << " THE ANGULAR VELOCITY RATIO i   " << 12 << 1
            << clCream << true;
        QTest::newRow("Label1") << "GroupBox1" << QRect(16, 24, 83, 26) << "      v      " << 24
                                << 1 << clLime << true;
        QTest::newRow("Label2") << "GroupBox1" << QRect(120, 24, 89, 26) << "      w      " << 24
                                << 1 << clLime << true;
        QTest::newRow("Label3") << "GroupBox1" << QRect(64, 104, 98, 26) << "    i=v/w   " << 24
                                << 1 << clLime << true;
        QTest::newRow("Edit1") << "GroupBox1" << QRect(40, 56, 33, 30) << "3" << 19 << 1 << clWhite
                               << true;
        QTest::newRow("Edit2") << "GroupBox1" << QRect(152, 56, 33, 30) << "1" << 19 << 1 << clWhite
                               << true;
        QTest::newRow("Edit3") << "GroupBox1" << QRect(80, 136, 65, 30) << "" << 19 << 1 << clWhite
                               << false;
        QTest::newRow("Button1") << "Form1" << QRect(696, 376, 121, 41) << "GO" << 21 << 3 << none
                                 << true;
        QTest::newRow("Button2") << "Form1" << QRect(696, 480, 121, 33) << "STOP" << 21 << 3 << none
                                 << false;
        QTest::newRow("Button3") << "Form1" << QRect(696, 528, 121, 33) << "REFRESH" << 21 << 3
                                 << none << false;
        QTest::newRow("GroupBox2")
            << "Form1" << QRect(648, 192, 225, 177)
            << "               THE RATIO LAMBDA               " << 12 << 1 << clCream << true;
        QTest::newRow("Label4") << "GroupBox2" << QRect(24, 104, 177, 26) << "    lambda=l1/l2   "
                                << 24 << 1 << clLime << true;
        QTest::newRow("Label5") << "GroupBox2" << QRect(16, 24, 73, 26) << "     l1    " << 24 << 1
                                << clLime << true;
        QTest::newRow("Label6") << "GroupBox2" << QRect(136, 24, 73, 26) << "     l2    " << 24 << 1
                                << clLime << true;
        QTest::newRow("Edit4") << "GroupBox2" << QRect(32, 56, 41, 30) << "80" << 19 << 1 << clWhite
                               << true;
        QTest::newRow("Edit5") << "GroupBox2" << QRect(152, 56, 41, 30) << "20" << 19 << 1
                               << clWhite << true;
        QTest::newRow("Edit6") << "GroupBox2" << QRect(80, 136, 65, 30) << "" << 19 << 1 << clWhite
                               << false;
        QTest::newRow("Bevel1") << "Form1" << QRect(8, 8, 633, 553) << "" << 13 << 0 << none
                                << true;
        QTest::newRow("PaintBox1")
            << "Form1" << QRect(8, 8, 633, 553) << "" << 13 << 0 << none << true;
        QTest::newRow("TrackBar1")
            << "Form1" << QRect(696, 440, 121, 25) << "" << -1 << 0 << none << true;
    }

    void freshStartControls() {
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(QString, caption);
        QFETCH(int, fontHeight);
        QFETCH(int, style);
        QFETCH(QColor, color);
        QFETCH(bool, enabled);

        QWidget* control = Control(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        QWidget* expectedParent = parent == "Form1" ? form_->ClientArea() : Control(parent);
        QCOMPARE(control->parentWidget(), expectedParent);
        QCOMPARE(control->isEnabled(), enabled);
        QVERIFY(control->isVisible());

        QString text;
        QPalette::ColorRole role = QPalette::Window;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            QVERIFY(label->autoFillBackground());
            QCOMPARE(control->pos(), bounds.topLeft());
            QVERIFY2(qAbs(control->width() - bounds.width()) <= 1 &&
                         qAbs(control->height() - bounds.height()) <= 2,
                     qPrintable(QStringLiteral("measured %1 x %2")
                                    .arg(control->width())
                                    .arg(control->height())));
        } else {
            QCOMPARE(control->geometry(), bounds);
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
        QCOMPARE(text, caption);
        if (color.isValid()) QCOMPARE(control->palette().color(QPalette::Active, role), color);

        if (fontHeight > 0) {
            const QFont font = control->font();
            QCOMPARE(font.family(), QStringLiteral("Times New Roman"));
            QCOMPARE(font.pixelSize(), fontHeight);
            QCOMPARE(font.bold(), (style & 1) != 0);
            QCOMPARE(font.italic(), (style & 2) != 0);
            QCOMPARE(QFontInfo(font).pixelSize(), fontHeight);
        }
    }

    void freshStartWindow() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("ZIRKOTA"));
        QCOMPARE(form_->pos(), QPoint(TForm1::kLeft, TForm1::kTop));
        QVERIFY(form_->width() >= TForm1::kClientWidth && form_->height() >= TForm1::kClientHeight);
        QCOMPARE(form_->ClientArea()->size(), QSize(873, 561));
        QCOMPARE(form_->palette().color(QPalette::Window), clWhite);
        QCOMPARE(form_->font().pixelSize(), 13);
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

    // Enter presses only the focused button; disabling the focused button
    // leaves the focus with the window, and Tab goes on from there.
    void enterPressesFocusedButtonOnly() {
        form_->Edit1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->Edit1, Qt::Key_Return);
        QTest::keyClick(form_->Edit1, Qt::Key_Escape);
        QCOMPARE(form_->State(), RunState::Ready);

        form_->Button1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form_->Button1, Qt::Key_Escape);
        QCOMPARE(form_->State(), RunState::Ready);
        QTest::keyClick(form_->Button1, Qt::Key_Return);
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(QApplication::focusWidget(), form_.get());
        QTest::keyClick(form_.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Button2);
        QTest::keyClick(form_->Button2, Qt::Key_Enter);
        QCOMPARE(form_->State(), RunState::Finished);  // STOP before any tick
        QCOMPARE(QApplication::focusWidget(), form_.get());
    }

    void trackBarKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Right") << int(Qt::Key_Right) << 11;
        QTest::newRow("Left") << int(Qt::Key_Left) << 9;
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

    void goWithDefaults() {
        ClickGo();
        QCOMPARE(form_->Edit3->text(), QStringLiteral("3.0000"));
        QCOMPARE(form_->Edit6->text(), QStringLiteral("4.0000"));
        QVERIFY(!form_->Edit3->isEnabled() && !form_->Edit6->isEnabled());
        QCOMPARE(Switches(), QStringLiteral("-S- T"));
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(QApplication::focusWidget(), form_.get());
        QVERIFY(presenter_.boxes.isEmpty());
        QVERIFY(!form_->PaintBox1->HasDrawing());
    }

    // 301 frames: the run ends by itself and its last frame stays on screen.
    void wholeRun() {
        ClickGo();
        Ticks(300);
        QCOMPARE(form_->State(), RunState::Running);
        QCOMPARE(form_->Mechanism().frameCount, 300);
        QCOMPARE(form_->Timer1->Interval(), 120u);
        Ticks(1);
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

    // Each tick repaints only what changed; the screen must still show the
    // whole picture after every tick, across the edge too, and the bevel
    // again once the edge is white.
    void screenShowsThePictureAfterEveryTick() {
        SetEntries("3", "2", "120", "40");  // a larger mechanism than the default
        const QImage underneath = OnScreen(*form_);
        QCOMPARE(underneath.pixel(0, 0), form_->palette().color(QPalette::Dark).rgb());
        QCOMPARE(underneath.pixel(632, 552), form_->palette().color(QPalette::Light).rgb());
        const auto shown = [&] {
            return OnScreen(*form_) == Expected(*form_->PaintBox1, underneath);
        };
        ClickGo();
        QVERIFY(presenter_.boxes.isEmpty());
        for (int tick = 1; tick <= 301; ++tick) {
            Ticks(1);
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
        ClickGo();
        Ticks(3);
        QVERIFY(shown());
    }

    void stopGoRefresh() {
        ClickGo();
        Ticks(5);
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        QCOMPARE(form_->State(), RunState::Paused);
        QCOMPARE(Switches(), QStringLiteral("G-R -"));
        const double phi = form_->Mechanism().phi;
        QCOMPARE(phi, 5 * form_->Mechanism().phiStep);

        ClickGo();  // resumes at the kept angle
        QCOMPARE(form_->Mechanism().frameCount, 5);
        QCOMPARE(form_->Mechanism().phi, phi);
        Ticks(1);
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

        ClickGo();  // a fresh run from angle 0
        Ticks(1);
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
        SetEntries(qPrintable(entries[0]), qPrintable(entries[1]), qPrintable(entries[2]),
                   qPrintable(entries[3]));
        ClickGo();
        QCOMPARE(presenter_.boxes, boxes);
        QCOMPARE(form_->State(), accepted ? RunState::Running : RunState::Ready);
        QCOMPARE(form_->Edit3->text().isEmpty(), !accepted);
    }

    // An arithmetic error ends GO where it happens; the program goes on.
    void errorBoxLeavesState() {
        ClickGo();
        Ticks(3);
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        const MechanismState before = form_->Mechanism();

        SetEntries("3", "1", "-20", "20");
        ClickGo();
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

    void programTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/zirkota"
                               << "Zirkota";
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
        form_.reset();
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        BoxCloser closer;

        SetEntries("a", "b", "80", "20");
        ClickGo();
        SetEntries("3", "1", "-20", "20");
        ClickGo();

        const QString position = QStringLiteral("Error at position: 1");
        const QString w = QStringLiteral("The w value must be > then zero !!!");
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
        QCOMPARE(ProgramTitle(), QStringLiteral("Uitest"));
        QCOMPARE(form_->State(), RunState::Ready);
        QCOMPARE(form_->Mechanism().framesPerRun, 300);  // activation did not run again
    }

    // The real timer drives the run at the fastest speed.
    void realTimerTicks() {
        form_->TrackBar1->setValue(20);
        ClickGo();
        QVERIFY(QTest::qWaitFor([this] { return form_->Mechanism().frameCount >= 3; }, 10000));
        QCOMPARE(form_->Timer1->Interval(), 30u);
        QVERIFY(form_->PaintBox1->HasDrawing());
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        const int frames = form_->Mechanism().frameCount;
        QTest::qWait(100);
        QCOMPARE(form_->Mechanism().frameCount, frames);
    }

    // Setting a timer property to its value leaves the countdown alone; a new
    // value restarts it.
    void timerCountdown() {
        TTimer timer(nullptr);
        QCOMPARE(timer.RemainingTime(), -1);
        timer.SetInterval(100000);
        QCOMPARE(timer.RemainingTime(), -1);  // not enabled
        timer.SetEnabled(true);
        QThread::msleep(30);
        timer.SetEnabled(true);
        timer.SetInterval(100000);
        QVERIFY(timer.RemainingTime() < 100000 - 10);
        timer.SetInterval(200000);
        QVERIFY(timer.RemainingTime() > 199000);
        timer.SetInterval(0);
        QCOMPARE(timer.RemainingTime(), -1);
        QVERIFY(timer.Enabled());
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
            Ticks(1);
            QVERIFY2(same(), qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
    }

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
        SetEntries("a", "b", "80", "20");
        ClickGo();
        SetEntries("3", "1", "-20", "20");
        ClickGo();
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
        ClickGo();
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

    // Closing is never refused, also during a run.
    void closeDuringRun() {
        ClickGo();
        Ticks(2);
        QVERIFY(form_->close());
        QVERIFY(!form_->isVisible());
    }
};

QTEST_MAIN(TForm1Test)
#include "Unit1Test.moc"
