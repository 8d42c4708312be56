#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "canvas/FrameRecorder.h"
#include "canvas/LayeredPicture.h"
#include "canvas/PixelCanvas.h"
#include "model/Canvas.h"
#include "ui/EvenScaleView.h"
#include "ui/SmoothView.h"

namespace zirkota {

// The drawing area. Frames are drawn into its picture through the Canvas
// interface, the constructions a user chose to show onto the layer over it
// (Overlay()); the widget shows the two together (Shown(), the picture alone
// while the layer is empty) as they stand and paints every one of its pixels
// itself. The bevel's two outlines run along the picture's
// outer two rows and columns, which frames rarely reach: there the picture
// covers the frame only with what was drawn on it, as drawing straight onto
// the window would, and the bevel shows wherever the picture is white. A
// cleared picture is all white, so it shows as the white window inside the
// bevel frame. In the smooth picture (SetSmooth) the area shows the last
// frame's calls and the constructions' drawn again instead (SmoothView); the
// pixels are kept up to date all the same, for the copy, the PNG and the
// way back.
class TPaintBox : public QWidget, public Canvas {
    Q_OBJECT
  public:
    explicit TPaintBox(QWidget* parent);

    // The frames alone, without the constructions over them.
    const PixelCanvas& Picture() const { return layers_.Picture(); }
    // What the screen shows: the picture with the layer over it.
    const PixelCanvas& Shown() const { return layers_.Shown(); }
    // The layer of constructions, whose calls are kept for the smooth picture.
    OverlaySurface& Overlay() { return layers_; }
    // The constructions' calls over the frame on the screen.
    const std::vector<CanvasCall>& OverlayCalls() const { return layers_.OverlayCalls(); }
    // Whether anything has been drawn since the picture was last cleared.
    bool HasDrawing() const { return drawn_; }
    // Whitens the picture and the layer; the screen shows it with the next repaint, which
    // the caller makes.
    void ClearPicture();
    // Repaints at once the parts of the picture or the layer that changed
    // since the last call.
    void ShowChanges();
    // Shows the smooth picture of the calls `frame` keeps, or with nullptr
    // the classic pixels; the screen shows the change at once.
    void SetSmooth(const FrameRecorder* frame);
    bool Smooth() const { return frame_ != nullptr; }

    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void TakeChanges();
    QRegion ChangedRegion() const;
    bool PaintDirectly(const QRegion& region);
    void PaintEdge(QPainter& painter, const QRect& strip);

    LayeredPicture layers_;
    const FrameRecorder* frame_ = nullptr;  // in the smooth picture
    SmoothView smooth_;
    QImage image_;       // shares the shown pixels
    QImage rowEdge_;     // scratch for the top or bottom edge strip
    QImage columnEdge_;  // scratch for the left or right edge strip
    std::vector<QRect> changes_;
    QRegion unshown_;          // changed in the shown pixels, not yet on the screen
    EvenScaleView evenScale_;  // at fractional screen scales
    bool drawn_ = false;
};

}  // namespace zirkota
