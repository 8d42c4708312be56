#include "canvas/SmoothRaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zirkota {

namespace {

std::uint32_t InOrder(std::uint32_t rgb, SmoothTarget::Order order) {
    if (order == SmoothTarget::Order::ArgbWords) return 0xFF000000u | rgb;
    return 0xFF000000u | (rgb & 0x00FF00u) | ((rgb & 0xFF) << 16) | ((rgb >> 16) & 0xFF);
}

// `ink` (0 to 255) of `colour` over `pixel`, each byte on its own.
std::uint32_t Over(std::uint32_t pixel, std::uint32_t colour, unsigned ink) {
    std::uint32_t mixed = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        const unsigned p = (pixel >> shift) & 0xFF, c = (colour >> shift) & 0xFF;
        const unsigned sum = p * (255 - ink) + c * ink + 128;
        mixed |= ((sum + (sum >> 8)) >> 8) << shift;
    }
    return mixed;
}

// The first and one past the last index whose pixel centre (index + 0.5)
// lies within [low, high], held to [first, end).
void Centres(double low, double high, int first, int end, int& from, int& to) {
    const double lo = std::clamp(std::ceil(low - 0.5), double(first), double(end));
    const double hi = std::clamp(std::floor(high - 0.5) + 1, double(first), double(end));
    from = static_cast<int>(lo);
    to = static_cast<int>(hi);
}

// How much of the target pixel [cell, cell + 1] the span [low, high] covers.
double Overlap(int cell, double low, double high) {
    return std::max(0.0, std::min(high, cell + 1.0) - std::max(low, double(cell)));
}

}  // namespace

// Lines in a run of one colour from which their ink is kept.
constexpr std::size_t kKeptLines = 64;

void SmoothRaster::InkArea::Touch(int fromX, int toX, int y) {
    left = std::min(left, fromX);
    right = std::max(right, toX);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
}

void SmoothRaster::InkArea::Untouch() {
    left = top = std::numeric_limits<int>::max();
    right = bottom = -1;
}

void SmoothRaster::Begin(const SmoothTarget& target, const SmoothPlacement& placement,
                         bool fillEllipses) {
    target_ = target;
    placement_ = placement;
    placement_.clipLeft = std::max(placement.clipLeft, 0);
    placement_.clipTop = std::max(placement.clipTop, 0);
    placement_.clipRight = std::min(placement.clipRight, target.width);
    placement_.clipBottom = std::min(placement.clipBottom, target.height);
    if (placement.screenWidth <= 0 || placement.screenHeight <= 0) {
        placement_.screenWidth = target.width;
        placement_.screenHeight = target.height;
    }
    fillEllipses_ = fillEllipses;
    colour_ = InOrder(Rgb(PenColor::Black), target.order);
    const auto size =
        static_cast<std::size_t>(target.width) * static_cast<std::size_t>(target.height);
    if (ink_.size() < size) ink_.assign(size, 0);
    area_ = InkArea{ink_.data(),        target.width,         placement_.clipLeft,
                    placement_.clipTop, placement_.clipRight, placement_.clipBottom};
    area_.Untouch();
    run_.clear();
}

OutlinePoint SmoothRaster::OnTarget(OutlinePoint canvas) const {
    return {placement_.left + placement_.scale * canvas.x,
            placement_.top + placement_.scale * canvas.y};
}

void SmoothRaster::Finish() {
    DrawRun();
    for (int y = area_.top; y <= area_.bottom; ++y) {
        std::uint8_t* ink = ink_.data() + static_cast<std::size_t>(y) * target_.width;
        std::uint32_t* row = target_.pixels + y * target_.stride;
        for (int x = area_.left; x <= area_.right; ++x) {
            if (ink[x] == 0) continue;
            row[x] = ink[x] == 255 ? colour_ : Over(row[x], colour_, ink[x]);
            ink[x] = 0;
        }
    }
    area_.Untouch();
}

