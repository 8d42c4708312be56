#include "model/LabelPlacer.h"

#include <algorithm>
#include <array>

namespace zirkota {

namespace {

Extended Em(int thousandths) {
    return static_cast<Extended>(thousandths) / 1000;
}

// How far out a label may stand, in ems beyond its anchor's clearance;
// from the third on it gets a leader line.
const int kDistances[] = {250, 700, 1400, 2400, 3800, 5600, 8000, 11000};
constexpr int kLeaderFrom = 2;
constexpr int kDirections = 16;

bool Overlap(const LabelBox& a, const LabelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

LabelBox Grown(const LabelBox& box, Extended by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// The whole part of a non-negative value within [0, last].
int Index(Extended value, int last) {
    return static_cast<int>(
        TruncateToInt64(std::clamp(value, Extended{0}, static_cast<Extended>(last))));
}

// The unit vectors of `count` directions evenly round the circle, worked out
// once: every label and circle of every frame asks for the same ones.
template <int count>
const std::array<LabelPoint, count>& Directions() {
    static const std::array<LabelPoint, count> table = [] {
        std::array<LabelPoint, count> directions{};
        for (int k = 0; k < count; ++k) {
            const Extended angle = kTwoPi * k / count;
            directions[static_cast<std::size_t>(k)] = {Cos(angle), Sin(angle)};
        }
        return directions;
    }();
    return table;
}

// The point of the box nearest to p.
LabelPoint Nearest(const LabelBox& box, LabelPoint p) {
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

}  // namespace

bool SegmentCrossesBox(LabelPoint from, LabelPoint to, const LabelBox& box) {
    // Most segments asked about lie wholly to one side: no division for them.
    if (std::max(from.x, to.x) < box.left || std::min(from.x, to.x) > box.right ||
        std::max(from.y, to.y) < box.top || std::min(from.y, to.y) > box.bottom)
        return false;
    // Liang-Barsky: clip the segment's parameter range to each side.
    Extended low = 0, high = 1;
    const Extended dx = to.x - from.x, dy = to.y - from.y;
    const Extended p[4] = {-dx, dx, -dy, dy};
    const Extended q[4] = {from.x - box.left, box.right - from.x, from.y - box.top,
                           box.bottom - from.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const Extended t = q[k] / p[k];
        if (p[k] < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        if (low > high) return false;
    }
    return true;
}

LabelPlacer::LabelPlacer(LabelBox area, Extended fontSize, LabelFont font)
    : area_(area), size_(fontSize), font_(font), cell_(std::max(Extended{4}, 2 * fontSize)) {
    columns_ = Index((area.right - area.left) / cell_, 4096) + 1;
    rows_ = Index((area.bottom - area.top) / cell_, 4096) + 1;
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
}

void LabelPlacer::AvoidLine(LabelPoint from, LabelPoint to, bool important) {
    const int index = static_cast<int>(lines_.size());
    lines_.push_back({from, to, important});
    seen_.push_back(0);
    auto column = [&](Extended x) { return Index((x - area_.left) / cell_, columns_ - 1); };
    auto row = [&](Extended y) { return Index((y - area_.top) / cell_, rows_ - 1); };
    auto add = [&](int r, int c) {
        std::vector<int>& cell = cells_[static_cast<std::size_t>(r * columns_ + c)];
        if (cell.empty() || cell.back() != index) cell.push_back(index);
    };
    const int r0 = row(std::min(from.y, to.y)), r1 = row(std::max(from.y, to.y));
    const int c0 = column(std::min(from.x, to.x)), c1 = column(std::max(from.x, to.x));
    // Most lines are short against the grid: their bounding cells are few.
    if ((r1 - r0 + 1) * (c1 - c0 + 1) <= 4) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) add(r, c);
        return;
    }
    // A long one (a normal across the picture, a chord of a far circle):
    // the cells along its part inside the area, a quarter cell at a time,
    // with their neighbours across a corner it might just touch.
    Extended low = 0, high = 1;
    const Extended dx = to.x - from.x, dy = to.y - from.y;
    const Extended p[4] = {-dx, dx, -dy, dy};
    const Extended q[4] = {from.x - area_.left, area_.right - from.x, from.y - area_.top,
                           area_.bottom - from.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return;
            continue;
        }
        const Extended t = q[k] / p[k];
        if (p[k] < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
        if (low > high) return;
    }
    const Extended length = Sqrt(dx * dx + dy * dy) * (high - low);
    const int steps = Index(4 * length / cell_, 1 << 16) + 1;
    int lastR = -1, lastC = -1;
    for (int k = 0; k <= steps; ++k) {
        const Extended t = low + (high - low) * k / steps;
        const int r = row(from.y + dy * t), c = column(from.x + dx * t);
        if (r == lastR && c == lastC) continue;
        if (lastR >= 0 && r != lastR && c != lastC) {
            add(lastR, c);
            add(r, lastC);
        }
        add(r, c);
        lastR = r;
        lastC = c;
    }
}

void LabelPlacer::AvoidCircle(LabelPoint centre, Extended radius, bool important) {
    constexpr int kSides = 96;
    LabelPoint previous{centre.x + radius, centre.y};
    for (int k = 1; k <= kSides; ++k) {
        const LabelPoint u = Directions<kSides>()[static_cast<std::size_t>(k % kSides)];
        const LabelPoint next{centre.x + radius * u.x, centre.y + radius * u.y};
        AvoidLine(previous, next, important);
        previous = next;
    }
}

void LabelPlacer::Reserve(LabelBox box) {
    reserved_.push_back(box);
}

LabelBox LabelPlacer::TextBox(const std::string& text, Extended x, Extended baseline) const {
    return {x, baseline - font_.ascent * size_, x + font_.width(text, size_),
            baseline + font_.descent * size_};
}

Extended LabelPlacer::LinesCrossed(const LabelBox& box, Extended enough) const {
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
                    weight += 60;
                else
                    ++pathLines;
                if (enough >= 0 && weight + std::min(pathLines, 6) * 3 >= enough + 1)
                    return weight + std::min(pathLines, 6) * 3;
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

PlacedLabel LabelPlacer::Place(const LabelRequest& request) {
    const Extended width = font_.width(request.text, size_);
    const Extended height = (font_.ascent + font_.descent) * size_;
    const Extended gap = font_.gap * size_;
    PlacedLabel best;
    best.text = request.text;
    Extended bestCost = -1;
    bool bestFree = false;
    for (std::size_t a = 0; a < request.anchors.size(); ++a) {
        const LabelPoint anchor = request.anchors[a];
        for (int d = 0; d < static_cast<int>(std::size(kDistances)); ++d) {
            const Extended distance = request.clearance + Em(kDistances[d]) * size_;
            for (int k = 0; k < kDirections; ++k) {
                const LabelPoint u = Directions<kDirections>()[static_cast<std::size_t>(k)];
                const Extended ux = u.x, uy = u.y;
                // The box stands beyond `distance` in the direction u.
                const Extended cx = anchor.x + ux * (distance + width / 2);
                const Extended cy = anchor.y + uy * (distance + height / 2);
                PlacedLabel candidate;
                candidate.text = request.text;
                candidate.x = cx - width / 2;
                candidate.baseline = cy + height / 2 - font_.descent * size_;
                candidate.box = TextBox(request.text, candidate.x, candidate.baseline);
                const LabelBox padded = Grown(candidate.box, gap);
                candidate.leader = d >= kLeaderFrom;
                if (candidate.leader) {
                    candidate.to = Nearest(padded, anchor);
                    const Extended dx = candidate.to.x - anchor.x, dy = candidate.to.y - anchor.y;
                    const Extended length = Sqrt(dx * dx + dy * dy);
                    candidate.from = length > 0
                                         ? LabelPoint{anchor.x + dx / length * request.clearance,
                                                      anchor.y + dy / length * request.clearance}
                                         : anchor;
                }
                const bool free =
                    Free(padded) && (!candidate.leader || LeaderFree(candidate.from, candidate.to));
                // Only a free box beats a free one, and only by a lower cost;
                // the lines crossed are counted as far as that can still be.
                const Extended near = static_cast<Extended>(a) / 2 + Em(kDistances[d]) * 4;
                const Extended leaderCost = candidate.leader ? 2 : 0;
                const bool wins = bestCost < 0 || (free && !bestFree);
                if (!wins && (free != bestFree || near + leaderCost >= bestCost)) continue;
                const Extended enough = wins ? Extended{-1} : bestCost - near - leaderCost;
                const Extended cost = near + LinesCrossed(padded, enough) + leaderCost;
                if (bestCost < 0 || (free && !bestFree) || (free == bestFree && cost < bestCost)) {
                    best = candidate;
                    bestCost = cost;
                    bestFree = free;
                }
            }
        }
    }
    labels_.push_back(Grown(best.box, gap));
    // Later labels keep off this one's leader as off a part.
    if (best.leader) AvoidLine(best.from, best.to, true);
    return best;
}

}  // namespace zirkota
