#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Canvas.h"
#include "model/Construction.h"
#include "model/LabelPlacer.h"
#include "model/Palette.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// What the constructions write on the picture over their lines: the letters
// of the points they name (O, C, T, P and the centre of curvature T₀), one
// label for points that coincide ("T = P"), an arrow at the picture's edge
// towards a point beyond it with its distance, and a legend of the colours
// with the arrows' scales. All of it is drawn in the picture's own lettering
// (PixelFont.h), so every front-end shows the same pixels.

// Letters are drawn this many times the font's pixels; the legend at one.
inline constexpr int kLetterScale = 2;

// A text on the picture: its ink, the top-left corner of its cells, its
// scale, the box of its cells (left, top inclusive; right, bottom exclusive)
// and the point it names, in the picture's pixels (y down).
struct PictureText {
    std::string text;
    PenColor ink;
    std::int32_t left = 0, top = 0;
    int scale = 1;
    std::int32_t right = 0, bottom = 0;
    LabelPoint anchor{};  // the point named, or the edge arrow's tail
    bool leader = false;  // a line joins the label to its point
    LabelPoint from{}, to{};
};

// An arrow at the edge, pointing at a point beyond the picture.
struct EdgeArrow {
    PenColor ink;
    LabelPoint tail, tip;  // picture pixels, y down
};

// A row of the legend: a short line in the colour and its pattern, then the words.
struct LegendRow {
    PenColor color;
    LinePattern pattern;
    std::string text;
};

struct OverlayLabels {
    std::vector<PictureText> letters;  // the points' labels, then the edge arrows'
    std::vector<EdgeArrow> arrows;
    std::vector<LegendRow> legend;
    std::int32_t legendLeft = 0, legendTop = 0;
};

// The legend's rows for the constructions shown, one a colour, in the
// menus' order, each arrow's colour with its scale.
std::vector<LegendRow> LegendRowsOf(const MechanismState& state, ViewOptions options);

// Places the letters, edge arrows and legend of `options` for the frame,
// the drawn lines being already in `placer` (see ObstacleCanvas); `path`
// the path's segments, which the legend keeps off.
OverlayLabels PlaceOverlayLabels(const ConstructionFrame& frame, ViewOptions options,
                                 LabelPlacer& placer,
                                 const std::vector<std::pair<LabelPoint, LabelPoint>>& path);

void DrawOverlayLabels(const MechanismState& state, const OverlayLabels& labels, Canvas& canvas);

// The placer for the picture's letters, over the whole picture.
LabelPlacer PictureLabelPlacer();

// A canvas that draws nothing but tells the placer where lines are: the
// frame's black and red parts as important, everything else as not; small
// markers as places no label may cover. The blue path's segments are kept.
class ObstacleCanvas final : public Canvas {
  public:
    explicit ObstacleCanvas(LabelPlacer& placer) : placer_(placer) {}
    void SetPenColor(PenColor color) override { color_ = color; }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    const std::vector<std::pair<LabelPoint, LabelPoint>>& Path() const { return path_; }

  private:
    bool Important() const { return color_ == PenColor::Black || color_ == PenColor::Red; }
    LabelPlacer& placer_;
    PenColor color_ = PenColor::Black;
    LabelPoint at_{};
    std::vector<std::pair<LabelPoint, LabelPoint>> path_;
};

}  // namespace zirkota
