#pragma once

#include <cstdint>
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

// What a colour's arrows stand for, so that a legend can state their scale.
enum class ArrowKind : std::uint8_t { None, Velocity, Acceleration };

// A colour a construction draws with, as every front-end and figure shows it.
struct ConstructionColor {
    constexpr ConstructionColor(Ink ink, std::string_view penName, text::Id legendText,
                                bool isStill = false, ArrowKind arrowKind = ArrowKind::None)
        : pen(ink.pen),
          pattern(ink.pattern),
          name(penName),
          legend(legendText),
          still(isStill),
          arrow(arrowKind) {}
    constexpr Ink Drawn() const { return {pen, pattern}; }

    PenColor pen;
    LinePattern pattern;    // its lines' dashes, which the legends show too
    std::string_view name;  // the pen's name in a trace: "pen velocity"
    text::Id legend;        // what the colour stands for, in the legends
    // Whatever it draws is the same at every crank angle (it depends on the
    // entries alone), so a front-end keeps it on a still layer rather than
    // draw it again each frame. At most one colour of all is still.
    bool still = false;
    ArrowKind arrow = ArrowKind::None;
};

// A point of the picture that a construction names with a letter, in the
// order in which coinciding points share one label ("T = P" at a cusp).
enum class LetteredPoint : std::uint8_t { Tracer, Pole, Planet, Pivot, CurvatureCentre };

// The ink of the letters of the mechanism's own points (O, C, T) and of the
// legend's words: a dark sepia, apart from the frame's black and its grey
// antialiasing, and from the palette's darks.
inline constexpr PenColor kLetterInk = PenColor{0x4D3A26};

// A letter a construction puts on the picture while it is shown, in `ink`.
struct ConstructionLetter {
    LetteredPoint point;
    PenColor ink;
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
    // The points it names; where two constructions name one, it is named once.
    std::span<const ConstructionLetter> letters = {};
};

}  // namespace zirkota
