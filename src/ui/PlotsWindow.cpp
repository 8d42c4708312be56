#include "ui/PlotsWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "outputs/FileOutput.h"
#include "outputs/KinematicsPlots.h"
#include "ui/PlotsPicture.h"
#include "ui/SaveDialog.h"
#include "ui/ShownText.h"
#include "ui/StandardButtons.h"
#include "ui/Unit1.h"

namespace zirkota {

// The picture's pixels, repainted where the cursor moved.
class PlotsWindow::View final : public QWidget {
  public:
    View(QWidget* parent, const std::unique_ptr<PlotsPicture>& picture)
        : QWidget(parent), picture_(picture) {
        setObjectName(QStringLiteral("plots"));
        setFixedSize(PlotsPicture::kWidth, PlotsPicture::kHeight);
        // Qt does not clear the background under this attribute, so paintEvent has to fill the
        // whole area it is given.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QImage& image = picture_->Image();
        // Event areas are in logical pixels, the image in device pixels. With an image 960 wide
        // the ratio is 2, so an area at x 10, 20 wide, is read from x 20, 40 wide.
        const double ratio = static_cast<double>(image.width()) / PlotsPicture::kWidth;
        for (const QRect& area : event->region()) {
            const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                                area.height() * ratio);
            painter.drawImage(QRectF(area), image, source);
        }
    }

  private:
    // Refers to the window's pointer, not to the picture, so the view finds the new picture after
    // ShowCurve has replaced it.
    const std::unique_ptr<PlotsPicture>& picture_;
};

PlotsWindow::PlotsWindow(TForm1& form, const MechanismState& state, const QString& fileStem,
                         SaveEnd endSave)
    : QWidget(&form, Qt::Window),
      form_(form),
      endSave_(std::move(endSave)),
      fileStem_(fileStem),
      picture_(std::make_unique<PlotsPicture>(state, devicePixelRatioF())) {
    setWindowTitle(ShownText(text::Id::PlotsWindowTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    // The plots at (kMargin, kMargin), where the screen tests look for them.
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    view_ = new View(this, picture_);
    layout->addWidget(view_);
    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& text, void (PlotsWindow::*handler)()) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
    };
    add(ShownText(text::Id::PlotsSaveSvg), &PlotsWindow::SaveSvg);
    add(ShownText(text::Id::PlotsSavePdf), &PlotsWindow::SavePdf);
    add(ShownText(text::Id::PlotsCopy), &PlotsWindow::CopyPlots);
    connect(buttons->addButton(QDialogButtonBox::Close), &QPushButton::clicked, this,
            &QWidget::close);
    NameStandardButtons(buttons);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);

    // Every tick, and whatever the buttons do to the frame on the screen.
    connect(form_.Timer1, &TTimer::OnTimer, this, &PlotsWindow::FollowFrame);
    for (TButton* button : {form_.Button1, form_.Button2, form_.Button3})
        connect(button, &QPushButton::clicked, this, &PlotsWindow::FollowFrame);
    // Whatever else shows another frame (a step while paused) is seen within
    // a moment: a look costs a comparison when nothing moved.
    auto* look = new QTimer(this);
    connect(look, &QTimer::timeout, this, &PlotsWindow::FollowFrame);
    look->start(kLookInterval);
    FollowFrame();
}

PlotsWindow::~PlotsWindow() = default;

void PlotsWindow::ShowCurve(const MechanismState& state, const QString& fileStem) {
    fileStem_ = fileStem;
    const MechanismState& shown = picture_->State();
    if (state.v == shown.v && state.w == shown.w && state.l1 == shown.l1 && state.l2 == shown.l2)
        return;
    // The new picture is complete before the old one is released, so an overflow that throws
    // leaves the old plots in place. `shown` refers into the old picture and must not be used past
    // this line.
    picture_ = std::make_unique<PlotsPicture>(state, devicePixelRatioF());
    view_->update();
    FollowFrame();
}

void PlotsWindow::FollowFrame() {
    const std::optional<RunControl::ShownFrame> shown = form_.Shown();
    std::optional<CrankAngle> angle;
    if (shown) angle = CrankAngleOfRadians(shown->phi);
    const KinematicsPlotsOptions now = picture_->Options();
    // Nothing is repainted when both have no cursor, or both have one at the same angle; this
    // keeps the frequent calls cheap.
    if (now.cursor == angle.has_value() && (!angle || now.angle == *angle)) return;
    view_->update(picture_->SetCursor(angle));
}

void PlotsWindow::SaveSvg() {
    Save(ShownText(text::Id::DialogSavePlotsSvg), KindOf(text::Id::FileSvg, QStringLiteral("svg")),
         &KinematicsPlotsSvg);
}

void PlotsWindow::SavePdf() {
    Save(ShownText(text::Id::DialogSavePlotsPdf), KindOf(text::Id::FilePdf, QStringLiteral("pdf")),
         &KinematicsPlotsPdf);
}

// The plots as they are on the screen, cursor and all.
void PlotsWindow::CopyPlots() {
    QApplication::clipboard()->setImage(picture_->Image());
}

void PlotsWindow::Save(const QString& title, const FileKind& kind,
                       Expected<std::string> (*document)(const MechanismState&,
                                                         const KinematicsPlotsOptions&)) {
    // What is on the screen as the user asks, not when the dialog closes.
    const MechanismState state = picture_->State();
    const KinematicsPlotsOptions options = picture_->Options();
    const std::optional<SaveTarget> target =
        AskSavePath(this, title, fileStem_ + QLatin1Char('.') + kind.suffix, {kind});
    if (!target) return;
    const Expected<std::string> written = document(state, options);
    endSave_(target->path, written);
}

}  // namespace zirkota
