#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "text/Texts.h"
#include "ui/ClassicLook.h"
#include "ui/EntryUndoKeys.h"
#include "ui/ExploreStrip.h"
#include "ui/FrameStepKeys.h"
#include "ui/HandleNudgeKeys.h"
#include "ui/InWindowBoxes.h"
#include "ui/LessonBar.h"
#include "ui/PictureDrag.h"
#include "ui/PictureMenu.h"
#include "ui/ValueAnnouncer.h"

namespace zirkota {

// What the scene needs of the window beyond its controls: the ratio
// displays, the warning and error boxes and the whole-window repaint.
class TForm1::Ports final : public WindowSurface, public form::FormPort {
  public:
    explicit Ports(TForm1& form) : form_(form) {}

    void ShowDisplay(DisplayField field, const std::string& text) override {
        TEdit* edit = field == DisplayField::I ? form_.Edit3 : form_.Edit6;
        edit->SetText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

    // As typed: the cursor, and so the view, at the end.
    void ShowEntry(EntryField field, const std::string& text) override {
        form_.EntryEdit(field)->setText(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

    void ShowWarning(const std::string& text) override {
        form_.presenter_->ShowWarning(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

    void ShowErrorBox(const std::string& title, const std::string& text) override {
        form_.presenter_->ShowError(QString::fromStdString(title), QString::fromStdString(text));
    }

    void ShowLines() override { form_.ShowLines(); }

    // The picture goes, then the whole window is painted afresh before this
    // returns: white background, the bevel frame, the white picture, every
    // control. Qt's repaint of a window paints only what its opaque children
    // (the scrolling view, the paint box) leave uncovered, so every widget is
    // marked first; the repaint then paints them all and shows them at once.
    void RepaintWindow() override {
        form_.PaintBox1->ClearPicture();
        for (QWidget* widget : form_.findChildren<QWidget*>()) widget->update();
        form_.repaint();
    }

  private:
    TForm1& form_;
};

namespace {

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette colors = widget->palette();
    colors.setColor(role, color);
    widget->setPalette(colors);
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor FillColor(form::Fill fill) {
    switch (fill) {
        case form::Fill::Cream:
            return clCream;
        case form::Fill::Lime:
            return clLime;
        case form::Fill::Yellow:
            return clYellow;
        case form::Fill::None:
        case form::Fill::White:
            break;
    }
    return clWhite;
}

// A control's own font is the bold face of the form's; only the buttons'
// captions are italic as well.
QFont ControlFont(const form::Font& font) {
    return WindowFont(font.pixelHeight, true, font.italic);
}

// One control as the description gives it, on `parent`.
QWidget* MakeControl(const form::Control& control, QWidget* parent) {
    QWidget* made = nullptr;
    const QString text = Text(control.text);
    switch (control.kind) {
        case form::Kind::Bevel:
            made = new TBevel(parent);
            break;
        case form::Kind::PaintBox:
            made = new TPaintBox(parent);
            break;
        case form::Kind::Label:
            made = new TLabel(parent, text, FillColor(control.fill), ControlFont(control.font));
            break;
        case form::Kind::GroupBox:
            made = new TGroupBox(parent, text, FillColor(control.fill));
            break;
        case form::Kind::Edit:
            made = new TEdit(parent, text);
            break;
        case form::Kind::Button:
            made = new TButton(parent, text);
            break;
        case form::Kind::TrackBar:
            made = new TTrackBar(parent);
            break;
    }
    const form::Place& place = control.place;
    if (control.kind == form::Kind::Label) {
        // A label is exactly as large as its caption in its font.
        made->move(place.left, place.top);
        made->adjustSize();
    } else {
        made->setGeometry(place.left, place.top, place.width, place.height);
    }
    if (control.font.pixelHeight > 0 && control.kind != form::Kind::Label)
        made->setFont(ControlFont(control.font));
    if (!control.enabled) made->setEnabled(false);
    made->setObjectName(Text(control.name));
    return made;
}

// Where a control lies in the description.
std::size_t IndexOf(form::Role role) {
    const auto at =
        std::find_if(form::kControls.begin(), form::kControls.end(),
                     [role](const form::Control& control) { return control.role == role; });
    return static_cast<std::size_t>(at - form::kControls.begin());
}

}  // namespace

TForm1::TForm1(MessagePresenter* presenter) : QWidget(nullptr) {
    if (presenter == nullptr) {
        if (InWindowBoxPresenter::Applies())
            ownPresenter_ = std::make_unique<InWindowBoxPresenter>(*this);
        else
            ownPresenter_ = std::make_unique<MessageBoxPresenter>();
    }
    presenter_ = presenter != nullptr ? presenter : ownPresenter_.get();

    // The window itself.
    setWindowTitle(Text(form::kWindowTitle));
    setFont(WindowFont(form::kFormFont.pixelHeight, false, form::kFormFont.italic));
    SetColor(this, QPalette::Window, clWhite);
    setAutoFillBackground(true);
    move(kLeft, kTop);
    resize(kOuterWidth, kOuterHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);  // any size, scroll bars when small
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(false);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColor(scroller_, QPalette::Window, clWhite);
    scroller_->viewport()->setAutoFillBackground(true);
    SetColor(scroller_->viewport(), QPalette::Window, clWhite);
    scroller_->viewport()->setBackgroundRole(QPalette::Window);
    layout->addWidget(scroller_);
    // The classic client area on top of a white surface that holds the
    // strip of lines below it.
    auto* surface = surface_ = new QWidget;
    surface->setFixedSize(kClientWidth, kSurfaceHeight);
    SetColor(surface, QPalette::Window, clWhite);
    surface->setAutoFillBackground(true);
    client_ = new QWidget(surface);
    client_->setFixedSize(kClientWidth, kClientHeight);
    SetColor(client_, QPalette::Window, clWhite);
    client_->setAutoFillBackground(true);
    Strip = new StatusStrip(surface);
    lessons_ = new LessonBar(*this, surface);
    scroller_->setWidget(surface);

    MakeControls();
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    ports_ = std::make_unique<Ports>(*this);
    shell_ = std::make_unique<form::Scene>(
        form::ScenePorts{*Button1, *Button2, *Button3, *Timer1, *TrackBar1, *ports_, *PaintBox1},
        *ports_, ProgramTitle().toStdString());
    shell_->AttachOverlay(PaintBox1->Overlay());
    // What is typed goes to the scene, which GO reads.
    for (const form::EntryOption& entry : form::kEntryOptions) {
        TEdit* edit = EntryEdit(entry.field);
        shell_->SetEntryText(entry.field, edit->text().toLatin1().toStdString());
        connect(edit, &QLineEdit::textChanged, this,
                [this, field = entry.field](const QString& text) {
                    shell_->SetEntryText(field, text.toLatin1().toStdString());
                });
        // Enter in an entry presses GO, where GO can be pressed.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (Button1->isEnabled()) Button1->click();
        });
    }
    explore_ = new ExploreStrip(*this, surface);
    explore_->hide();
    for (const form::EntryOption& entry : form::kEntryOptions)
        connect(EntryEdit(entry.field), &QLineEdit::textChanged, explore_,
                &ExploreStrip::FollowEntries);
    menu_ = new PictureMenu(*this);
    new FrameStepKeys(*this);
    new PictureDrag(*this);
    new EntryUndoKeys(*this);
    new HandleNudgeKeys(*this);
    announcer_ = new ValueAnnouncer(*this);

    connect(this, &TForm1::OnActivate, this, &TForm1::FormActivate);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
}

TForm1::~TForm1() = default;

// The controls of the description, in its order, which is the order they are
// stacked in; then their tab order. GO has the focus.
void TForm1::MakeControls() {
    for (std::size_t k = 0; k < form::kControls.size(); ++k) {
        const form::Control& control = form::kControls[k];
        QWidget* parent = client_;
        if (control.parent == form::Parent::GroupBox1)
            parent = controls_[IndexOf(form::Role::RatioGroup)];
        else if (control.parent == form::Parent::GroupBox2)
            parent = controls_[IndexOf(form::Role::LambdaGroup)];
        controls_[k] = MakeControl(control, parent);
    }
    Take(Bevel1, form::Role::Frame);
    Take(PaintBox1, form::Role::Picture);
    Take(Label7, form::Role::SpeedCaption);
    Take(GroupBox1, form::Role::RatioGroup);
    Take(Label1, form::Role::VCaption);
    Take(Label2, form::Role::WCaption);
    Take(Label3, form::Role::ICaption);
    Take(Edit1, form::Role::V);
    Take(Edit2, form::Role::W);
    Take(Edit3, form::Role::I);
    Take(Button1, form::Role::Go);
    Take(Button2, form::Role::Stop);
    Take(Button3, form::Role::Refresh);
    Take(GroupBox2, form::Role::LambdaGroup);
    Take(Label4, form::Role::LambdaCaption);
    Take(Label5, form::Role::L1Caption);
    Take(Label6, form::Role::L2Caption);
    Take(Edit4, form::Role::L1);
    Take(Edit5, form::Role::L2);
    Take(Edit6, form::Role::Lambda);
    Take(TrackBar1, form::Role::Speed);
    // What each entry takes and each display shows, at a pause of the pointer.
    const std::pair<QWidget*, text::Id> tips[] = {
        {Edit1, text::Id::TipV},  {Edit2, text::Id::TipW},  {Edit3, text::Id::TipI},
        {Edit4, text::Id::TipL1}, {Edit5, text::Id::TipL2}, {Edit6, text::Id::TipLambda},
    };
    for (const auto& [control, tip] : tips) control->setToolTip(Text(text::Get(tip)));

    std::vector<std::pair<int, QWidget*>> order;
    for (std::size_t k = 0; k < form::kControls.size(); ++k)
        if (form::kControls[k].tabOrder > 0)
            order.emplace_back(form::kControls[k].tabOrder, controls_[k]);
    std::sort(order.begin(), order.end());
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1].second, order[k].second);
    Button1->setFocus(Qt::OtherFocusReason);
}

TEdit* TForm1::EntryEdit(EntryField field) const {
    for (const form::EntryOption& entry : form::kEntryOptions)
        if (entry.field == field) return static_cast<TEdit*>(controls_[IndexOf(entry.role)]);
    return nullptr;
}

template <class Control>
void TForm1::Take(Control*& member, form::Role role) const {
    member = static_cast<Control*>(controls_[IndexOf(role)]);
}

void TForm1::FormActivate() {
    shell_->Activate();
}
// After GO the focus is on STOP, after STOP and at the run's end on GO, so
// that the keyboard always holds the button that goes on.
void TForm1::Button1Click() {
    const bool accepted = shell_->Go();
    ShowLines();
    if (accepted && Button2->isEnabled()) Button2->setFocus(Qt::OtherFocusReason);
    if (accepted) emit GoAccepted();
}
void TForm1::Button3Click() {
    shell_->Refresh();
    ShowLines();
}
void TForm1::Button2Click() {
    shell_->Stop();
    ShowLines();
    FocusGo();
}

// GO takes the focus from STOP or the window itself, never from an entry
// or the speed bar that the user is in.
void TForm1::FocusGo() {
    QWidget* focused = focusWidget();
    if (!Button1->isEnabled()) return;
    if (focused == nullptr || focused == this || focused == Button2 || focused == Button1)
        Button1->setFocus(Qt::OtherFocusReason);
}

void TForm1::ShowLines() {
    Strip->ShowGoLine(shell_->GoLine());
    Strip->ShowReadouts(shell_->ReadoutLine());
}

void TForm1::Timer1Timer() {
    shell_->Tick();
    // What the tick changed shows at once; nothing else is repainted.
    PaintBox1->ShowChanges();
    ShowLines();
    if (shell_->State() == RunState::Finished) FocusGo();
}

void TForm1::SetViewOptions(ViewOptions options) {
    shell_->SetViewOptions(options);
    PaintBox1->ShowChanges();
    emit ViewOptionsChanged();
}

void TForm1::SetPictureStyle(form::PictureStyle style) {
    PaintBox1->SetSmooth(style == form::PictureStyle::Smooth ? &shell_->LastFrame() : nullptr);
    emit PictureStyleChanged();
}

form::PictureStyle TForm1::PictureStyle() const {
    return PaintBox1->Smooth() ? form::PictureStyle::Smooth : form::PictureStyle::Classic;
}

bool TForm1::StepFrame(int direction) {
    const bool stepped = shell_->Step(direction);
    PaintBox1->ShowChanges();
    ShowLines();  // the readouts follow the frame stepped to
    return stepped;
}

void TForm1::PutEntries(const AcceptedEntries& entries) {
    for (const form::EntryOption& entry : form::kEntryOptions)
        EntryEdit(entry.field)->SetText(QString::fromLatin1(entries.Text(entry.field).c_str()));
}

void TForm1::ShowCurve(const AcceptedEntries& entries) {
    if (Button2->isEnabled()) Button2Click();
    if (Button3->isEnabled()) Button3Click();
    PutEntries(entries);
    if (Button1->isEnabled()) Button1Click();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (menu_ != nullptr && !menu_->AgreeToCloseDuringGif()) return event->ignore();
    QWidget::closeEvent(event);
}

std::optional<form::DragHandle> TForm1::HandleAt(form::PicturePoint point) const {
    return shell_->HandleAt(point, form::kPointerGrabRadius);
}

bool TForm1::BeginDrag(form::DragHandle handle) {
    return shell_->BeginDrag(handle);
}

void TForm1::DragTo(form::PicturePoint point) {
    if (shell_->DragTo(point)) ShowExplored();
}

void TForm1::EndDrag() {
    if (!shell_->Dragged()) return;
    shell_->EndDrag();
    emit CurveExplored();
}

bool TForm1::NudgeHandle(form::DragHandle handle, int steps) {
    if (!shell_->Nudge(handle, steps)) return false;
    ShowExplored();
    emit CurveExplored();
    return true;
}

bool TForm1::StepRatio(int direction, std::int32_t maxDenominator) {
    if (!shell_->StepRatio(direction, maxDenominator)) return false;
    ShowExplored();
    emit CurveExplored();
    return true;
}

bool TForm1::ExploreEntry(EntryField field, const std::string& text) {
    if (!shell_->Explore(field, text)) return false;
    ShowExplored();
    emit CurveExplored();
    return true;
}

bool TForm1::ExploreEntries(const AcceptedEntries& entries) {
    if (!shell_->Explore(entries)) return false;
    ShowExplored();
    emit CurveExplored();
    return true;
}

void TForm1::BeginGesture() {
    shell_->BeginGesture();
}

void TForm1::EndGesture() {
    shell_->EndGesture();
    emit CurveExplored();
}

// The explore strip's height with the margin below it, as the surface's
// left margin.
int TForm1::ExploreStripHeight() {
    return form::kExploreStrip.place.top + form::kExploreStrip.place.height +
           form::kStatusStrip.place.left - kSurfaceHeight;
}

void TForm1::SetExploreStripShown(bool shown) {
    if (shown == ExploreStripShown()) return;
    const int grown = ExploreStripHeight();
    // The strip lies right under the lines; an open lesson's bar moves
    // below it and back.
    const int by = shown ? grown : -grown;
    surface_->setFixedHeight(surface_->height() + by);
    if (lessons_->isVisibleTo(surface_)) lessons_->move(lessons_->x(), lessons_->y() + by);
    // A strip hidden with the focus in it leaves it with the window, as a
    // control greyed while it has the focus does (TButton), and GO takes it
    // where it can.
    if (!shown && explore_->isAncestorOf(QApplication::focusWidget())) {
        setFocus(Qt::OtherFocusReason);
        FocusGo();
    }
    explore_->setVisible(shown);
    if (shown) explore_->FollowEntries();
    resize(width(), height() + by);
    emit ExploreStripChanged();
}

bool TForm1::ExploreStripShown() const {
    return explore_->isVisibleTo(surface_);
}

bool TForm1::UndoEntries() {
    if (!shell_->Undo()) return false;
    ShowExplored();
    emit CurveExplored();
    return true;
}

bool TForm1::RedoEntries() {
    if (!shell_->Redo()) return false;
    ShowExplored();
    emit CurveExplored();
    return true;
}

// The frame drawn again for the explored curve shows at once, as a tick's.
void TForm1::ShowExplored() {
    PaintBox1->ShowChanges();
    ShowLines();
    explore_->FollowEntries();
    announcer_->EntriesChanged();
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FitOuterSize();
        emit OnActivate();
    }
    return handled;
}

// Once the window manager has framed the window, the client area shrinks so
// that the outer size comes to 887 x 639, but never below the layout's extent.
void TForm1::FitOuterSize() {
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int frameHeight = frameGeometry().height() - geometry().height();
    if (frameWidth <= 0 && frameHeight <= 0) return;
    const int strip = ExploreStripShown() ? ExploreStripHeight() : 0;
    if (size() != QSize(kOuterWidth, kOuterHeight + strip)) return;  // resized by the user
    resize(std::max(kClientWidth, kOuterWidth - frameWidth),
           std::max(kSurfaceHeight + strip, kOuterHeight + strip - frameHeight));
}

}  // namespace zirkota
