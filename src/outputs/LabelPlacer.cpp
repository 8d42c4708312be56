#include "outputs/LabelPlacer.h"

#include <algorithm>

#include "outputs/SvgText.h"

namespace zirkota {

namespace {

// The caption font's ink above and below the baseline, in ems (Liberation
// Sans: ascenders and digits reach 0.73, descenders 0.21), and the gap kept
// around every label.
Extended Em(int thousandths) {
    return static_cast<Extended>(thousandths) / 1000;
}
const Extended kAscent = Em(740), kDescent = Em(215), kGap = Em(150);

// How far out a label may stand, in ems beyond its anchor's clearance;
// from the third on it gets a leader line.
const int kDistances[] = {250, 700, 1400, 2400, 3800, 5600, 8000, 11000};
constexpr int kLeaderFrom = 2;
// What a part's line through a label costs: more than any distance around
// the anchors.
constexpr int kPartWeight = 60;
constexpr int kDirections = 16;

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const LabelBox& a, const LabelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

LabelBox Grown(const LabelBox& box, Extended by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// The whole part of a non-negative value within [0, last].
int Index(Extended value, int last) {
    // Clamping comes before truncation, so a coordinate outside the area falls into the border
    // cell instead of giving an index outside the grid. With last = 10, -3 gives 0 and 25.7 gives
    // 10.
    return static_cast<int>(
        TruncateToInt64(std::clamp(value, Extended{0}, static_cast<Extended>(last))));
}

// The point of the box nearest to p.
LabelPoint Nearest(const LabelBox& box, LabelPoint p) {
    // A point already inside the box comes back unchanged, which Place meets as a leader of zero
    // length.
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

}  // namespace

bool SegmentCrossesBox(LabelPoint from, LabelPoint to, const LabelBox& box) {
    // Liang-Barsky: clip the segment's parameter range to each side.
    Extended low = 0, high = 1;
    const Extended dx = to.x - from.x, dy = to.y - from.y;
    const Extended p[4] = {-dx, dx, -dy, dy};
    const Extended q[4] = {from.x - box.left, box.right - from.x, from.y - box.top,
                           box.bottom - from.y};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side; it can only miss the box if it lies wholly
        // outside, and dividing by zero is avoided.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const Extended t = q[k] / p[k];
        // A negative p means the segment enters across this side, a positive one that it leaves.
        // From (0,5) to (10,5) against a box with x from 4 to 6, low becomes 0.4 and high 0.6, so
        // the part between them is inside.
        if (p[k] < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        if (low > high) return false;
    }
    // Touching an edge or corner counts as crossing here, unlike in Overlap.
    return true;
}

LabelPlacer::LabelPlacer(LabelBox area, Extended fontSize)
    : area_(area), size_(fontSize), cell_(std::max(Extended{4}, 2 * fontSize)) {
    // The added one covers the last, partial cell: an area 836 wide with cells of 36 gives 23 + 1
    // = 24 columns. The limit of 4096 bounds the grid's memory for a huge area.
    columns_ = Index((area.right - area.left) / cell_, 4096) + 1;
    rows_ = Index((area.bottom - area.top) / cell_, 4096) + 1;
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
}

// The line's index ties together lines_, seen_ and the cells, so the first two must grow in step.
// The line is filed in each cell of its bounding rectangle, which may include cells it does not
// pass; LinesCrossed makes the exact test later.
void LabelPlacer::AvoidLine(LabelPoint from, LabelPoint to, bool important) {
    const int index = static_cast<int>(lines_.size());
    lines_.push_back({from, to, important});
    seen_.push_back(0);
    auto column = [&](Extended x) { return Index((x - area_.left) / cell_, columns_ - 1); };
    auto row = [&](Extended y) { return Index((y - area_.top) / cell_, rows_ - 1); };
    // Lines are short against the grid: their bounding cells are few.
    for (int r = row(std::min(from.y, to.y)); r <= row(std::max(from.y, to.y)); ++r)
        for (int c = column(std::min(from.x, to.x)); c <= column(std::max(from.x, to.x)); ++c)
            cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(index);
}

void LabelPlacer::AvoidCircle(LabelPoint centre, Extended radius, bool important) {
    // With 96 sides the chords stray from the circle by about 0.0005 of the radius, some 0.2
    // pixels at a radius of 400.
    constexpr int kSides = 96;
    LabelPoint previous{centre.x + radius, centre.y};
    for (int k = 1; k <= kSides; ++k) {
        const Extended angle = kTwoPi * k / kSides;
        const LabelPoint next{centre.x + radius * Cos(angle), centre.y + radius * Sin(angle)};
        AvoidLine(previous, next, important);
        previous = next;
    }
}

void LabelPlacer::Reserve(LabelBox box) {
    reserved_.push_back(box);
}

LabelBox LabelPlacer::TextBox(const std::string& text, Extended x, Extended baseline) const {
    return {x, baseline - kAscent * size_, x + CaptionWidth(text, size_),
            baseline + kDescent * size_};
}

Extended LabelPlacer::LinesCrossed(const LabelBox& box) const {
    ++stamp_;
    Extended weight = 0;
    const int c0 = Index((box.left - area_.left) / cell_, columns_ - 1);
    const int c1 = Index((box.right - area_.left) / cell_, columns_ - 1);
    const int r0 = Index((box.top - area_.top) / cell_, rows_ - 1);
    const int r1 = Index((box.bottom - area_.top) / cell_, rows_ - 1);
    int pathLines = 0;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            for (int index : cells_[static_cast<std::size_t>(r * columns_ + c)]) {
                int& seen = seen_[static_cast<std::size_t>(index)];
                if (seen == stamp_) continue;
                seen = stamp_;
                const Line& line = lines_[static_cast<std::size_t>(index)];
                if (!SegmentCrossesBox(line.from, line.to, box)) continue;
                if (line.important)
                    weight += kPartWeight;
                else
                    ++pathLines;
            }
        }
    }
    // A path crossing is one crossing however finely it is sampled.
    return weight + std::min(pathLines, 6) * 3;
}

bool LabelPlacer::Free(const LabelBox& box) const {
    if (box.left < area_.left || box.right > area_.right || box.top < area_.top ||
        box.bottom > area_.bottom)
        return false;
    // The boxes in labels_ already include their gap and so does the candidate, so two labels stay
    // 0.3 em apart, but a label and a reserved box only 0.15 em.
    for (const auto* boxes : {&reserved_, &labels_})
        for (const LabelBox& other : *boxes)
            if (Overlap(box, other)) return false;
    return true;
}

// A leader starts at its anchor's dot, so only other labels stand in its way.
bool LabelPlacer::LeaderFree(LabelPoint from, LabelPoint to) const {
    for (const LabelBox& other : labels_)
        if (SegmentCrossesBox(from, to, other)) return false;
    return true;
}

// The label at `box`'s place, with its leader back to the nearest of
// `anchors` beyond its clearance where `leader`.
PlacedLabel LabelPlacer::Candidate(const LabelRequest& request, Extended x, Extended baseline,
                                   bool leader) const {
    PlacedLabel candidate;
    candidate.text = request.text;
    candidate.x = x;
    candidate.baseline = baseline;
    candidate.box = TextBox(request.text, x, baseline);
    candidate.leader = leader;
    if (!leader) return candidate;
    const LabelBox padded = Grown(candidate.box, kGap * size_);
    Extended nearest = -1;
    for (const LabelPoint& anchor : request.anchors) {
        const LabelPoint to = Nearest(padded, anchor);
        const Extended dx = to.x - anchor.x, dy = to.y - anchor.y;
        const Extended length = Sqrt(dx * dx + dy * dy);
        if (nearest >= 0 && length >= nearest) continue;
        nearest = length;
        candidate.to = to;
        candidate.from = length > 0 ? LabelPoint{anchor.x + dx / length * request.clearance,
                                                 anchor.y + dy / length * request.clearance}
                                    : anchor;
    }
    return candidate;
}

// How good a place is: free of the others, the edge, the parts' lines and
// with a free leader (0); with a leader across another label (1); across a
// part (2); on another label or cut (3); then its cost.
LabelPlacer::Rating LabelPlacer::Rate(const PlacedLabel& candidate, Extended cost) const {
    const LabelBox padded = Grown(candidate.box, kGap * size_);
    if (!Free(padded)) return {3, cost};
    if (LinesCrossed(padded) >= kPartWeight) return {2, cost};
    if (candidate.leader && !LeaderFree(candidate.from, candidate.to)) return {1, cost};
    return {0, cost};
}

PlacedLabel LabelPlacer::Place(const LabelRequest& request) {
    const Extended width = CaptionWidth(request.text, size_);
    const Extended height = (kAscent + kDescent) * size_;
    const Extended gap = kGap * size_;
    PlacedLabel best;
    best.text = request.text;
    Rating bestRating{4, 0};
    const auto consider = [&](const PlacedLabel& candidate, Extended cost) {
        const Rating rating = Rate(candidate, cost);
        if (rating.rank < bestRating.rank ||
            (rating.rank == bestRating.rank && rating.cost < bestRating.cost)) {
            best = candidate;
            bestRating = rating;
        }
    };
    for (std::size_t a = 0; a < request.anchors.size(); ++a) {
        const LabelPoint anchor = request.anchors[a];
        for (int d = 0; d < static_cast<int>(std::size(kDistances)); ++d) {
            const Extended distance = request.clearance + Em(kDistances[d]) * size_;
            for (int k = 0; k < kDirections; ++k) {
                const Extended angle = kTwoPi * k / kDirections;
                const Extended ux = Cos(angle), uy = Sin(angle);
                // The box stands beyond `distance` in the direction u.
                const Extended cx = anchor.x + ux * (distance + width / 2);
                const Extended cy = anchor.y + uy * (distance + height / 2);
                PlacedLabel candidate =
                    Candidate(request, cx - width / 2, cy + height / 2 - kDescent * size_, false);
                candidate.leader = d >= kLeaderFrom;
                if (candidate.leader) {
                    const LabelBox padded = Grown(candidate.box, gap);
                    candidate.to = Nearest(padded, anchor);
                    const Extended dx = candidate.to.x - anchor.x, dy = candidate.to.y - anchor.y;
                    const Extended length = Sqrt(dx * dx + dy * dy);
                    candidate.from = length > 0
                                         ? LabelPoint{anchor.x + dx / length * request.clearance,
                                                      anchor.y + dy / length * request.clearance}
                                         : anchor;
                }
                const Extended cost = static_cast<Extended>(a) / 2 + Em(kDistances[d]) * 4 +
                                      LinesCrossed(Grown(candidate.box, gap)) +
                                      (candidate.leader ? 2 : 0);
                consider(candidate, cost);
            }
        }
    }
    // Crowded around its anchors (a tiny part beside a long one): the label
    // goes to the nearest free place of the whole picture that no part's
    // line crosses, with a leader back.
    if (bestRating.rank > 0 || LinesCrossed(Grown(best.box, gap)) >= kPartWeight) {
        const Extended step = height / 2;
        const Extended anchorX = request.anchors.empty() ? Extended{0} : request.anchors[0].x;
        const Extended anchorY = request.anchors.empty() ? Extended{0} : request.anchors[0].y;
        for (Extended top = area_.top + gap; top + height + gap <= area_.bottom; top += step)
            for (Extended left = area_.left + gap; left + width + gap <= area_.right;
                 left += step) {
                const PlacedLabel candidate = Candidate(request, left, top + kAscent * size_, true);
                const Extended dx = left + width / 2 - anchorX, dy = top + height / 2 - anchorY;
                const Extended cost =
                    100 * LinesCrossed(Grown(candidate.box, gap)) + Sqrt(dx * dx + dy * dy) / size_;
                consider(candidate, cost + 1000);
            }
    }
    labels_.push_back(Grown(best.box, gap));
    // Later labels keep off this one's leader as off a part.
    if (best.leader) AvoidLine(best.from, best.to, true);
    return best;
}

std::string LabelSvg(const PlacedLabel& label, Extended fontSize, Extended leaderWidth) {
    std::string svg;
    if (label.leader)
        svg += "<line class=\"leader\" x1=\"" + SvgNumber(label.from.x) + "\" y1=\"" +
               SvgNumber(label.from.y) + "\" x2=\"" + SvgNumber(label.to.x) + "\" y2=\"" +
               SvgNumber(label.to.y) + "\" stroke=\"#555555\" stroke-width=\"" +
               SvgNumber(leaderWidth) + "\"/>\n";
    // The size must be the one given to the placer, or the text will not fill the box reserved for
    // it. The white stroke is painted before the letters, so it does not eat into them, and shows
    // an eighth of the size around them.
    svg += "<text x=\"" + SvgNumber(label.x) + "\" y=\"" + SvgNumber(label.baseline) +
           "\" font-family=\"" + kCaptionFonts + "\" font-size=\"" + SvgNumber(fontSize) +
           "\" stroke=\"#FFFFFF\" stroke-width=\"" + SvgNumber(fontSize / 4) +
           "\" stroke-linejoin=\"round\" paint-order=\"stroke\">" + EscapeXml(label.text) +
           "</text>\n";
    return svg;
}

}  // namespace zirkota
