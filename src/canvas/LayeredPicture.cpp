#include "canvas/LayeredPicture.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "canvas/PixelChunks.h"
#include "model/Constructions.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How the shown picture follows its layers. It is composed again only where
// a chunk's bit is set, now or at the last compose, in the picture, in the
// moving layer when that was drawn again, or in the still layer when that
// was: every other chunk was white in all three both times, or the same.
// Each such chunk is composed aside and compared with the shown one, all 16
// pixels exactly, so a construction drawn again in the same place costs a
// comparison, and only chunks that really differ are written and reported.
// The still layer (the fixed centrode) is drawn once for as long as its
// calls stay the same, and its chunks cost nothing while nothing else
// changes there.

namespace zirkota {

using namespace pixel_chunks;

namespace {

// A white chunk, for chunks white in every picture.
constexpr std::uint32_t kWhiteChunk[kChunk] = {kWhitePixel, kWhitePixel, kWhitePixel, kWhitePixel,
                                               kWhitePixel, kWhitePixel, kWhitePixel, kWhitePixel,
                                               kWhitePixel, kWhitePixel, kWhitePixel, kWhitePixel,
                                               kWhitePixel, kWhitePixel, kWhitePixel, kWhitePixel};

// Whether `next` (`count` pixels) differs from `shown`, which then takes it.
bool Take(std::uint32_t* shown, const std::uint32_t* next, std::size_t count) {
    std::uint32_t differ = 0;
    for (std::size_t k = 0; k < count; ++k) differ |= next[k] ^ shown[k];
    if (differ == 0) return false;
    std::copy(next, next + count, shown);
    return true;
}

#if defined(__SSE2__)
// Whether the 16 pixels of `next` differ from `shown`, which then takes them.
inline bool TakeChunk(std::uint32_t* shown, const __m128i (&next)[4]) {
    __m128i differ = _mm_setzero_si128();
    for (unsigned q = 0; q < 4; ++q) {
        const __m128i was = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shown) + q);
        differ = _mm_or_si128(differ, _mm_xor_si128(next[q], was));
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(differ, _mm_setzero_si128())) == 0xFFFF) return false;
    for (unsigned q = 0; q < 4; ++q)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(shown) + q, next[q]);
    return true;
}
#endif

// Composes one chunk of `count` pixels (16 but at the end of the buffer) of
// `over` shown above `under` into `shown`, and says whether any pixel changed.
// With `over` null the chunk is `under` itself (where all but one picture are
// white, that one is what shows), and only that is read.
bool ComposeTwo(std::uint32_t* shown, const std::uint32_t* under, const std::uint32_t* over,
                std::size_t count) {
#if defined(__SSE2__)
    if (count == kChunk) {
        // Four pixels at a time: the layer's pixel where it is not white.
        const __m128i white = _mm_set1_epi32(-1);
        __m128i next[4];
        for (unsigned q = 0; q < 4; ++q) {
            const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under) + q);
            if (over == nullptr) {
                next[q] = below;
            } else {
                const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(over) + q);
                const __m128i clear = _mm_cmpeq_epi32(above, white);
                next[q] = _mm_or_si128(_mm_and_si128(clear, below), _mm_andnot_si128(clear, above));
            }
        }
        return TakeChunk(shown, next);
    }
#endif
    std::uint32_t next[kChunk];
    for (std::size_t k = 0; k < count; ++k)
        next[k] = over == nullptr || over[k] == kWhitePixel ? under[k] : over[k];
    return Take(shown, next, count);
}

}  // namespace

LayeredPicture::LayeredPicture(int width, int height)
    : picture_(width, height),
      moving_(width, height),
      still_(width, height),
      shown_(width, height),
      composedBits_(3 * shown_.dirty_.size(), 0),
      changes_(width, height) {
    moving_.SetOutlineOnly(true);
    still_.SetOutlineOnly(true);
}

void LayeredPicture::Clear() {
    picture_.Clear();
    calls_.Clear();
}

void LayeredPicture::DrawLayers() {
    const std::vector<CanvasCall>& calls = calls_.Calls();
    if (calls == drawn_) return;
    drawn_.assign(calls.begin(), calls.end());
    moving_.Clear();
    movingChanged_ = true;
    const std::optional<PenColor> stillColor = StillConstructionColor();
    if (stillColor && SplitLayer(drawn_, *stillColor, next_)) {
        if (next_.still != split_.still) {
            still_.Clear();
            DrawLayerCalls(next_.still, still_);
            stillChanged_ = true;
        }
        std::swap(split_, next_);
        DrawLayerCalls(drawn_, moving_, *stillColor);
        return;
    }
    // Calls the two layers cannot show: all of them on the moving layer.
    if (!split_.still.empty()) {
        still_.Clear();
        stillChanged_ = true;
    }
    split_.still.clear();
    split_.underCount = 0;
    DrawLayerCalls(drawn_, moving_);
}

