#pragma once

#include <string>
#include <vector>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

// Places the labels of a figure so that none overlaps another, none is cut
// by the picture's edge and none lies on a drawn line where a free place
// exists: each label tries positions around its anchors, nearest first,
// and one that must stand away gets a leader line back to its anchor.
// Text boxes come from the font's metrics the placer is given: the figures'
// caption font (outputs/LabelSvg.h) or the picture's own (PixelFont.h).

struct LabelPoint {
    Extended x, y;  // pixels, y down
};

struct LabelBox {
    Extended left, top, right, bottom;
};

// What the placer knows of a font: a text's width at a size, and the ink
// above and below the baseline and the gap kept around every label, in ems.
struct LabelFont {
    Extended (*width)(const std::string& text, Extended size);
    Extended ascent, descent, gap;
};

struct LabelRequest {
    std::string text;
    // Where the label may stand: any of these points (a wheel's rim, points
    // along a link), the first preferred.
    std::vector<LabelPoint> anchors;
    Extended clearance = 0;  // keep this far from the anchor (a dot's radius)
};

struct PlacedLabel {
    std::string text;
    Extended x = 0, baseline = 0;  // the start of the text's baseline
    LabelBox box{};                // its ink, as the font's metrics give it
    bool leader = false;           // a line from `from` to `to` joins it to its anchor
    LabelPoint from{}, to{};
};

class LabelPlacer {
  public:
    // Labels of `fontSize` pixels in `font` inside `area` of the picture.
    LabelPlacer(LabelBox area, Extended fontSize, LabelFont font);

    // A drawn line the labels should keep off; `important` lines (the
    // parts) weigh more than others (a path).
    void AvoidLine(LabelPoint from, LabelPoint to, bool important);
    // A circle's outline, as the lines of a fine polygon.
    void AvoidCircle(LabelPoint centre, Extended radius, bool important);
    // A place no label may cover (a dot, the caption).
    void Reserve(LabelBox box);

    // Places each label in turn, the earlier ones having the first choice.
    PlacedLabel Place(const LabelRequest& request);

    // The box of `text` with its baseline starting at (x, baseline).
    LabelBox TextBox(const std::string& text, Extended x, Extended baseline) const;

    // How much of the drawn lines a box would cover, as Place weighs it.
    Extended Crossings(const LabelBox& box) const { return LinesCrossed(box, -1); }

  private:
    struct Line {
        LabelPoint from, to;
        bool important;
    };
    // The lines through `box`, weighted: the parts far more than the path.
    // Stops counting once the weight is a whole crossing beyond `enough`
    // (when not negative): the box has lost to another by then.
    Extended LinesCrossed(const LabelBox& box, Extended enough) const;
    bool Free(const LabelBox& box) const;
    bool LeaderFree(LabelPoint from, LabelPoint to) const;

    LabelBox area_;
    Extended size_;
    LabelFont font_;
    std::vector<Line> lines_;
    std::vector<LabelBox> reserved_, labels_;
    // The lines by the cells of a coarse grid they pass, so that a box asks
    // only the lines near it.
    Extended cell_;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<int>> cells_;
    mutable std::vector<int> seen_;
    mutable int stamp_ = 0;
};

// True when the segment passes through the box.
bool SegmentCrossesBox(LabelPoint from, LabelPoint to, const LabelBox& box);

}  // namespace zirkota
