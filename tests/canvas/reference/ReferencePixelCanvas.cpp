#include "ReferencePixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

// How shapes become pixels.
//
// Lines. A line from P0 to P1 steps along its major axis (x when |dx| >= |dy|,
// otherwise y): step k = 0 .. n-1 with n = max(|dx|, |dy|) sets the pixel whose
// major coordinate is P0's plus k in the direction of P1, and whose minor
// coordinate is P0's plus floor((2 k m + n) / (2 n)) in the direction of P1,
// m = min(|dx|, |dy|): the minor offset k m / n rounded to nearest, a half
// rounding away from P0. The end point (k = n) is never set. Because every
// pixel is a closed formula of k, clipping only narrows the range of k: the
// visible part of a line is found by exact integer division (128-bit where the
// products pass 64 bits) and the pixels outside the image are never visited.
//
// Ellipses. The box runs from L = min(x1, x2) to R = max(x1, x2) and from
// T = min(y1, y2) to B = max(y1, y2); it covers columns L .. R-1 and rows
// T .. B-1, w = R - L and h = B - T of them. A pixel belongs to the figure when
// its centre lies in the ellipse inscribed in the box's edges (centre
// ((L+R)/2, (T+B)/2), radii w/2 and h/2), with two additions that make the
// figure reach all four sides of the box however thin it is: the middle row
// (two middle rows when h is even) spans the full width, and every row holds
// at least its middle pixel (two when w is even). The outline is every figure
// pixel with a left, right, upper or lower neighbour outside the figure; it is
// drawn with the pen, the remaining figure pixels are filled white. The test is
// exact: with X = 2x + 1 - (L + R) and Y = 2y + 1 - (T + B) a pixel is inside
// when X^2 h^2 <= w^2 (h^2 - Y^2), evaluated in 128-bit integers. The figure is
// symmetric in both axes, reversed corners give the same pixels, and only the
// visible rows are visited. Degenerate boxes: width or height 0 draws nothing;
// width or height 1 or 2 has no interior, so every covered pixel takes the pen
// colour.

namespace zirkota::reference {
namespace {

// 128-bit products for coordinates near the 32-bit limits (a GCC extension).
__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFFu;

// Smallest integer >= num / den, for num >= 0 and den > 0.
std::int64_t CeilDiv(i128 num, i128 den) {
    return static_cast<std::int64_t>((num + den - 1) / den);
}

// Sets the pixels of one line given in major/minor terms. The major
// coordinate is m0 + sm k, the minor n0 + sn f(k), f(k) = floor((2 k an + am) / (2 am)),
// for k in [0, am). mSize and nSize are the image's extents along the two axes.
void DrawLineSteps(std::uint32_t* pixels, std::int64_t m0, std::int64_t n0, std::int64_t am,
                   std::int64_t an, int sm, int sn, std::int64_t mSize, std::int64_t nSize,
                   std::ptrdiff_t mStride, std::ptrdiff_t nStride, std::uint32_t color) {
    // Steps whose major coordinate lies in the image.
    std::int64_t kLo = 0;
    std::int64_t kHi = am - 1;
    if (sm > 0) {
        kLo = std::max(kLo, -m0);
        kHi = std::min(kHi, mSize - 1 - m0);
    } else {
        kLo = std::max(kLo, m0 - (mSize - 1));
        kHi = std::min(kHi, m0);
    }
    if (kLo > kHi) return;

    // Steps whose minor offset f(k) lies in [lo, hi]; f is non-decreasing, 0 <= f <= an.
    const std::int64_t lo = sn > 0 ? -n0 : n0 - (nSize - 1);
    const std::int64_t hi = sn > 0 ? nSize - 1 - n0 : n0;
    if (hi < 0 || lo > an) return;
    if (lo > 0) {
        // f(k) >= lo  <=>  2 k an + am >= 2 am lo  <=>  k >= am (2 lo - 1) / (2 an).
        kLo =
            std::max(kLo, CeilDiv(static_cast<i128>(am) * (2 * lo - 1), 2 * static_cast<i128>(an)));
    }
    if (hi < an) {
        // f(k) <= hi  <=>  2 k an + am < 2 am (hi + 1)  <=>  k < am (2 hi + 1) / (2 an).
        kHi = std::min(
            kHi, CeilDiv(static_cast<i128>(am) * (2 * hi + 1), 2 * static_cast<i128>(an)) - 1);
    }
    if (kLo > kHi) return;

    // f and its remainder at the first visible step, then Bresenham's increments.
    const std::int64_t twiceAm = 2 * am;
    std::int64_t f = 0;
    std::int64_t rem = am;
    if (kLo > 0) {
        const i128 num = 2 * static_cast<i128>(kLo) * an + am;
        f = static_cast<std::int64_t>(num / twiceAm);
        rem = static_cast<std::int64_t>(num % twiceAm);
    }
    const std::int64_t m = m0 + sm * kLo;
    const std::int64_t n = n0 + sn * f;
    std::uint32_t* p = pixels + m * mStride + n * nStride;
    const std::ptrdiff_t majorStep = sm * mStride;
    const std::ptrdiff_t minorStep = sn * nStride;
    const std::int64_t twiceAn = 2 * an;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        *p = color;
        p += majorStep;
        rem += twiceAn;
        if (rem >= twiceAm) {
            rem -= twiceAm;
            p += minorStep;
        }
    }
}

// The ellipse's box in the doubled coordinates of the inside test.
struct EllipseBox {
    std::int64_t top;     // first row
    std::int64_t bottom;  // one past the last row
    std::int64_t sumX;    // L + R
    std::int64_t sumY;    // T + B
    std::uint64_t w;
    std::uint64_t h;

