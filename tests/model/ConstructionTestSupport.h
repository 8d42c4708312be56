#pragma once

#include <vector>

#include "canvas/RecordingCanvas.h"
#include "model/Constructions.h"
#include "model/ViewOverlay.h"

namespace zirkota::test_support {

inline ViewOptions Only(ViewOption option) {
    ViewOptions options;
    options.Set(option, true);
    return options;
}

// The calls of one construction alone at crank angle `phi`, without the
// letters and legend written over it.
inline RecordingCanvas DrawnAlone(const MechanismState& state, double phi, ViewOption option) {
    RecordingCanvas canvas;
    DrawConstructions(state, phi, Only(option), canvas);
    return canvas;
}

// The pens the calls take, in order.
inline std::vector<PenColor> Pens(const RecordingCanvas& canvas) {
    std::vector<PenColor> pens;
    for (const CanvasCall& call : canvas.Calls())
        if (call.kind == CanvasCall::Kind::Pen) pens.push_back(call.color);
    return pens;
}

}  // namespace zirkota::test_support
