/*
 * Keeps the plots as two images: `plots_`, drawn once without a cursor, and `shown_`, a copy on
 * which the cursor moves. SetCursor measures the new cursor with a drawing that has no painter,
 * restores the old and new areas from `plots_` and paints the cursor there, so the curves are not
 * drawn again. `cursorReach_` carries the cursor's areas from one call to the next.
 */
#include "ui/PlotsPicture.h"

#include <QPainter>

#include <stdexcept>

#include "ui/PainterPlotDrawing.h"

namespace zirkota {

PlotsPicture::PlotsPicture(const MechanismState& state, double devicePixelRatio)
    : state_(state), ratio_(devicePixelRatio) {
    plots_ = QImage(qRound(kWidth * ratio_), qRound(kHeight * ratio_), QImage::Format_RGB32);
    plots_.fill(Qt::white);
    {
        // The inner block ends the painter before `plots_` is copied.
        QPainter painter(&plots_);
        // Has to come before `drawing` is built, which copies the painter's transformation.
        painter.setTransform(ToImage());
        PainterPlotDrawing drawing(&painter);
        const Status drawn = DrawKinematicsPlots(state_, Options(), drawing);
        if (!drawn) throw std::logic_error(drawn.Error());  // the size is fixed and fits
    }
    shown_ = plots_.copy();
}

KinematicsPlotsOptions PlotsPicture::Options() const {
    KinematicsPlotsOptions options;
    options.cursor = cursor_.has_value();
    if (cursor_) options.angle = *cursor_;
    return options;
}

QTransform PlotsPicture::ToImage() const {
    const double scale = ratio_ * kWidth / KinematicsPlotsOptions{}.width;
    return QTransform::fromScale(scale, scale);
}

QRegion PlotsPicture::SetCursor(const std::optional<CrankAngle>& angle) {
    QRegion changed;
    // The old cursor's areas go in before they are replaced, or its traces would stay.
    for (const QRectF& area : cursorReach_) changed += area.toAlignedRect();
    cursor_ = angle;
    cursorReach_.clear();
    if (cursor_) {
        PainterPlotDrawing reach(nullptr, ToImage());
        (void)DrawKinematicsPlotsCursor(state_, Options(), reach);
        cursorReach_ = reach.Reached();
        for (const QRectF& area : cursorReach_) changed += area.toAlignedRect();
    }
    // Text areas reach far beyond the picture; this cuts them to the image.
    changed &= shown_.rect();
    if (changed.isEmpty()) return changed;
    // The plots again where the cursor was or will be, then the cursor.
    QPainter painter(&shown_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& area : changed) painter.drawImage(area, plots_, area);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (cursor_) {
        // Set before the transformation because the region is in image pixels.
        painter.setClipRegion(changed);
        painter.setTransform(ToImage());
        PainterPlotDrawing drawing(&painter);
        (void)DrawKinematicsPlotsCursor(state_, Options(), drawing);
    }
    painter.end();
    if (ratio_ == 1) return changed;
    // The caller gets logical pixels, rounded outwards: at ratio 1.5, image columns 10 to 20
    // become 6.67 to 13.33, hence 6 to 14.
    QRegion logical;
    for (const QRect& area : changed)
        logical += QRectF(area.x() / ratio_, area.y() / ratio_, area.width() / ratio_,
                          area.height() / ratio_)
                       .toAlignedRect();
    return logical;
}

}  // namespace zirkota
