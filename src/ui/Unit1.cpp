#include "Unit1.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

#include "ClassicLook.h"
#include "ErrorText.h"
#include "InWindowBoxes.h"
#include "PictureMenu.h"

namespace zirkota {

TForm1* Form1 = nullptr;

// What the run control needs of the window beyond its controls: the entry
// texts, the ratio displays, the warning box and the whole-window repaint.
class TForm1::Ports final : public EntryForm, public WindowSurface {
  public:
    explicit Ports(TForm1& form) : form_(form) {}

    std::string EntryText(EntryField field) const override {
        const TEdit* edit = form_.Edit1;
        switch (field) {
            case EntryField::V:
                edit = form_.Edit1;
                break;
            case EntryField::W:
                edit = form_.Edit2;
                break;
            case EntryField::L1:
                edit = form_.Edit4;
                break;
            case EntryField::L2:
                edit = form_.Edit5;
                break;
        }
        return edit->text().toLatin1().toStdString();
    }

    void SetDisplayText(DisplayField field, const std::string& text) override {
        TEdit* edit = field == DisplayField::I ? form_.Edit3 : form_.Edit6;
        edit->SetText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

    void ShowWarning(const std::string& text) override {
        form_.presenter_->ShowWarning(
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

    // The picture goes, then the whole window is painted afresh before this
    // returns: white background, the bevel frame, the white picture, every
    // control. Qt's repaint of a window paints only what its opaque children
    // (the scrolling view, the paint box) leave uncovered, so every widget is
    // marked first; the repaint then paints them all and shows them at once.
    void RepaintWindow() override {
        form_.PaintBox1->ClearPicture();
        form_.recorder_->Clear();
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

template <class Control>
Control* Place(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

TLabel* MakeLabel(QWidget* parent, int left, int top, const QString& caption, const QColor& color,
                  int fontHeight) {
    auto* label = new TLabel(parent, caption, color, WindowFont(fontHeight, true));
    label->move(left, top);
    label->adjustSize();
    return label;
}

TEdit* MakeEdit(QWidget* parent, int left, int top, int width, const QString& text, bool enabled) {
    auto* edit = Place(new TEdit(parent, text), left, top, width, 30);
    edit->setFont(WindowFont(19, true));
    edit->setEnabled(enabled);
    return edit;
}

TButton* MakeButton(QWidget* parent, int top, int height, const QString& caption, bool enabled) {
    auto* button = Place(new TButton(parent, caption), 696, top, 121, height);
    button->setFont(WindowFont(21, true, true));
    button->setEnabled(enabled);
    return button;
}

TGroupBox* MakeGroupBox(QWidget* parent, int top, int height, const QString& caption) {
    auto* box = Place(new TGroupBox(parent, caption, clCream), 648, top, 225, height);
    box->setFont(WindowFont(12, true));
    return box;
}

}  // namespace

TForm1::TForm1(MessagePresenter* presenter) : QWidget(nullptr) {
    Form1 = this;
    if (presenter == nullptr) {
        if (InWindowBoxPresenter::Applies())
            ownPresenter_ = std::make_unique<InWindowBoxPresenter>(*this);
        else
            ownPresenter_ = std::make_unique<MessageBoxPresenter>();
    }
    presenter_ = presenter != nullptr ? presenter : ownPresenter_.get();

    // The window itself.
    setWindowTitle(QStringLiteral("ZIRKOTA"));
    setFont(WindowFont(13));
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
    client_ = new QWidget;
    client_->setFixedSize(kClientWidth, kClientHeight);
    SetColor(client_, QPalette::Window, clWhite);
    client_->setAutoFillBackground(true);
    scroller_->setWidget(client_);

    // The controls, in the order they are stacked.
    QWidget* form = client_;
    Bevel1 = Place(new TBevel(form), 8, 8, 633, 553);
    PaintBox1 = Place(new TPaintBox(form), 8, 8, 633, 553);
    Label7 = MakeLabel(form, 704, 424, QStringLiteral("     S P E E D    "), clYellow, 16);
    GroupBox1 = MakeGroupBox(form, 3, 174, QStringLiteral(" THE ANGULAR VELOCITY RATIO i   "));
    Label1 = MakeLabel(GroupBox1, 16, 24, QStringLiteral("      v      "), clLime, 24);
    Label2 = MakeLabel(GroupBox1, 120, 24, QStringLiteral("      w      "), clLime, 24);
    Label3 = MakeLabel(GroupBox1, 64, 104, QStringLiteral("    i=v/w   "), clLime, 24);
    Edit1 = MakeEdit(GroupBox1, 40, 56, 33, QStringLiteral("3"), true);
    Edit2 = MakeEdit(GroupBox1, 152, 56, 33, QStringLiteral("1"), true);
    Edit3 = MakeEdit(GroupBox1, 80, 136, 65, QString(), false);
    Button1 = MakeButton(form, 376, 41, QStringLiteral("GO"), true);
    Button2 = MakeButton(form, 480, 33, QStringLiteral("STOP"), false);
    Button3 = MakeButton(form, 528, 33, QStringLiteral("REFRESH"), false);
    GroupBox2 = MakeGroupBox(form, 192, 177,
                             QStringLiteral("               THE RATIO LAMBDA               "));
    Label4 = MakeLabel(GroupBox2, 24, 104, QStringLiteral("    lambda=l1/l2   "), clLime, 24);
    Label5 = MakeLabel(GroupBox2, 16, 24, QStringLiteral("     l1    "), clLime, 24);
    Label6 = MakeLabel(GroupBox2, 136, 24, QStringLiteral("     l2    "), clLime, 24);
    Edit4 = MakeEdit(GroupBox2, 32, 56, 41, QStringLiteral("80"), true);
    Edit5 = MakeEdit(GroupBox2, 152, 56, 41, QStringLiteral("20"), true);
    Edit6 = MakeEdit(GroupBox2, 80, 136, 65, QString(), false);
    TrackBar1 = Place(new TTrackBar(form), 696, 440, 121, 25);
    Timer1 = new TTimer(this);
    const std::pair<QObject*, const char*> names[] = {
        {Bevel1, "Bevel1"},       {PaintBox1, "PaintBox1"}, {Label7, "Label7"},
        {GroupBox1, "GroupBox1"}, {Label1, "Label1"},       {Label2, "Label2"},
        {Label3, "Label3"},       {Edit1, "Edit1"},         {Edit2, "Edit2"},
        {Edit3, "Edit3"},         {Button1, "Button1"},     {Button2, "Button2"},
        {Button3, "Button3"},     {GroupBox2, "GroupBox2"}, {Label4, "Label4"},
        {Label5, "Label5"},       {Label6, "Label6"},       {Edit4, "Edit4"},
        {Edit5, "Edit5"},         {Edit6, "Edit6"},         {TrackBar1, "TrackBar1"},
        {Timer1, "Timer1"}};
    for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));

    // Tab order: the buttons, then each group's entries, then the track bar.
    QWidget* const order[] = {Button1, Button2, Button3, Edit1, Edit2,
                              Edit3,   Edit4,   Edit5,   Edit6, TrackBar1};
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
    Button1->setFocus(Qt::OtherFocusReason);

    ports_ = std::make_unique<Ports>(*this);
    recorder_ = std::make_unique<FrameRecorder>(*PaintBox1);
    run_ = std::make_unique<RunControl>(state_, RunPorts{*Button1, *Button2, *Button3, *Timer1,
                                                         *TrackBar1, *ports_, *ports_, *recorder_});
    menu_ = new PictureMenu(*this);

    connect(this, &TForm1::OnActivate, this, &TForm1::FormActivate);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormActivate() {
    Dispatch(&RunControl::FormActivate);
}
void TForm1::Button1Click() {
    Dispatch(&RunControl::Button1Click);
    if (run_->State() == RunState::Running) emit GoAccepted();
}
void TForm1::Button3Click() {
    Dispatch(&RunControl::Button3Click);
}
void TForm1::Button2Click() {
    Dispatch(&RunControl::Button2Click);
}

void TForm1::Timer1Timer() {
    recorder_->StartFrame(state_.frameCount);
    Dispatch(&RunControl::Timer1Timer);
    // What the tick changed shows at once; nothing else is repainted.
    PaintBox1->ShowChanges();
}

void TForm1::Dispatch(void (RunControl::*handler)()) {
    try {
        // Set up before anything else runs, also where the window never
        // becomes active (no window manager); later calls do nothing.
        run_->FormActivate();
        ((*run_).*handler)();
    } catch (const std::exception& error) {
        presenter_->ShowError(ProgramTitle(), QString::fromStdString(ErrorBoxText(error.what())));
    }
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
// that the outer size comes to 887 x 595, but never below the layout's extent.
void TForm1::FitOuterSize() {
    const int frameWidth = frameGeometry().width() - geometry().width();
    const int frameHeight = frameGeometry().height() - geometry().height();
    if (frameWidth <= 0 && frameHeight <= 0) return;
    if (size() != QSize(kOuterWidth, kOuterHeight)) return;  // already resized by the user
    resize(std::max(kClientWidth, kOuterWidth - frameWidth),
           std::max(kClientHeight, kOuterHeight - frameHeight));
}

}  // namespace zirkota
