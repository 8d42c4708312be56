#include "ui/PictureDrag.h"

#include <QMouseEvent>
#include <QTimer>

#include <cmath>

#include "model/DrawingArea.h"
#include "ui/EvenScaleView.h"
#include "ui/Unit1.h"

namespace zirkota {

PictureDrag::PictureDrag(TForm1& form) : QObject(&form), form_(form) {
    form_.PaintBox1->setMouseTracking(true);  // the cursor follows the handles
    form_.PaintBox1->installEventFilter(this);
}

form::PicturePoint PictureDrag::PictureAt(QPointF position) const {
    const QWidget& box = *form_.PaintBox1;
    if (!form_.PaintBox1->Smooth() && EvenScaleView::Applies(box)) {
        // At a fractional scale the classic picture is one screen pixel per
        // pixel, centred in the enlarged area (EvenScaleView).
        const qreal scale = box.devicePixelRatioF();
        const int offsetX = (qRound(box.width() * scale) - kPictureWidth) / 2;
        const int offsetY = (qRound(box.height() * scale) - kPictureHeight) / 2;
        return {static_cast<std::int32_t>(std::floor(position.x() * scale)) - offsetX,
                static_cast<std::int32_t>(std::floor(position.y() * scale)) - offsetY};
    }
    return {static_cast<std::int32_t>(std::floor(position.x())),
            static_cast<std::int32_t>(std::floor(position.y()))};
}

void PictureDrag::ShowCursorAt(form::PicturePoint point) {
    QWidget& box = *form_.PaintBox1;
    if (dragging_) {
        box.setCursor(Qt::ClosedHandCursor);
    } else if (form_.HandleAt(point)) {
        box.setCursor(Qt::OpenHandCursor);
    } else {
        box.unsetCursor();
    }
}

bool PictureDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != form_.PaintBox1) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || dragging_) return false;
            const std::optional<form::DragHandle> handle =
                form_.HandleAt(PictureAt(mouse->position()));
            if (!handle || !form_.BeginDrag(*handle)) return false;
            dragging_ = true;
            ShowCursorAt({});
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const form::PicturePoint point = PictureAt(mouse->position());
            if (!dragging_) {
                ShowCursorAt(point);
                return false;
            }
            // Drawn once the queue holds nothing older; later moves replace it.
            const bool scheduled = pending_.has_value();
            pending_ = point;
            if (!scheduled) QTimer::singleShot(0, this, &PictureDrag::TakePendingMove);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!dragging_ || mouse->button() != Qt::LeftButton) return false;
            pending_ = PictureAt(mouse->position());
            TakePendingMove();
            dragging_ = false;
            form_.EndDrag();
            ShowCursorAt(PictureAt(mouse->position()));
            return true;
        }
        default:
            return false;
    }
}

void PictureDrag::TakePendingMove() {
    if (!pending_ || !dragging_) return;
    const form::PicturePoint point = *pending_;
    pending_.reset();
    form_.DragTo(point);
}

}  // namespace zirkota
