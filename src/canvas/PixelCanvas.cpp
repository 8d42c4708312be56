#include "canvas/PixelCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "canvas/PixelChunks.h"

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
//
// White over white. A frame begins with the white erase disc over the whole
// picture, yet only a few thousand of its pixels were coloured by the frame
// before. The buffer is cut into chunks of 16 consecutive pixels, and a bit per
// chunk records whether it may hold a colour other than white: every coloured
// pixel sets its chunk's bit, and a white fill clears the bit of each chunk it
// covers completely. A white fill writes only the chunks whose bit is set;
// the others are white already, so the pixels come out exactly as if every
// pixel had been written. The same bits let the layered picture
// (LayeredPicture.cpp) pass by the chunks that stayed white.

namespace zirkota {

using namespace pixel_chunks;

namespace {

// 128-bit products for coordinates near the 32-bit limits (a GCC extension).
__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Notes that the pixel at buffer index `at` may be coloured.
inline void MarkDirty(std::uint64_t* dirty, std::size_t at) {
    dirty[at >> kWordShift] |= std::uint64_t{1} << ((at >> kChunkShift) & 63);
}

// Smallest integer >= num / den, for num >= 0 and den > 0.
std::int64_t CeilDiv(i128 num, i128 den) {
    return static_cast<std::int64_t>((num + den - 1) / den);
}

// Sets the pixels of one line given in major/minor terms. The major
// coordinate is m0 + sm k, the minor n0 + sn f(k), f(k) = floor((2 k an + am) / (2 am)),
// for k in [0, am). mSize and nSize are the image's extents along the two axes.
void DrawLineSteps(std::uint32_t* pixels, std::uint64_t* dirty, std::int64_t m0, std::int64_t n0,
                   std::int64_t am, std::int64_t an, int sm, int sn, std::int64_t mSize,
                   std::int64_t nSize, std::ptrdiff_t mStride, std::ptrdiff_t nStride,
                   std::uint32_t color) {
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
    // An index rather than a pointer, so the step past the last pixel stays
    // harmless. The clipped span lies inside the image, so it fits an index
    // also where std::ptrdiff_t has 32 bits (WebAssembly).
    std::ptrdiff_t at = static_cast<std::ptrdiff_t>(m * mStride + n * nStride);
    const auto majorStep = static_cast<std::ptrdiff_t>(sm * mStride);
    const auto minorStep = static_cast<std::ptrdiff_t>(sn * nStride);
    const std::int64_t twiceAn = 2 * an;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        pixels[at] = color;
        MarkDirty(dirty, static_cast<std::size_t>(at));
        at += majorStep;
        rem += twiceAn;
        if (rem >= twiceAm) {
            rem -= twiceAm;
            at += minorStep;
        }
    }
}

// The ellipse's box in the doubled coordinates of the inside test.
struct EllipseBox {
    static constexpr std::uint64_t kSmall = std::uint64_t{1} << 16;

    std::int64_t top;     // first row
    std::int64_t bottom;  // one past the last row
    std::int64_t sumX;    // L + R
    std::int64_t sumY;    // T + B
    std::uint64_t w;
    std::uint64_t h;
    // w / h, for estimates only. Left at 0 until rows are worked out
    // (WithRatio): kept box sizes never need it, and where long double is a
    // software type (WebAssembly, ARM64) the division is dear.
    long double ratio = 0;

    EllipseBox& WithRatio() {
        if (ratio == 0) ratio = static_cast<long double>(w) / static_cast<long double>(h);
        return *this;
    }

    // The largest |X| inside the figure in row y, or -1 when the row lies outside the box.
    std::int64_t HalfSpan(std::int64_t y) const {
        if (y < top || y >= bottom) return -1;
        const std::int64_t widest = static_cast<std::int64_t>(w) - 1;
        const std::int64_t narrowest = widest & 1;  // X has the parity of w - 1
        const std::int64_t yy = 2 * y + 1 - sumY;
        const std::uint64_t ay = static_cast<std::uint64_t>(yy < 0 ? -yy : yy);
        if (ay <= 1) return widest;
        const std::uint64_t d = h * h - ay * ay;  // h < 2^32, so h^2 fits
        if (w < kSmall && h < kSmall) {
            // Boxes below 2^16 on a side: every product fits in 64 bits.
            return Widest<std::uint64_t, double>(d, widest, narrowest);
        }
        return Widest<u128, long double>(d, widest, narrowest);
    }

