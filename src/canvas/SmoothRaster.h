#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/SmoothOutline.h"
#include "model/Canvas.h"

namespace zirkota {

// Where a smooth drawing goes: 32-bit pixels, `stride` pixels from the start
// of one row to the next, opaque wherever the drawing reaches.
struct SmoothTarget {
    // How a pixel holds its colour: Qt's 0xAARRGGBB words, or the R, G, B, A
    // bytes of a web page's image data (little-endian words 0xAABBGGRR).
    enum class Order { ArgbWords, RgbaBytes };
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::ptrdiff_t stride = 0;
    Order order = Order::ArgbWords;
};

// How the picture lies on the target: the canvas point (x, y) at
// (left + scale x, top + scale y) target pixels, every line `lineWidth`
// target pixels wide, nothing drawn outside the clip (target pixels, the
// right and bottom ends excluded). A target that is a part of a larger
// screen (`screenWidth` x `screenHeight`, 0 for the target's own size) has
// its first pixel at (originX, originY) of it.
struct SmoothPlacement {
    double scale = 1, left = 0, top = 0;
    double lineWidth = 1;
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    int originX = 0, originY = 0, screenWidth = 0, screenHeight = 0;
};

// Canvas calls drawn antialiased onto a target, the smooth picture's own
// rasteriser beside the pixel canvas's exact one. Lines join the centres of
// their end pixels (or the unrounded points of MoveToExact and LineToExact,
// half a pixel right of and below them as the pixels' centres are); an
// ellipse's outline runs through the centres of its box's outer pixels
// (canvas/SmoothOutline.h), filled white inside for the frame. A line's ink
// at a target pixel falls off linearly over the pixel's width at its edge,
// from the pixel centre's distance to the line, with round ends. The lines
// of one colour in a row are one shape: each pixel takes the largest ink of
// any of them, so where lines join or cross none shows darker, and the
// shape is laid over the target at once when the colour changes, an
// ellipse comes or Finish() is called. The ink of a long run of lines (the
// path) is kept, over the whole screen, and laid again while the next
// drawings have the same lines: a run's path stays as it is while the
// mechanism turns. Its scratch grows with the target and is kept for the
// next drawing, so a drawing allocates nothing once warm.
class SmoothRaster final : public Canvas {
  public:
    // Starts a drawing onto `target`; `fillEllipses`: the frame's white
    // inside, or outlines alone (the layer of constructions). The target
    // must outlive the drawing.
    void Begin(const SmoothTarget& target, const SmoothPlacement& placement, bool fillEllipses);
    // Lays what is drawn but not yet laid over the target.
    void Finish();

    void SetPenColor(PenColor color) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void MoveToExact(std::int32_t x, std::int32_t y, ExactPoint exact) override;
    void LineToExact(std::int32_t x, std::int32_t y, ExactPoint exact) override;

  private:
    struct Crossing {
        int row;
        double x;
    };
    // A byte of ink a pixel, `width` pixels a row, drawn only inside the
    // clip; where it may not be 0.
    struct InkArea {
        std::uint8_t* ink = nullptr;
        int width = 0;
        int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
        int left = 0, top = 0, right = -1, bottom = -1;
        void Touch(int fromX, int toX, int y);
        void Untouch();
    };
    // The lines of a long run, as screen points in pairs, and their ink.
    struct KeptRun {
        std::vector<OutlinePoint> lines;
        double lineWidth = 0;
        int width = 0, height = 0;
        std::vector<std::uint8_t> ink;
        InkArea area;
    };
    // The line between two canvas points, cut at the far circle.
    void Line(OutlinePoint from, OutlinePoint to);
    // A round-ended line between two points of the area, into its ink.
    void Stroke(InkArea& area, OutlinePoint from, OutlinePoint to) const;
    // The run of lines drawn since the last Finish(), into the ink or kept.
    void DrawRun();
    // The inside of outline_ (target points) white, pixel centres inside it.
    void FillInside();
    // The box from (left, top) to (right, bottom), target points, into the ink.
    void Cover(double left, double top, double right, double bottom);
    OutlinePoint OnTarget(OutlinePoint canvas) const;

    SmoothTarget target_;
    SmoothPlacement placement_;
    bool fillEllipses_ = true;
    std::uint32_t colour_ = 0;  // the pen's, in the target's order
    std::int32_t atX_ = 0, atY_ = 0;
    OutlinePoint at_{0, 0};          // the current position, unrounded where it was given so
    std::vector<std::uint8_t> ink_;  // the shape not yet laid, a byte a target pixel
    InkArea area_;                   // over ink_
    std::vector<OutlinePoint> run_;  // the lines not yet drawn, screen points in pairs
    KeptRun kept_;
    std::vector<OutlinePoint> outline_;
    std::vector<Crossing> crossings_;
};

}  // namespace zirkota
