// Four entry texts through the window-less run's GO and one frame on the
// pixel canvas.
//
// The input is split at newlines: the texts of Edit1, Edit2, Edit4 and Edit5,
// then optionally the number of the frame to draw (0..300, default 0).
// Properties:
//  - GO either refuses the entries, accepts them, or ends with a
//    FloatingPointError; nothing else escapes it;
//  - an accepted GO leaves a consistent geometry: train mode 1 or 2 matching
//    the sign of i, and finite radii, scale and step;
//  - EraseFrame and DrawFrame complete on the pixel canvas or end with a
//    FloatingPointError; AddressSanitizer catches any write outside the image;
//  - the frame drawn with the path cache is the same picture, with the same
//    scratch fields, as the frame traced afresh, also after the cache has held
//    another curve.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "AcceptedState.h"
#include "FuzzCheck.h"
#include "arithmetic/ExtendedMath.h"
#include "canvas/PixelCanvas.h"
#include "model/DrawingArea.h"
#include "model/EntryForm.h"
#include "model/FrameDrawing.h"
#include "model/MechanismState.h"
#include "run/HeadlessRun.h"

namespace {

using zirkota::EntryField;

class FuzzEntries final : public zirkota::EntryForm {
  public:
    std::string texts[4];
    int warnings = 0;
    std::string EntryText(EntryField field) const override {
        return texts[static_cast<int>(field)];
    }
    void SetDisplayText(zirkota::DisplayField, const std::string& text) override {
        ZIRKOTA_FUZZ_REQUIRE(!text.empty());
    }
    void ShowWarning(const std::string& text) override {
        ZIRKOTA_FUZZ_REQUIRE(!text.empty());
        ++warnings;
    }
};

struct Frame {
    bool completed = false;
    double tracerX = 0, tracerY = 0, pathAngle = 0;
};

// Draws one frame; a FloatingPointError ends it like any error ends a tick.
template <typename Draw>
Frame DrawOne(zirkota::MechanismState state, zirkota::PixelCanvas& canvas, Draw&& draw) {
    Frame frame;
    try {
        zirkota::EraseFrame(state, canvas);
        draw(state, canvas);
        frame = {true, state.tracerX, state.tracerY, state.pathAngle};
    } catch (const zirkota::FloatingPointError&) {
    }
    return frame;
}

bool SamePicture(const zirkota::PixelCanvas& a, const zirkota::PixelCanvas& b) {
    const std::size_t n =
        static_cast<std::size_t>(a.Width()) * static_cast<std::size_t>(a.Height());
    return std::memcmp(a.Pixels(), b.Pixels(), n * sizeof(std::uint32_t)) == 0;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() < 5) {
        const std::size_t newline = input.find('\n', from);
        parts.emplace_back(
            input.substr(from, newline == std::string_view::npos ? newline : newline - from));
        if (newline == std::string_view::npos) break;
        from = newline + 1;
    }
    if (parts.size() < 4) return 0;

    FuzzEntries entries;
    for (int k = 0; k < 4; ++k) entries.texts[k] = parts[static_cast<std::size_t>(k)];
    int frameNumber = 0;
    if (parts.size() == 5)
        for (const char c : parts[4]) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : static_cast<unsigned char>(c);
            frameNumber = (frameNumber * 10 + digit) % (zirkota::kFramesPerRun + 1);
        }

    zirkota::AcceptedState applied;
    try {
        applied = zirkota::ApplyEntryTexts(entries);
    } catch (const zirkota::FloatingPointError&) {
        return 0;  // the error box; no run starts
    }
    ZIRKOTA_FUZZ_REQUIRE(entries.warnings <= 3);
    if (!applied.accepted) return 0;
    zirkota::MechanismState state = applied.state;

    ZIRKOTA_FUZZ_REQUIRE(state.i != 0 && state.w > 0 && state.l1 != 0 && state.l2 != 0);
    ZIRKOTA_FUZZ_REQUIRE(state.trainMode ==
                         (state.i < 0 ? zirkota::kExternalPair : zirkota::kSunIdlerPlanet));
    ZIRKOTA_FUZZ_REQUIRE(std::isfinite(state.r1) && std::isfinite(state.r2));
    ZIRKOTA_FUZZ_REQUIRE(std::isfinite(state.scale) && std::isfinite(state.phiStep));

    // The angle of the chosen frame, reached as the ticks reach it.
    for (int k = 0; k < frameNumber; ++k)
        state.phi = zirkota::StoreDouble(static_cast<zirkota::Extended>(state.phi) + state.phiStep);

    zirkota::PixelCanvas plain;
    const Frame traced = DrawOne(state, plain, [](zirkota::MechanismState& s, zirkota::Canvas& c) {
        zirkota::DrawFrame(s, c);
    });

    // The cache first holds the default curve, then this one.
    zirkota::PathCache cache;
    zirkota::MechanismState defaults = zirkota::test_support::AcceptedState(3, 1, 80, 20);
    zirkota::PixelCanvas scratch;
    DrawOne(defaults, scratch, [&cache](zirkota::MechanismState& s, zirkota::Canvas& c) {
        zirkota::DrawFrame(s, c, cache);
    });

    zirkota::PixelCanvas cached;
    const Frame fromCache =
        DrawOne(state, cached, [&cache](zirkota::MechanismState& s, zirkota::Canvas& c) {
            zirkota::DrawFrame(s, c, cache);
        });
    ZIRKOTA_FUZZ_REQUIRE(traced.completed == fromCache.completed);
    if (traced.completed) {
        ZIRKOTA_FUZZ_REQUIRE(SamePicture(plain, cached));
        ZIRKOTA_FUZZ_REQUIRE(SameBits(traced.tracerX, fromCache.tracerX));
        ZIRKOTA_FUZZ_REQUIRE(SameBits(traced.tracerY, fromCache.tracerY));
        ZIRKOTA_FUZZ_REQUIRE(SameBits(traced.pathAngle, fromCache.pathAngle));
    }

    // Back to the default curve after this one: the cache must not hand out a
    // curve left half traced by a frame that ended in an error.
    zirkota::PixelCanvas defaultPlain;
    zirkota::PixelCanvas defaultCached;
    DrawOne(defaults, defaultPlain,
            [](zirkota::MechanismState& s, zirkota::Canvas& c) { zirkota::DrawFrame(s, c); });
    DrawOne(defaults, defaultCached, [&cache](zirkota::MechanismState& s, zirkota::Canvas& c) {
        zirkota::DrawFrame(s, c, cache);
    });
    ZIRKOTA_FUZZ_REQUIRE(SamePicture(defaultPlain, defaultCached));
    return 0;
}