std::span<const PixelRect> LayeredPicture::TakeChanges() {
    DrawLayers();
    const std::size_t size = shown_.pixels_.size();
    changes_.BeginMarks();
    for (std::size_t word = 0; word < shown_.dirty_.size(); ++word) {
        std::uint64_t* const composed = composedBits_.data() + 3 * word;
        const std::uint64_t picture = picture_.dirty_[word];
        const std::uint64_t moving = moving_.dirty_[word];
        const std::uint64_t still = still_.dirty_[word];
        std::uint64_t bits = picture | composed[0];
        if (movingChanged_) bits |= moving | composed[1];
        if (stillChanged_) bits |= still | composed[2];
        composed[0] = picture;
        composed[1] = moving;
        composed[2] = still;
        shown_.dirty_[word] = picture | moving | still;
        while (bits != 0) {
            const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
            bits &= bits - 1;
            const std::size_t begin = ((word << 6) | bit) << kChunkShift;
            const std::size_t count = std::min(kChunk, size - begin);
            const bool onPicture = (picture >> bit & 1) != 0;
            const bool onMoving = (moving >> bit & 1) != 0;
            const bool onStill = (still >> bit & 1) != 0;
            bool changed;
            if (onMoving && onStill) {
                changed = ComposeThree(begin, count, onPicture);
            } else {
                // One layer at most holds colour here; where all but one
                // picture are white, that one is what shows.
                const std::uint32_t* layer = onMoving  ? moving_.pixels_.data() + begin
                                             : onStill ? still_.pixels_.data() + begin
                                                       : nullptr;
                const std::uint32_t* base = picture_.pixels_.data() + begin;
                if (!onPicture) {
                    base = layer != nullptr ? layer : kWhiteChunk;
                    layer = nullptr;
                }
                changed = ComposeTwo(shown_.pixels_.data() + begin, base, layer, count);
            }
            if (changed) changes_.Mark(begin, begin + count);
        }
    }
    movingChanged_ = false;
    stillChanged_ = false;
    return changes_.EndMarks();
}

bool LayeredPicture::ComposeThree(std::size_t begin, std::size_t count, bool onPicture) {
    // The moving layer shows but for its colours drawn before the still
    // layer's, where that is not white.
    const std::uint32_t* const moving = moving_.pixels_.data() + begin;
    const std::uint32_t* const still = still_.pixels_.data() + begin;
    const std::uint32_t* const under = onPicture ? picture_.pixels_.data() + begin : kWhiteChunk;
#if defined(__SSE2__)
    if (count == kChunk) {
        // Four pixels at a time, by the same rule as below, without a branch
        // per pixel.
        const __m128i white = _mm_set1_epi32(-1);
        __m128i next[4];
        for (unsigned q = 0; q < 4; ++q) {
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(moving) + q);
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(still) + q);
            const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under) + q);
            const __m128i movingClear = _mm_cmpeq_epi32(m, white);
            const __m128i stillClear = _mm_cmpeq_epi32(s, white);
            __m128i hidden = _mm_setzero_si128();
            for (std::size_t k = 0; k < split_.underCount; ++k) {
                const __m128i colour = _mm_set1_epi32(static_cast<int>(split_.under[k]));
                hidden = _mm_or_si128(hidden, _mm_cmpeq_epi32(m, colour));
            }
            const __m128i showsMoving = _mm_andnot_si128(
                movingClear, _mm_or_si128(stillClear, _mm_xor_si128(hidden, white)));
            const __m128i stillOrUnder =
                _mm_or_si128(_mm_and_si128(stillClear, u), _mm_andnot_si128(stillClear, s));
            next[q] = _mm_or_si128(_mm_and_si128(showsMoving, m),
                                   _mm_andnot_si128(showsMoving, stillOrUnder));
        }
        return TakeChunk(shown_.pixels_.data() + begin, next);
    }
#endif
    std::uint32_t next[kChunk];
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t m = moving[k], s = still[k];
        next[k] = m != kWhitePixel && (s == kWhitePixel || split_.ShowsMoving(m)) ? m
                  : s != kWhitePixel                                              ? s
                                                                                  : under[k];
    }
    return Take(shown_.pixels_.data() + begin, next, count);
}

}  // namespace zirkota