void SmoothRaster::DrawRun() {
    if (run_.empty()) return;
    const OutlinePoint origin{double(placement_.originX), double(placement_.originY)};
    if (run_.size() < 2 * kKeptLines) {
        for (std::size_t k = 0; k + 1 < run_.size(); k += 2)
            Stroke(area_, {run_[k].x - origin.x, run_[k].y - origin.y},
                   {run_[k + 1].x - origin.x, run_[k + 1].y - origin.y});
        run_.clear();
        return;
    }
    const int width = placement_.screenWidth, height = placement_.screenHeight;
    if (kept_.lines != run_ || kept_.lineWidth != placement_.lineWidth || kept_.width != width ||
        kept_.height != height) {
        const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (kept_.ink.size() < size) kept_.ink.resize(size);
        std::fill_n(kept_.ink.begin(), size, std::uint8_t{0});
        kept_.area = InkArea{kept_.ink.data(), width, 0, 0, width, height};
        kept_.area.Untouch();
        for (std::size_t k = 0; k + 1 < run_.size(); k += 2)
            Stroke(kept_.area, run_[k], run_[k + 1]);
        kept_.lines.swap(run_);
        kept_.lineWidth = placement_.lineWidth;
        kept_.width = width;
        kept_.height = height;
    }
    run_.clear();
    // The kept ink, laid where the clip takes it.
    const int top = std::max(kept_.area.top - placement_.originY, placement_.clipTop);
    const int bottom = std::min(kept_.area.bottom - placement_.originY, placement_.clipBottom - 1);
    const int left = std::max(kept_.area.left - placement_.originX, placement_.clipLeft);
    const int right = std::min(kept_.area.right - placement_.originX, placement_.clipRight - 1);
    for (int y = top; y <= bottom; ++y) {
        const std::uint8_t* ink = kept_.ink.data() +
                                  static_cast<std::size_t>(y + placement_.originY) * width +
                                  placement_.originX;
        std::uint32_t* row = target_.pixels + y * target_.stride;
        for (int x = left; x <= right; ++x) {
            if (ink[x] == 0) continue;
            row[x] = ink[x] == 255 ? colour_ : Over(row[x], colour_, ink[x]);
        }
    }
}

void SmoothRaster::SetPenColor(PenColor color) {
    Finish();
    colour_ = InOrder(Rgb(color), target_.order);
}

void SmoothRaster::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Finish();
    const std::int32_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int32_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (right <= left || bottom <= top) return;
    EllipseOutline(x1, y1, x2, y2, outline_);
    // Too thin for an inside: every covered pixel takes the pen's colour.
    if (outline_.empty()) {
        const OutlinePoint from = OnTarget({double(left), double(top)});
        const OutlinePoint to = OnTarget({double(right), double(bottom)});
        Cover(from.x, from.y, to.x, to.y);
        return Finish();
    }
    for (OutlinePoint& point : outline_) point = OnTarget(point);
    if (fillEllipses_) FillInside();
    for (std::size_t k = 0; k < outline_.size(); ++k)
        Stroke(area_, outline_[k], outline_[(k + 1) % outline_.size()]);
    Finish();
}

void SmoothRaster::MoveTo(std::int32_t x, std::int32_t y) {
    atX_ = x;
    atY_ = y;
    at_ = {double(x), double(y)};
}

void SmoothRaster::LineTo(std::int32_t x, std::int32_t y) {
    if (x == atX_ && y == atY_) return;
    Line(at_, {double(x), double(y)});
    MoveTo(x, y);
}

void SmoothRaster::MoveToExact(std::int32_t x, std::int32_t y, ExactPoint exact) {
    MoveTo(x, y);
    if (std::isfinite(exact.x) && std::isfinite(exact.y)) at_ = {exact.x, exact.y};
}

// A curve given by its unrounded points runs on through points that round
// to the same pixel, so it is drawn whenever the point moves.
void SmoothRaster::LineToExact(std::int32_t x, std::int32_t y, ExactPoint exact) {
    if (!std::isfinite(exact.x) || !std::isfinite(exact.y)) return LineTo(x, y);
    const OutlinePoint to{exact.x, exact.y};
    if (to.x != at_.x || to.y != at_.y) Line(at_, to);
    atX_ = x;
    atY_ = y;
    at_ = to;
}

void SmoothRaster::Line(OutlinePoint from, OutlinePoint to) {
    const std::optional<OutlineSegment> shown = LineWithinReach(from.x, from.y, to.x, to.y);
    if (!shown) return;
    const OutlinePoint a = OnTarget(shown->from), b = OnTarget(shown->to);
    run_.push_back({a.x + placement_.originX, a.y + placement_.originY});
    run_.push_back({b.x + placement_.originX, b.y + placement_.originY});
}

