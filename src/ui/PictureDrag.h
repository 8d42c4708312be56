#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

#include "form/DragHandles.h"

namespace zirkota {

class TForm1;

// The mouse on the picture: over a handle of the frame on the screen (the
// tracer, the planet centre) the cursor is an open hand; pressing the left
// button grabs it, moving drags it (the entry, the displays, the picture and
// the lines follow at once), releasing lets go. Moves that come faster than
// the window draws are taken together, the last one wins: each is kept and
// drawn once the event queue has nothing older, so a drag never falls
// behind the pointer.
class PictureDrag final : public QObject {
    Q_OBJECT
  public:
    explicit PictureDrag(TForm1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The picture's pixel under a point of the drawing area.
    form::PicturePoint PictureAt(QPointF position) const;
    void ShowCursorAt(form::PicturePoint point);
    void TakePendingMove();

    TForm1& form_;
    bool dragging_ = false;
    std::optional<form::PicturePoint> pending_;  // the last move not yet drawn
};

}  // namespace zirkota
