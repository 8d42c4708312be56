#include "ui/ThumbnailView.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "outputs/PathThumbnail.h"

namespace zirkota {

namespace {

QPointF At(Extended x, Extended y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

void Paint(QPainter& painter, const std::vector<CubicSegment>& curves, int size) {
    painter.fillRect(QRect(0, 0, size, size), Qt::white);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(QRect(0, 0, size - 1, size - 1));
    if (curves.empty()) return;
    QPainterPath path(At(curves.front().x0, curves.front().y0));
    for (const CubicSegment& s : curves)
        path.cubicTo(At(s.x1, s.y1), At(s.x2, s.y2), At(s.x3, s.y3));
    path.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0xFF), 1));
    painter.drawPath(path);
}

}  // namespace

ThumbnailView::ThumbnailView(int size, QWidget* parent) : QWidget(parent), size_(size) {
    setFixedSize(size, size);
}

void ThumbnailView::Show(const MechanismState* state) {
    curves_ = state ? ThumbnailCurves(*state, size_) : std::vector<CubicSegment>();
    update();
}

void ThumbnailView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, curves_, size_);
}

QIcon ThumbnailIcon(const MechanismState& state, int size) {
    QPixmap pixmap(size, size);
    QPainter painter(&pixmap);
    Paint(painter, ThumbnailCurves(state, size), size);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace zirkota