    // The largest |X| of the right parity with X^2 h^2 <= w^2 d: a square root
    // for the estimate, exact products to settle it.
    template <typename Int, typename Real>
    std::int64_t Widest(std::uint64_t d, std::int64_t widest, std::int64_t narrowest) const {
        const Int limit = static_cast<Int>(w) * w * d;
        const Int h2 = static_cast<Int>(h) * h;
        const auto inside = [&](std::int64_t x) {
            return static_cast<Int>(x) * static_cast<Int>(x) * h2 <= limit;
        };
        const Real estimate = static_cast<Real>(ratio) * std::sqrt(static_cast<Real>(d));
        std::int64_t x = std::min(static_cast<std::int64_t>(estimate), widest);
        if (((x ^ widest) & 1) != 0) --x;
        while (x + 2 <= widest && inside(x + 2)) x += 2;
        while (x >= 0 && !inside(x)) x -= 2;
        return std::max(x, narrowest);
    }
};

// A side of the picture, checked before anything is sized by it.
int PositiveSide(int side) {
    if (side <= 0) throw std::invalid_argument("canvas size must be positive");
    return side;
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : width_(PositiveSide(width)), height_(PositiveSide(height)), pixels_() {
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhitePixel);
    spans_.resize(static_cast<std::size_t>(height) + 2);
    dirty_.assign((pixels_.size() >> kWordShift) + 1, 0);
    spanTables_.assign(kSpanTables * kMaxTableRows, 0);
}

std::uint32_t PixelCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel outside canvas");
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)] &
           0xFFFFFFu;
}

void PixelCanvas::Clear() {
    // Only the chunks that may hold colour are written: a layer cleared on
    // every tick costs what was drawn on it, not the whole picture.
    FillWhite(0, pixels_.size());
    std::fill(dirty_.begin(), dirty_.end(), 0);
    pen_ = kOpaque | Rgb(PenColor::Black);
    penX_ = 0;
    penY_ = 0;
}

void PixelCanvas::Compose(const PixelCanvas& below, const PixelCanvas& above, PixelRect rect) {
    const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.width, width_);
    const int bottom = std::min(rect.y + rect.height, height_);
    if (left >= right || top >= bottom) return;
    const auto chunkBit = [](const std::vector<std::uint64_t>& bits, std::size_t at) {
        return (bits[at >> kWordShift] >> ((at >> kChunkShift) & 63) & 1) != 0;
    };
    const std::uint32_t* under = below.pixels_.data();
    const std::uint32_t* over = above.pixels_.data();
    std::uint32_t* shown = pixels_.data();
    for (int y = top; y < bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const std::size_t end = row + static_cast<std::size_t>(right);
        for (std::size_t at = row + static_cast<std::size_t>(left); at < end;) {
            // A piece within one chunk: copied from below where the layer's
            // chunk is all white, else pixel by pixel.
            const std::size_t pieceEnd = std::min(end, ((at >> kChunkShift) + 1) << kChunkShift);
            if (!chunkBit(above.dirty_, at)) {
                std::copy(under + at, under + pieceEnd, shown + at);
                if (chunkBit(below.dirty_, at)) MarkDirty(dirty_.data(), at);
            } else {
                for (std::size_t i = at; i < pieceEnd; ++i)
                    shown[i] = over[i] == kWhitePixel ? under[i] : over[i];
                MarkDirty(dirty_.data(), at);  // the layer's chunk holds colour
            }
            at = pieceEnd;
        }
    }
}

void PixelCanvas::SetPenColor(PenColor color) {
    pen_ = kOpaque | Rgb(color);
}

void PixelCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void PixelCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const std::int64_t dx = static_cast<std::int64_t>(x) - penX_;
    const std::int64_t dy = static_cast<std::int64_t>(y) - penY_;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    if (adx >= ady) {
        if (adx > 0) {
            DrawLineSteps(pixels_.data(), dirty_.data(), penX_, penY_, adx, ady, sx, sy, width_,
                          height_, 1, width_, pen_);
        }
    } else {
        DrawLineSteps(pixels_.data(), dirty_.data(), penY_, penX_, ady, adx, sy, sx, height_,
                      width_, width_, 1, pen_);
    }
    penX_ = x;
    penY_ = y;
}

void PixelCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    EllipseBox box{top,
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
    const auto fill = [&](std::size_t row, std::int64_t a, std::int64_t b, std::uint32_t color) {
        a = std::max(a, firstCol);
        b = std::min(b, lastCol);
        if (a <= b) {
            Fill(row + static_cast<std::size_t>(a), row + static_cast<std::size_t>(b) + 1, color);
        }
    };

    // Half-spans of the visible rows and the rows just above and below them;
    // a row and its mirror image about the centre share theirs.
    const std::int64_t base = firstRow - 1;
    const std::int64_t count = lastRow - firstRow + 3;
    // The kept half spans of this box size (row y - top of the box), worked
    // out now when the size is new; nothing for boxes too tall to keep.
    const auto keptSpans = [&]() -> const std::int64_t* {
        if (box.h > kMaxTableRows) return nullptr;
        for (std::size_t slot = 0; slot < kSpanTables; ++slot) {
            if (spanSizes_[slot].w == box.w && spanSizes_[slot].h == box.h) {
                return spanTables_.data() + slot * kMaxTableRows;
            }
        }
        const std::size_t slot = nextSpanTable_;
        nextSpanTable_ = (slot + 1) % kSpanTables;
        std::int64_t* const table = spanTables_.data() + slot * kMaxTableRows;
        const std::int64_t h = static_cast<std::int64_t>(box.h);
        const EllipseBox& sized = box.WithRatio();
        for (std::int64_t r = 0; r < h; ++r) {
            const std::int64_t mirror = h - 1 - r;  // rows mirrored about the centre agree
            table[r] = mirror < r ? table[mirror] : sized.HalfSpan(top + r);
        }
        spanSizes_[slot] = {box.w, box.h};
        return table;
    };
    std::int64_t* spans = spans_.data();
    if (const std::int64_t* rows = keptSpans()) {
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t y = base + i;
            spans[i] = y < top || y >= bottom ? -1 : rows[y - top];
        }
    } else {
        box.WithRatio();
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t y = base + i;
            const std::int64_t mirror = box.sumY - 1 - y;
            spans[i] = mirror >= base && mirror < y ? spans[mirror - base] : box.HalfSpan(y);
        }
    }

    // In doubled terms column x sits at X = 2x + 1 - (L + R).
    const std::int64_t centre2 = box.sumX - 1;
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const std::int64_t above = spans[y - base - 1];
        const std::int64_t here = spans[y - base];
        const std::int64_t below = spans[y - base + 1];
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const std::int64_t xl = (centre2 - here) / 2;
        const std::int64_t xr = (centre2 + here) / 2;
        const std::int64_t neighbour = std::min(above, below);
        if (outlineOnly_ && pen == kWhitePixel) {
            // nothing: a white outline on a layer is see-through
        } else if (neighbour < 0 || pen == kWhitePixel) {
            fill(row, xl, xr, pen);  // top or bottom row, or outline and interior both white
        } else {
            // Pixels beyond the narrower neighbour row's span have an outside neighbour.
            const std::int64_t leftEnd = std::max(xl, (centre2 - neighbour) / 2 - 1);
            const std::int64_t rightStart = std::min(xr, (centre2 + neighbour) / 2 + 1);
            if (leftEnd + 1 >= rightStart) {
                fill(row, xl, xr, pen);
            } else {
                fill(row, xl, leftEnd, pen);
                if (!outlineOnly_) fill(row, leftEnd + 1, rightStart - 1, kWhitePixel);
                fill(row, rightStart, xr, pen);
            }
        }
    }
}

void PixelCanvas::Fill(std::size_t begin, std::size_t end, std::uint32_t color) {
    if (color == kWhitePixel) {
        FillWhite(begin, end);
        return;
    }
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(begin),
              pixels_.begin() + static_cast<std::ptrdiff_t>(end), color);
    // Set the bits of chunks begin / 16 .. (end - 1) / 16.
    const std::size_t first = begin >> kChunkShift;
    const std::size_t last = (end - 1) >> kChunkShift;
    for (std::size_t word = first >> 6; word <= last >> 6; ++word) {
        std::uint64_t bits = ~std::uint64_t{0};
        if (word == first >> 6) bits &= ~std::uint64_t{0} << (first & 63);
        if (word == last >> 6) bits &= ~std::uint64_t{0} >> (63 - (last & 63));
        dirty_[word] |= bits;
    }
}

void PixelCanvas::FillWhite(std::size_t begin, std::size_t end) {
    std::uint32_t* const pixels = pixels_.data();
    const auto isDirty = [this](std::size_t chunk) {
        return (dirty_[chunk >> 6] >> (chunk & 63) & 1) != 0;
    };
    // The chunks the fill covers completely, [whole, wholeEnd); the parts of
    // chunks before and after them are written pixel by pixel and keep their
    // bits. Within one chunk the head is the whole fill and the tail empty.
    const std::size_t whole = (begin + kChunk - 1) >> kChunkShift;
    const std::size_t wholeEnd = end >> kChunkShift;
    const std::size_t headEnd = std::min(end, whole << kChunkShift);
    const std::size_t tailBegin = std::max(headEnd, wholeEnd << kChunkShift);
    if (begin < headEnd && isDirty(begin >> kChunkShift)) {
        std::fill(pixels + begin, pixels + headEnd, kWhitePixel);
    }
    if (tailBegin < end && isDirty(tailBegin >> kChunkShift)) {
        std::fill(pixels + tailBegin, pixels + end, kWhitePixel);
    }
    if (whole >= wholeEnd) return;
    // The whole chunks: a fixed count of stores for each coloured one, and
    // all of them are known white afterwards.
    const std::size_t last = wholeEnd - 1;
    for (std::size_t word = whole >> 6; word <= last >> 6; ++word) {
        std::uint64_t covered = ~std::uint64_t{0};
        if (word == whole >> 6) covered &= ~std::uint64_t{0} << (whole & 63);
        if (word == last >> 6) covered &= ~std::uint64_t{0} >> (63 - (last & 63));
        std::uint64_t bits = dirty_[word] & covered;
        dirty_[word] &= ~covered;
        while (bits != 0) {
            const std::size_t chunk = (word << 6) | static_cast<unsigned>(std::countr_zero(bits));
            bits &= bits - 1;
            std::uint32_t* const p = pixels + (chunk << kChunkShift);
            for (std::size_t k = 0; k < kChunk; ++k) p[k] = kWhitePixel;
        }
    }
}

}  // namespace zirkota
