#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Canvas.h"
#include "model/FrameDrawing.h"
#include "model/MechanismState.h"

namespace zirkota {

// The constructions a user can show over the moving train, one value each
// in the registry's drawing order (model/Constructions.def); what each is
// and draws is its unit's (model/Constructions.h).
enum class ViewOption : std::uint8_t {
#define ZIRKOTA_CONSTRUCTION(name) name,
#include "model/Constructions.def"
#undef ZIRKOTA_CONSTRUCTION
};
inline constexpr std::size_t kConstructionCount = 0
#define ZIRKOTA_CONSTRUCTION(name) +1
#include "model/Constructions.def"
#undef ZIRKOTA_CONSTRUCTION
    ;
inline constexpr std::array<ViewOption, kConstructionCount> kAllViewOptions{
#define ZIRKOTA_CONSTRUCTION(name) ViewOption::name,
#include "model/Constructions.def"
#undef ZIRKOTA_CONSTRUCTION
};
static_assert(kConstructionCount < 32, "a bit of ViewOptions for each construction");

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

// Draws the chosen constructions for the train at crank angle `phi` onto
// `canvas`, in the registry's order, in the frame's pixels (the pivot at
// centerX, centerY; `scale` pixels a length unit), each part in its colour,
// lines and outlines only: drawn onto a layer whose ellipses are outlines
// alone. Where the mechanism leaves a value undefined (the instant centre of a
// translation, the curvature at a cusp) that part is not drawn; circles too
// large to show as more than a straight line are left out. Throws
// FloatingPointError when a value overflows a double. With `paths`, the path's
// pixels come from that cache (the frames' own), else they are traced afresh.
//
// Over them it writes their letters, edge arrows and legend
// (OverlayLabels.h), placed off every line drawn.
void DrawViewOverlay(const MechanismState& state, double phi, ViewOptions options, Canvas& canvas,
                     PathCache* paths = nullptr);

// The constructions alone, without their letters and legend.
void DrawConstructions(const MechanismState& state, double phi, ViewOptions options, Canvas& canvas,
                       PathCache* paths = nullptr);

// The letters, edge arrows and legend DrawViewOverlay writes, as placed.
struct OverlayLabels;
OverlayLabels ViewOverlayLabels(const MechanismState& state, double phi, ViewOptions options);

// Where the overlay draws: a layer over the picture, cleared before each
// overlay is drawn, white being see-through.
class OverlaySurface {
  public:
    virtual ~OverlaySurface() = default;
    virtual void ClearOverlay() = 0;
    virtual Canvas& OverlayCanvas() = 0;
};

}  // namespace zirkota
