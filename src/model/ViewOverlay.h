#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Canvas.h"
#include "model/MechanismState.h"

namespace zirkota {

// The constructions a user can show over the moving train.
enum class ViewOption : std::uint8_t {
    Velocity,   // velocity and acceleration arrows at the tracer and the planet centre
    Pole,       // the instant centre P, the normal from P through the tracer, both centrodes
    Curvature,  // the osculating circle, its centre and the inflection circle
};
inline constexpr std::array<ViewOption, 3> kAllViewOptions{ViewOption::Velocity, ViewOption::Pole,
                                                           ViewOption::Curvature};

// A set of view options; empty shows the classic picture alone.
class ViewOptions {
  public:
    constexpr ViewOptions() = default;
    constexpr bool Has(ViewOption option) const { return (bits_ & Bit(option)) != 0; }
    constexpr void Set(ViewOption option, bool on) {
        bits_ = on ? bits_ | Bit(option) : bits_ & ~Bit(option);
    }
    constexpr bool Any() const { return bits_ != 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    static constexpr ViewOptions FromBits(std::uint32_t bits) {
        ViewOptions options;
        options.bits_ = bits & ((1u << kAllViewOptions.size()) - 1);
        return options;
    }
    friend constexpr bool operator==(ViewOptions, ViewOptions) = default;

  private:
    static constexpr std::uint32_t Bit(ViewOption option) {
        return 1u << static_cast<unsigned>(option);
    }
    std::uint32_t bits_ = 0;
};

// What each colour of the overlay stands for, for the front-ends' legends.
struct LegendEntry {
    ViewOption option;
    PenColor color;
    std::string_view text;
};
inline constexpr std::array<LegendEntry, 6> kOverlayLegend{{
    {ViewOption::Velocity, PenColor::Velocity, "velocity"},
    {ViewOption::Velocity, PenColor::Acceleration, "acceleration"},
    {ViewOption::Pole, PenColor::Pole, "instant centre P, normal PT, moving centrode"},
    {ViewOption::Pole, PenColor::FixedCentrode, "fixed centrode"},
    {ViewOption::Curvature, PenColor::Curvature, "osculating circle and its centre"},
    {ViewOption::Curvature, PenColor::InflectionCircle, "inflection circle"},
}};

// The colour of the one construction that depends on the entries alone and
// not on the crank angle (the fixed centrode): a front-end may keep it from
// frame to frame rather than draw it again.
inline constexpr PenColor kStillOverlayColor = PenColor::FixedCentrode;

// The velocity and acceleration arrows are drawn to one scale each, stated
// here so a legend can say it: the path's greatest speed (|l1| + |m·l2|, per
// radian of the crank) and greatest acceleration (|l1| + m²·|l2|) both come
// out as long as this fraction of the path's outer radius.
inline constexpr double kArrowFractionOfReach = 0.5;

// Draws the chosen constructions for the train at crank angle `phi` onto
// `canvas`, in the frame's pixels (the pivot at centerX, centerY; `scale`
// pixels a length unit), each in its colour of kOverlayLegend, lines and
// outlines only: drawn onto a layer whose ellipses are outlines alone. Where the mechanism leaves a
// value undefined (the instant centre of a translation, the curvature at a cusp) that part is not
// drawn; circles too large to show as more than a straight line are left out. Throws
// FloatingPointError when a value overflows a double.
void DrawViewOverlay(const MechanismState& state, double phi, ViewOptions options, Canvas& canvas);

// Where the overlay draws: a layer over the picture, cleared before each
// overlay is drawn, white being see-through.
class OverlaySurface {
  public:
    virtual ~OverlaySurface() = default;
    virtual void ClearOverlay() = 0;
    virtual Canvas& OverlayCanvas() = 0;
};

}  // namespace zirkota
