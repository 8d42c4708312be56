#include "ui/FamilyMapPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "form/FamilyPick.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"
#include "ui/ExploreStrip.h"
#include "ui/PainterMapDrawing.h"
#include "ui/ShownText.h"
#include "ui/ThumbnailView.h"
#include "ui/Unit1.h"

namespace zirkota {

namespace {

// A named point counts as pointed at within this many of the map's pixels.
constexpr double kPointRadius = 8;
constexpr int kThumbnailSize = 140;

MechanismState StateOf(const NamedMapPoint& point) {
    TextEntries texts(point.v, point.w, point.l1, point.l2, nullptr);
    return ApplyEntryTexts(texts).state;
}

AcceptedEntries EntriesOf(const NamedMapPoint& point) {
    AcceptedEntries entries;
    entries.Text(EntryField::V) = point.v;
    entries.Text(EntryField::W) = point.w;
    entries.Text(EntryField::L1) = point.l1;
    entries.Text(EntryField::L2) = point.l2;
    return entries;
}

QString PointText(const NamedMapPoint& point) {
    return ShownText(text::Id::FamilyPanelPoint, {std::to_string(point.number), point.name, point.v,
                                                  point.w, point.l1, point.l2});
}

}  // namespace

FamilyMapView::FamilyMapView(TForm1& form, QWidget* parent)
    : QWidget(parent), form_(form), points_(NamedMapPoints()) {
    setObjectName(QStringLiteral("FamilyMap"));
    setAccessibleName(ShownText(text::Id::FamilyPanelMapName));
    setFixedSize(static_cast<int>(std::lround(kFamilyMapWidth * kFamilyMapScale)),
                 static_cast<int>(std::lround(kFamilyMapHeight * kFamilyMapScale)));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // The marker of the entries follows every change of the curve.
    connect(&form, &TForm1::GoAccepted, this, qOverload<>(&QWidget::update));
    connect(&form, &TForm1::CurveExplored, this, qOverload<>(&QWidget::update));
}

void FamilyMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.scale(kFamilyMapScale, kFamilyMapScale);
    PainterMapDrawing drawing(painter);
    const auto& accepted = form_.Scene().Accepted();
    DrawFamilyMap(accepted ? accepted->state : form_.Mechanism(), drawing);
    if (shown_ >= 0 && hasFocus()) {
        const NamedMapPoint& point = points_[static_cast<std::size_t>(shown_)];
        painter.setPen(QPen(Qt::black, 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(static_cast<double>(point.x), static_cast<double>(point.y)), 10,
                            10);
    }
}

int FamilyMapView::PointNear(const QPointF& at) const {
    int nearest = -1;
    double best = kPointRadius * kPointRadius;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const double dx = static_cast<double>(points_[k].x) - at.x();
        const double dy = static_cast<double>(points_[k].y) - at.y();
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            nearest = static_cast<int>(k);
        }
    }
    return nearest;
}

void FamilyMapView::ShowPoint(int index) {
    if (index == shown_) return;
    shown_ = index;
    update();
    emit PointShown(index);
}

void FamilyMapView::Pick(const QPointF& at) {
    const auto& accepted = form_.Scene().Accepted();
    if (!accepted) return;
    const ExploreStrip* strip = form_.Explorer();
    const int denominators =
        strip != nullptr ? strip->Denominators()->value() : form::kRatioDenominators;
    const std::optional<AcceptedEntries> picked =
        form::FamilyMapPick(accepted->entries, accepted->state, at.x(), at.y(), denominators);
    if (picked && *picked != accepted->entries) form_.ExploreEntries(*picked);
}

void FamilyMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    form_.BeginGesture();
    Pick(event->position() / kFamilyMapScale);
}

void FamilyMapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position() / kFamilyMapScale;
    if (pressed_) return Pick(at);
    const int near = PointNear(at);
    if (near >= 0) ShowPoint(near);
}

void FamilyMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    form_.EndGesture();
}

void FamilyMapView::keyPressEvent(QKeyEvent* event) {
    const int count = static_cast<int>(points_.size());
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return ShowPoint((shown_ + 1) % count);
        case Qt::Key_Left:
        case Qt::Key_Up:
            return ShowPoint(shown_ <= 0 ? count - 1 : shown_ - 1);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (shown_ >= 0 && form_.Scene().Accepted())
                form_.ExploreEntries(EntriesOf(points_[static_cast<std::size_t>(shown_)]));
            return;
        default:
            return QWidget::keyPressEvent(event);
    }
}

FamilyMapPanel::FamilyMapPanel(TForm1& form)
    : QDialog(&form),
      map_(new FamilyMapView(form, this)),
      name_(new QLabel(ShownText(text::Id::FamilyPanelNoPoint), this)),
      thumbnail_(new ThumbnailView(kThumbnailSize, this)) {
    setObjectName(QStringLiteral("FamilyMapPanel"));
    setWindowTitle(ShownText(text::Id::FamilyPanelTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hint = new QLabel(ShownText(text::Id::FamilyPanelHint), this);
    hint->setWordWrap(true);
    name_->setObjectName(QStringLiteral("FamilyPointName"));
    name_->setWordWrap(true);
    auto* side = new QVBoxLayout;
    side->addWidget(hint);
    side->addSpacing(12);
    side->addWidget(name_);
    side->addWidget(thumbnail_);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    // The map at the panel's top-left corner, a fixed margin in.
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(map_, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addLayout(side);
    setFixedWidth(map_->width() + kThumbnailSize + 40);
    connect(map_, &FamilyMapView::PointShown, this, &FamilyMapPanel::ShowPoint);
    map_->setFocus();
}

void FamilyMapPanel::ShowPoint(int index) {
    if (index < 0) {
        name_->setText(ShownText(text::Id::FamilyPanelNoPoint));
        thumbnail_->Show(nullptr);
        return;
    }
    const NamedMapPoint& point = map_->Points()[static_cast<std::size_t>(index)];
    const MechanismState state = StateOf(point);
    name_->setText(PointText(point));
    map_->setAccessibleDescription(PointText(point));
    thumbnail_->Show(&state);
}

}  // namespace zirkota
