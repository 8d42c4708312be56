#include "canvas/ChangeTracker.h"

#include <algorithm>
#include <bit>

#include "canvas/PixelChunks.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Take finds what differs from the picture as it was at the previous call by
// comparing each chunk with a code of its pixels kept then, two bits a pixel,
// which is exact for the four colours a picture holds. Only chunks whose bit
// is set now or was set then can differ (any other chunk was white both
// times), so a frame compares a few thousand chunks and drawing itself does no
// extra work. The changed chunks become rectangles per band of rows: the
// columns touched in the band, in cells of 16, form runs, and runs whose gap
// is a single cell are joined.

namespace zirkota {

using namespace pixel_chunks;

namespace {

// A chunk's pixels in two bits each: bit k holds bit 0 (the lowest of blue)
// of pixel k, bit 16 + k its bit 16 (the lowest of red). White and the pen
// colours, which are all a picture holds, differ in these two bits, so equal
// codes mean equal pixels. Pixels past the end of a short chunk count as white.
constexpr std::uint32_t kWhiteCode = ~std::uint32_t{0};
static_assert(kChunk == 16, "a code holds 16 pixels");

inline std::uint32_t ChunkCode(const std::uint32_t* pixels, std::size_t count) {
#if defined(__SSE2__)
    if (count == kChunk) {
        // The two bits of four pixels at a time, moved to the sign bits.
        std::uint32_t blue = 0;
        std::uint32_t red = 0;
        for (unsigned q = 0; q < 4; ++q) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * q));
            blue |= static_cast<std::uint32_t>(
                        _mm_movemask_ps(_mm_castsi128_ps(_mm_slli_epi32(four, 31))))
                    << (4 * q);
            red |= static_cast<std::uint32_t>(
                       _mm_movemask_ps(_mm_castsi128_ps(_mm_slli_epi32(four, 15))))
                   << (4 * q);
        }
        return blue | (red << 16);
    }
#endif
    std::uint32_t code = kWhiteCode;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t both = (std::uint32_t{1} << k) | (std::uint32_t{1} << (16 + k));
        const std::uint32_t bits = ((pixels[k] & 1u) << k) | (((pixels[k] >> 16) & 1u) << (16 + k));
        code = (code & ~both) | bits;
    }
    return code;
}

}  // namespace

ChangeTracker::ChangeTracker(int width, int height)
    : width_(width),
      height_(height),
      size_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    takenCodes_.assign((size_ >> kChunkShift) + 1, kWhiteCode);
    takenBits_.assign((size_ >> kWordShift) + 1, 0);
    const std::size_t cells = (static_cast<std::size_t>(width) >> kCellShift) + 1;
    bandCells_.assign((cells >> 6) + 1, 0);
    const std::size_t bands = static_cast<std::size_t>((height + kChangeBand - 1) / kChangeBand);
    rects_.resize(bands * kRectsPerBand);
}

std::span<const PixelRect> ChangeTracker::Take(const std::uint32_t* pixels,
                                               std::span<const std::uint64_t> chunkBits,
                                               bool exactCodes) {
    BeginMarks();
    const std::size_t size = size_;
    for (std::size_t word = 0; word < chunkBits.size(); ++word) {
        std::uint64_t bits = chunkBits[word] | takenBits_[word];
        takenBits_[word] = chunkBits[word];
        while (bits != 0) {
            const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
            bits &= bits - 1;
            const std::size_t chunk = (word << 6) | bit;
            const std::size_t begin = chunk << kChunkShift;
            const std::size_t end = std::min(begin + kChunk, size);
            const std::uint32_t code = ChunkCode(pixels + begin, end - begin);
            if (code == takenCodes_[chunk] && exactCodes) continue;
            takenCodes_[chunk] = code;
            Mark(begin, end);
        }
    }
    return EndMarks();
}

void ChangeTracker::BeginMarks() {
    rectCount_ = 0;
    band_ = -1;
    rowStart_ = rowEnd_ = 0;
}

std::span<const PixelRect> ChangeTracker::EndMarks() {
    EndBand();
    return {rects_.data(), rectCount_};
}

void ChangeTracker::MarkRows(std::size_t begin, std::size_t end) {
    // Chunks are runs of the buffer: one may end one row and begin the next.
    const std::size_t width = static_cast<std::size_t>(width_);
    for (std::size_t at = begin; at < end;) {
        const std::size_t y = at / width;
        const std::size_t rowStart = y * width;
        const std::size_t rowEnd = std::min(end, rowStart + width);
        const int band = static_cast<int>(y) / kChangeBand;
        if (band != band_) {
            EndBand();
            band_ = band;
        }
        const std::size_t last = (rowEnd - 1 - rowStart) >> kCellShift;
        for (std::size_t cell = (at - rowStart) >> kCellShift; cell <= last; ++cell) {
            bandCells_[cell >> 6] |= std::uint64_t{1} << (cell & 63);
        }
        rowStart_ = rowStart;
        rowEnd_ = rowStart + width;
        at = rowEnd;
    }
}

void ChangeTracker::EndBand() {
    if (band_ < 0) return;
    const int top = band_ * kChangeBand;
    const int rows = std::min(kChangeBand, height_ - top);
    int runs = 0;
    std::int64_t first = -1;  // the open run's cells
    std::int64_t last = -1;
    const auto emit = [&] {
        const int x = static_cast<int>(first << kCellShift);
        const int right = std::min(static_cast<int>((last + 1) << kCellShift), width_);
        rects_[rectCount_++] = {x, top, right - x, rows};
        ++runs;
    };
    for (std::size_t word = 0; word < bandCells_.size(); ++word) {
        std::uint64_t bits = bandCells_[word];
        bandCells_[word] = 0;
        while (bits != 0) {
            const std::int64_t cell = static_cast<std::int64_t>(
                (word << 6) | static_cast<unsigned>(std::countr_zero(bits)));
            bits &= bits - 1;
            if (first < 0) {
                first = cell;
            } else if (cell > last + 2 && runs + 1 < kRectsPerBand) {
                emit();
                first = cell;
            }
            last = cell;
        }
    }
    if (first >= 0) emit();
    band_ = -1;
    rowStart_ = rowEnd_ = 0;
}

}  // namespace zirkota