    // The largest |X| inside the figure in row y, or -1 when the row lies outside the box.
    std::int64_t HalfSpan(std::int64_t y) const {
        if (y < top || y >= bottom) return -1;
        const std::int64_t widest = static_cast<std::int64_t>(w) - 1;
        const std::int64_t narrowest = widest & 1;  // X has the parity of w - 1
        const std::int64_t yy = 2 * y + 1 - sumY;
        const std::uint64_t ay = static_cast<std::uint64_t>(yy < 0 ? -yy : yy);
        if (ay <= 1) return widest;
        const std::uint64_t d = h * h - ay * ay;  // h < 2^32, so h^2 fits
        const u128 limit = static_cast<u128>(w) * w * d;
        const u128 h2 = static_cast<u128>(h) * h;
        const auto inside = [&](std::int64_t x) {
            return static_cast<u128>(x) * static_cast<u128>(x) * h2 <= limit;
        };
        const long double estimate = static_cast<long double>(w) *
                                     std::sqrt(static_cast<long double>(d)) /
                                     static_cast<long double>(h);
        std::int64_t x = std::min(static_cast<std::int64_t>(estimate), widest);
        if (((x ^ widest) & 1) != 0) --x;
        while (x + 2 <= widest && inside(x + 2)) x += 2;
        while (x >= 0 && !inside(x)) x -= 2;
        return std::max(x, narrowest);
    }
};

}  // namespace

ReferencePixelCanvas::ReferencePixelCanvas(int width, int height)
    : width_(width), height_(height), pixels_() {
    if (width <= 0 || height <= 0) throw std::invalid_argument("canvas size must be positive");
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhitePixel);
}

std::uint32_t ReferencePixelCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel outside canvas");
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)] &
           0xFFFFFFu;
}

void ReferencePixelCanvas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), kWhitePixel);
    pen_ = kOpaque | Rgb(PenColor::Black);
    penX_ = 0;
    penY_ = 0;
}

void ReferencePixelCanvas::SetPenColor(PenColor color) {
    pen_ = kOpaque | Rgb(color);
}

void ReferencePixelCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void ReferencePixelCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const std::int64_t dx = static_cast<std::int64_t>(x) - penX_;
    const std::int64_t dy = static_cast<std::int64_t>(y) - penY_;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    if (adx >= ady) {
        if (adx > 0) {
            DrawLineSteps(pixels_.data(), penX_, penY_, adx, ady, sx, sy, width_, height_, 1,
                          width_, pen_);
        }
    } else {
        DrawLineSteps(pixels_.data(), penY_, penX_, ady, adx, sy, sx, height_, width_, width_, 1,
                      pen_);
    }
    penX_ = x;
    penY_ = y;
}

void ReferencePixelCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                   std::int32_t y2) {
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    const EllipseBox box{top,
                         bottom,
                         left + right,
                         top + bottom,
                         static_cast<std::uint64_t>(right - left),
                         static_cast<std::uint64_t>(bottom - top)};

    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom, height_) - 1;
    const std::int64_t firstCol = std::max<std::int64_t>(left, 0);
    const std::int64_t lastCol = std::min<std::int64_t>(right, width_) - 1;
    if (firstRow > lastRow || firstCol > lastCol) return;

    const std::uint32_t pen = pen_;
    const auto fill = [&](std::uint32_t* row, std::int64_t a, std::int64_t b, std::uint32_t color) {
        a = std::max(a, firstCol);
        b = std::min(b, lastCol);
        if (a <= b) std::fill(row + a, row + b + 1, color);
    };

    // In doubled terms column x sits at X = 2x + 1 - (L + R).
    const std::int64_t centre2 = box.sumX - 1;
    std::int64_t above = box.HalfSpan(firstRow - 1);
    std::int64_t here = box.HalfSpan(firstRow);
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const std::int64_t below = box.HalfSpan(y + 1);
        std::uint32_t* row = pixels_.data() + y * width_;
        const std::int64_t xl = (centre2 - here) / 2;
        const std::int64_t xr = (centre2 + here) / 2;
        const std::int64_t neighbour = std::min(above, below);
        if (neighbour < 0) {
            fill(row, xl, xr, pen);  // top or bottom row: all outline
        } else {
            // Pixels beyond the narrower neighbour row's span have an outside neighbour.
            const std::int64_t leftEnd = std::max(xl, (centre2 - neighbour) / 2 - 1);
            const std::int64_t rightStart = std::min(xr, (centre2 + neighbour) / 2 + 1);
            if (leftEnd + 1 >= rightStart) {
                fill(row, xl, xr, pen);
            } else {
                fill(row, xl, leftEnd, pen);
                fill(row, leftEnd + 1, rightStart - 1, kWhitePixel);
                fill(row, rightStart, xr, pen);
            }
        }
        above = here;
        here = below;
    }
}

}  // namespace zirkota::reference
