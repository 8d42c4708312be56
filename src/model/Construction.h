#pragma once

#include <span>
#include <string_view>

#include "model/Canvas.h"
#include "model/ConstructionPen.h"
#include "model/FrameDrawing.h"
#include "model/Kinematics.h"
#include "model/MechanismState.h"
#include "model/Palette.h"
#include "model/ViewOverlay.h"
#include "text/Texts.h"

namespace zirkota {

// A colour a construction draws with, as every front-end and figure shows it.
struct ConstructionColor {
    constexpr ConstructionColor(Ink ink, std::string_view penName, text::Id legendText,
                                bool isStill = false)
        : pen(ink.pen), pattern(ink.pattern), name(penName), legend(legendText), still(isStill) {}
    constexpr Ink Drawn() const { return {pen, pattern}; }

    PenColor pen;
    LinePattern pattern;    // its lines' dashes, which the legends show too
    std::string_view name;  // the pen's name in a trace: "pen velocity"
    text::Id legend;        // what the colour stands for, in the legends
    // Whatever it draws is the same at every crank angle (it depends on the
    // entries alone), so a front-end keeps it on a still layer rather than
    // draw it again each frame. At most one colour of all is still.
    bool still = false;
};

// What every construction's drawing starts from: the frame's state and crank
// angle, the tracer's kinematics there, and the tracer and the planet centre
// exactly where the frame draws them, in its pixels from the pivot.
struct ConstructionFrame {
    const MechanismState& state;
    double phi;
    const PointKinematics& point;
    Extended scale;  // pixels a length unit
    Spot planet, tracer;
    PathCache* paths = nullptr;  // the frames' path pixels, when the caller keeps them
};

// One construction over the moving train: everything the window, the page,
// the renderer and the figures know of it.
struct Construction {
    ViewOption option;
    std::string_view key;       // in --show, the page's address and the saved choice
    text::Id menuText;          // the Show entry; '&' marks the access key
    std::string_view shortcut;  // in the portable form "Ctrl+Alt+V"
    std::span<const ConstructionColor> colors;  // in the legend's order
    // Draws it onto the layer over the frame, lines and outlines only, each
    // part in its colour; leaves out what the mechanism leaves undefined.
    void (*draw)(const ConstructionFrame& frame, ConstructionPen& pen);
};

}  // namespace zirkota