// Along each row the pixel centre's distance across the line and along it
// change by the same amounts from one pixel to the next; only beyond the
// line's ends is the distance to an end worked out.
void SmoothRaster::Stroke(InkArea& area, OutlinePoint a, OutlinePoint b) const {
    const double reach = placement_.lineWidth / 2 + 0.5;  // where the ink ends
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
    int firstRow = 0, endRow = 0;
    Centres(std::min(a.y, b.y) - reach, std::max(a.y, b.y) + reach, area.clipTop, area.clipBottom,
            firstRow, endRow);
    for (int y = firstRow; y < endRow; ++y) {
        const double py = y + 0.5;
        double low = std::min(a.x, b.x) - reach, high = std::max(a.x, b.x) + reach;
        // Within `reach` of the whole line: a band across the row.
        if (uy != 0) {
            const double middle = a.x + (py - a.y) * ux / uy, half = reach / std::fabs(uy);
            low = std::max(low, middle - half);
            high = std::min(high, middle + half);
        }
        int from = 0, to = 0;
        Centres(low, high, area.clipLeft, area.clipRight, from, to);
        if (from >= to) continue;
        std::uint8_t* const ink = area.ink + static_cast<std::size_t>(y) * area.width;
        const double vy = py - a.y;
        double along = (from + 0.5 - a.x) * ux + vy * uy;
        double across = (from + 0.5 - a.x) * uy - vy * ux;
        for (int x = from; x < to; ++x, along += ux, across += uy) {
            const double distance = along < 0        ? std::hypot(x + 0.5 - a.x, vy)
                                    : along > length ? std::hypot(x + 0.5 - b.x, py - b.y)
                                                     : std::fabs(across);
            const double cover = reach - distance;
            if (cover <= 0) continue;
            const auto value = static_cast<std::uint8_t>(cover >= 1 ? 255 : cover * 255 + 0.5);
            ink[x] = std::max(ink[x], value);
        }
        area.Touch(from, to - 1, y);
    }
}

void SmoothRaster::FillInside() {
    crossings_.clear();
    for (std::size_t k = 0; k < outline_.size(); ++k) {
        const OutlinePoint p = outline_[k], q = outline_[(k + 1) % outline_.size()];
        if (p.y == q.y) continue;
        // The rows whose centres lie in [lower end, upper end).
        int first = 0, end = 0;
        Centres(std::min(p.y, q.y), std::max(p.y, q.y), placement_.clipTop, placement_.clipBottom,
                first, end);
        for (int y = first; y < end; ++y) {
            const double py = y + 0.5;
            if (py >= std::max(p.y, q.y)) continue;
            crossings_.push_back({y, p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y)});
        }
    }
    std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& l, const Crossing& r) {
        return l.row != r.row ? l.row < r.row : l.x < r.x;
    });
    const std::uint32_t white = InOrder(Rgb(PenColor::White), target_.order);
    for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
        const Crossing& in = crossings_[k];
        const Crossing& out = crossings_[k + 1];
        if (in.row != out.row) {  // a row with an odd count: skip its last
            --k;
            continue;
        }
        int from = 0, to = 0;
        Centres(in.x, out.x, placement_.clipLeft, placement_.clipRight, from, to);
        std::fill(target_.pixels + in.row * target_.stride + from,
                  target_.pixels + in.row * target_.stride + std::max(from, to), white);
    }
}

void SmoothRaster::Cover(double left, double top, double right, double bottom) {
    int firstRow = 0, endRow = 0, firstColumn = 0, endColumn = 0;
    Centres(top - 0.5, bottom + 0.5, placement_.clipTop, placement_.clipBottom, firstRow, endRow);
    Centres(left - 0.5, right + 0.5, placement_.clipLeft, placement_.clipRight, firstColumn,
            endColumn);
    for (int y = firstRow; y < endRow; ++y) {
        const double rows = Overlap(y, top, bottom);
        for (int x = firstColumn; x < endColumn; ++x) {
            const double ink = rows * Overlap(x, left, right);
            if (ink <= 0) continue;
            std::uint8_t& at = ink_[static_cast<std::size_t>(y) * target_.width + x];
            at = std::max(at, static_cast<std::uint8_t>(std::min(1.0, ink) * 255 + 0.5));
            area_.Touch(x, x, y);
        }
    }
}

}  // namespace zirkota
