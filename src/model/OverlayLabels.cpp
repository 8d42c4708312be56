#include "model/OverlayLabels.h"

#include <algorithm>
#include <array>
#include <optional>

#include "arithmetic/ExtendedMath.h"
#include "model/Constructions.h"
#include "model/DrawingArea.h"
#include "model/PixelCoordinates.h"
#include "model/PixelFont.h"
#include "model/SignificantText.h"
#include "model/constructions/Velocity.h"
#include "text/Texts.h"

namespace zirkota {

namespace {

constexpr int kCellHeight = kFontAscent + kFontDescent;
constexpr int kLegendRow = kCellHeight + 2;  // a legend row's height, in pixels
constexpr int kLegendSample = 24;            // its colour's line: a dash-dot and more
constexpr int kLegendMargin = 3;             // from the picture's edge
constexpr int kEdgeInset = 8;                // an edge arrow's tip from the edge
constexpr int kEdgeArrowLength = 30;
constexpr int kSameSpot = 2;        // pixels apart that read as one point
constexpr int kPointClearance = 5;  // a label's distance from its point
constexpr int kScaleDigits = 3;

Extended AsExtended(std::int32_t value) {
    return static_cast<Extended>(value);
}

std::string_view LetterOf(LetteredPoint point) {
    switch (point) {
        case LetteredPoint::Tracer:
            return "T";
        case LetteredPoint::Pole:
            return "P";
        case LetteredPoint::Planet:
            return "C";
        case LetteredPoint::Pivot:
            return "O";
        case LetteredPoint::CurvatureCentre:
            return "T\u2080";
    }
    return "?";
}

// The point where the frame draws it, from the pivot, y up; empty where the
// mechanism leaves it undefined.
std::optional<Spot> SpotOf(LetteredPoint point, const ConstructionFrame& frame) {
    const PointKinematics& p = frame.point;
    switch (point) {
        case LetteredPoint::Tracer:
            return frame.tracer;
        case LetteredPoint::Planet:
            return frame.planet;
        case LetteredPoint::Pivot:
            return Spot{0, 0};
        case LetteredPoint::Pole:
            if (!p.poleX || !p.poleY) return std::nullopt;
            return Scaled(*p.poleX, *p.poleY, frame.scale);
        case LetteredPoint::CurvatureCentre:
            if (!p.centreX || !p.centreY) return std::nullopt;
            return Scaled(*p.centreX, *p.centreY, frame.scale);
    }
    return std::nullopt;
}

// Points that share a label: their letters, ink, and the place in the
// picture (y down) of the first, rounded as the frame rounds it, and unrounded.
struct PointGroup {
    std::string text;
    PenColor ink;
    std::int32_t x, y;
    Extended exactX, exactY;
};

std::vector<PointGroup> GroupsOf(const ConstructionFrame& frame, ViewOptions options) {
    // The letters of the constructions shown, each point once, the first
    // construction's ink, in the points' order.
    std::array<std::optional<PenColor>, 5> ink{};
    for (const Construction* construction : Constructions()) {
        if (!options.Has(construction->option)) continue;
        for (const ConstructionLetter& letter : construction->letters) {
            std::optional<PenColor>& slot = ink[static_cast<std::size_t>(letter.point)];
            if (!slot) slot = letter.ink;
        }
    }
    const PivotPixels px{frame.state.centerX, frame.state.centerY};
    std::vector<PointGroup> groups;
    for (std::size_t k = 0; k < ink.size(); ++k) {
        if (!ink[k]) continue;
        const auto point = static_cast<LetteredPoint>(k);
        const std::optional<Spot> spot = SpotOf(point, frame);
        if (!spot) continue;
        const std::int32_t x = px.X(spot->x), y = px.Y(spot->y);
        auto same = std::find_if(groups.begin(), groups.end(), [&](const PointGroup& g) {
            return std::abs(std::int64_t{g.x} - x) <= kSameSpot &&
                   std::abs(std::int64_t{g.y} - y) <= kSameSpot;
        });
        if (same != groups.end()) {
            same->text.append(" = ").append(LetterOf(point));
            continue;
        }
        groups.push_back({std::string(LetterOf(point)), *ink[k], x, y,
                          AsExtended(frame.state.centerX) + spot->x,
                          AsExtended(frame.state.centerY) - spot->y});
    }
    return groups;
}

bool InPicture(std::int32_t x, std::int32_t y) {
    return x >= 0 && x < kPictureWidth && y >= 0 && y < kPictureHeight;
}

// The arrow from inside the edge towards a point beyond it, along the line
// from the pivot.
EdgeArrow EdgeArrowTo(const MechanismState& state, const PointGroup& group) {
    const Extended cx = AsExtended(state.centerX), cy = AsExtended(state.centerY);
    const Extended dx = group.exactX - cx, dy = group.exactY - cy;
    const Extended length = Sqrt(dx * dx + dy * dy);
    const Extended ux = dx / length, uy = dy / length;
    // How far along u the inset border lies, the nearer of the two sides met.
    Extended reach = AsExtended(kPictureWidth + kPictureHeight);
    const Extended inset = kEdgeInset;
    if (ux > 0) reach = std::min(reach, (AsExtended(kPictureWidth - 1) - inset - cx) / ux);
    if (ux < 0) reach = std::min(reach, (inset - cx) / ux);
    if (uy > 0) reach = std::min(reach, (AsExtended(kPictureHeight - 1) - inset - cy) / uy);
    if (uy < 0) reach = std::min(reach, (inset - cy) / uy);
    const LabelPoint tip{cx + ux * reach, cy + uy * reach};
    const LabelPoint tail{tip.x - ux * kEdgeArrowLength, tip.y - uy * kEdgeArrowLength};
    return {group.ink, tail, tip};
}

PictureText TextAt(const PlacedLabel& placed, PenColor ink, int scale, LabelPoint anchor) {
    PictureText text;
    text.text = placed.text;
    text.ink = ink;
    text.scale = scale;
    text.left = RoundPixel(placed.x);
    text.top = RoundPixel(placed.baseline) - kFontAscent * scale;
    text.right = text.left + PixelTextWidth(placed.text, scale);
    text.bottom = text.top + kCellHeight * scale;
    text.anchor = anchor;
    text.leader = placed.leader;
    text.from = placed.from;
    text.to = placed.to;
    return text;
}

Extended PixelWidth(const std::string& text, Extended size) {
    const int scale = static_cast<int>(TruncateToInt64(size / kCellHeight));
    return AsExtended(PixelTextWidth(text, std::max(1, scale)));
}

// Whether the legend at this corner would lie on the path, and how much.
int PathCrossings(const LabelBox& box, const std::vector<std::pair<LabelPoint, LabelPoint>>& path) {
    int count = 0;
    for (const auto& [from, to] : path) count += SegmentCrossesBox(from, to, box) ? 1 : 0;
    return count;
}

void PlaceLegend(OverlayLabels& out, LabelPlacer& placer,
                 const std::vector<std::pair<LabelPoint, LabelPoint>>& path) {
    if (out.legend.empty()) return;
    std::int32_t textWidth = 0;
    for (const LegendRow& row : out.legend)
        textWidth = std::max(textWidth, PixelTextWidth(row.text, 1));
    const std::int32_t width = kLegendSample + 4 + textWidth;
    const std::int32_t height = static_cast<std::int32_t>(out.legend.size()) * kLegendRow - 2;
    const std::int32_t right = kPictureWidth - kLegendMargin - width;
    const std::int32_t bottom = kPictureHeight - kLegendMargin - height;
    // The corners in turn, the first the path leaves free; the legend stays
    // put while the train moves, as the path does.
    const std::array<std::pair<std::int32_t, std::int32_t>, 4> corners{
        {{kLegendMargin, kLegendMargin},
         {right, kLegendMargin},
         {kLegendMargin, bottom},
         {right, bottom}}};
    int best = -1;
    for (const auto& [left, top] : corners) {
        const LabelBox box{AsExtended(left), AsExtended(top), AsExtended(left + width),
                           AsExtended(top + height)};
        const int crossings = PathCrossings(box, path);
        if (best < 0 || crossings < best) {
            best = crossings;
            out.legendLeft = left;
            out.legendTop = top;
        }
        if (crossings == 0) break;
    }
    placer.Reserve({AsExtended(out.legendLeft - 2), AsExtended(out.legendTop - 2),
                    AsExtended(out.legendLeft + width + 2),
                    AsExtended(out.legendTop + height + 2)});
}

}  // namespace

LabelPlacer PictureLabelPlacer() {
    const Extended eighth = Extended{1} / kCellHeight;
    const LabelFont font{PixelWidth, kFontAscent * eighth, kFontDescent * eighth, 2 * eighth};
    // Off the two pixels at the edge that the window's bevel covers.
    const Extended inset = kLegendMargin;
    return LabelPlacer(
        {inset, inset, AsExtended(kPictureWidth) - inset, AsExtended(kPictureHeight) - inset},
        AsExtended(kCellHeight * kLetterScale), font);
}

std::vector<LegendRow> LegendRowsOf(const MechanismState& state, ViewOptions options) {
    std::vector<LegendRow> rows;
    const std::optional<velocity::ArrowScales> scales =
        velocity::ArrowScalesOf(state, Extended{state.scale});
    for (const Construction* construction : ConstructionsInMenuOrder()) {
        if (!options.Has(construction->option)) continue;
        for (const ConstructionColor& color : construction->colors) {
            std::string words(text::Get(color.legend));
            if (color.arrow != ArrowKind::None && scales) {
                // One pixel of the arrow stands for this much per radian of the crank.
                const bool velocity = color.arrow == ArrowKind::Velocity;
                const Extended per = velocity ? scales->perVelocity : scales->perAcceleration;
                const std::string value =
                    SignificantText(StoreDouble(Divide(1, per)), kScaleDigits);
                words = text::Format(
                    velocity ? text::Id::LegendVelocityScale : text::Id::LegendAccelerationScale,
                    {words, value});
            }
            rows.push_back({color.pen, color.pattern, std::move(words)});
        }
    }
    return rows;
}

OverlayLabels PlaceOverlayLabels(const ConstructionFrame& frame, ViewOptions options,
                                 LabelPlacer& placer,
                                 const std::vector<std::pair<LabelPoint, LabelPoint>>& path) {
    OverlayLabels out;
    out.legend = LegendRowsOf(frame.state, options);
    PlaceLegend(out, placer, path);

    const std::vector<PointGroup> groups = GroupsOf(frame, options);
    const Extended half = ConstructionPen::kMarkerHalf;
    const auto reserve = [&](LabelPoint p) {
        placer.Reserve({p.x - half, p.y - half, p.x + half + 1, p.y + half + 1});
    };
    // The points and the edge arrows first, so that no label covers them.
    for (const PointGroup& group : groups) {
        if (InPicture(group.x, group.y)) {
            reserve({AsExtended(group.x), AsExtended(group.y)});
            continue;
        }
        const EdgeArrow arrow = EdgeArrowTo(frame.state, group);
        placer.AvoidLine(arrow.tail, arrow.tip, true);
        reserve(arrow.tip);
        out.arrows.push_back(arrow);
    }
    for (const PointGroup& group : groups) {
        if (!InPicture(group.x, group.y)) continue;
        const LabelPoint anchor{AsExtended(group.x), AsExtended(group.y)};
        const PlacedLabel placed = placer.Place({group.text, {anchor}, kPointClearance});
        out.letters.push_back(TextAt(placed, group.ink, kLetterScale, anchor));
    }
    // Beside each edge arrow its point's letters and how far beyond the
    // arrow's tip the point lies, in the entries' length unit.
    std::size_t next = 0;
    for (const PointGroup& group : groups) {
        if (InPicture(group.x, group.y)) continue;
        const EdgeArrow& arrow = out.arrows[next++];
        const Extended dx = group.exactX - arrow.tip.x, dy = group.exactY - arrow.tip.y;
        const double distance = StoreDouble(Divide(Sqrt(dx * dx + dy * dy), frame.scale));
        const std::string words = text::Format(
            text::Id::LetterBeyondEdge, {group.text, SignificantText(distance, kScaleDigits)});
        const PlacedLabel placed = placer.Place({words, {arrow.tail}, 2});
        out.letters.push_back(TextAt(placed, group.ink, kLetterScale, arrow.tail));
    }
    return out;
}

void DrawOverlayLabels(const MechanismState& state, const OverlayLabels& labels, Canvas& canvas) {
    ConstructionPen pen(state, canvas);
    const Extended cx = AsExtended(state.centerX), cy = AsExtended(state.centerY);
    const auto spot = [&](LabelPoint p) { return Spot{p.x - cx, cy - p.y}; };
    for (const EdgeArrow& arrow : labels.arrows) {
        pen.Color({arrow.ink, LinePattern::Solid});
        pen.Arrow(spot(arrow.tail), {arrow.tip.x - arrow.tail.x, arrow.tail.y - arrow.tip.y});
    }
    for (const PictureText& letter : labels.letters) {
        pen.Color({letter.ink, LinePattern::Solid});
        if (letter.leader) pen.Line(spot(letter.from), spot(letter.to));
        DrawPixelText(canvas, letter.left, letter.top, letter.text, letter.scale);
    }
    for (std::size_t k = 0; k < labels.legend.size(); ++k) {
        const LegendRow& row = labels.legend[k];
        const std::int32_t top = labels.legendTop + static_cast<std::int32_t>(k) * kLegendRow;
        pen.Color({row.color, row.pattern});
        for (const std::int32_t y : {top + 3, top + 4})
            pen.Line(spot({AsExtended(labels.legendLeft), AsExtended(y)}),
                     spot({AsExtended(labels.legendLeft + kLegendSample), AsExtended(y)}));
        canvas.SetPenColor(kLetterInk);
        DrawPixelText(canvas, labels.legendLeft + kLegendSample + 4, top, row.text, 1);
    }
}

void ObstacleCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (color_ == PenColor::White) return;
    const Extended left = AsExtended(std::min(x1, x2)), right = AsExtended(std::max(x1, x2));
    const Extended top = AsExtended(std::min(y1, y2)), bottom = AsExtended(std::max(y1, y2));
    const Extended radius = (right - left) / 2;
    if (radius <= ConstructionPen::kMarkerHalf + 1) {
        placer_.Reserve({left, top, right, bottom});
        return;
    }
    // A circle that misses the picture, or holds all of it inside, crosses no label.
    const Extended w = AsExtended(kPictureWidth), h = AsExtended(kPictureHeight);
    if (right < 0 || bottom < 0 || left > w || top > h) return;
    const LabelPoint centre{(left + right) / 2, (top + bottom) / 2};
    const Extended far =
        std::max(Abs(centre.x), Abs(centre.x - w)) + std::max(Abs(centre.y), Abs(centre.y - h));
    if (radius > far) return;
    placer_.AvoidCircle(centre, radius, Important());
}

void ObstacleCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    at_ = {AsExtended(x), AsExtended(y)};
}

void ObstacleCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const LabelPoint to{AsExtended(x), AsExtended(y)};
    placer_.AvoidLine(at_, to, Important());
    if (color_ == PenColor::Blue) path_.emplace_back(at_, to);
    at_ = to;
}

}  // namespace zirkota
