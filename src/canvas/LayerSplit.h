#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "model/Canvas.h"

namespace zirkota {

// A layer's calls cut in two: those in one colour that stays put from frame to
// frame (the still layer, drawn again only when its calls change) and the
// rest (the moving layer). Shown over each other by the rule of ShowsMoving,
// the two give every pixel that the calls drawn in order onto one layer give,
// or the cut is refused.
struct LayerSplit {
    static constexpr std::size_t kMostUnder = 4;

    // The still colour's calls, each line led by a move to where it starts.
    std::vector<CanvasCall> still;
    // The pixels (0xFFRRGGBB) of the moving layer's colours drawn before the
    // still calls: they lie under them.
    std::uint32_t under[kMostUnder] = {};
    std::size_t underCount = 0;

    // Whether a moving pixel `moving` shows over a still pixel that is not white.
    bool ShowsMoving(std::uint32_t moving) const {
        for (std::size_t k = 0; k < underCount; ++k)
            if (under[k] == moving) return false;
        return true;
    }
};

// Cuts `calls` (made from a cleared layer, whose ellipses are outlines
// alone) at `stillColour` into `split`. False where the two layers could
// not show them exactly: the still calls are not one run, a colour drawn
// before them is drawn again after them, more than kMostUnder colours lie
// under them, or white (which clears a layer's pixel) is drawn after them.
bool SplitLayer(std::span<const CanvasCall> calls, PenColor stillColour, LayerSplit& split);

// Draws `calls` onto a cleared `canvas`, those in the `skipped` colour as pen
// moves alone.
void DrawLayerCalls(std::span<const CanvasCall> calls, Canvas& canvas,
                    std::optional<PenColor> skipped = std::nullopt);

}  // namespace zirkota
