#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"
#include "model/MechanismState.h"

namespace zirkota {

// The whole family of paths as one map: the ratio i across (-6 to 6, its
// whole numbers labelled, halves and thirds ticked) and |λ| = |l1|/|l2| up,
// drawn as |λ|/(|λ| + 1) from 0 to 1, so that the whole half-plane fits
// and λ and 1/λ lie mirrored about the rose line |λ| = 1.
// Regions: looped (grey) where the term that turns faster also moves
// faster, that is below the cusp line |λ| = |1 - i| outside 0 < i < 2 and
// above it inside; inflection points (hatched) where
// |λ² + (1 - i)³| < |(1 - i)(2 - i)|·|λ|; the named curves as numbered
// points with their key, and the state's entries as a ringed cross.
Expected<std::string> FamilyMapSvg(const MechanismState& state);

// The map's picture is this many pixels across and down; the window's panel
// paints the same drawing through its own MapDrawing.
inline constexpr int kFamilyMapWidth = 1100, kFamilyMapHeight = 760;
class MapDrawing;
void DrawFamilyMap(const MechanismState& state, MapDrawing& drawing);

// The ratio i and |λ| under a pixel of the map's plot; none outside it.
struct FamilyMapValues {
    Extended i = 0;
    Extended lambda = 0;  // |λ| > 0, finite
};
std::optional<FamilyMapValues> FamilyMapValuesAt(Extended x, Extended y);

// A named curve's point on the map: its number in the key, its name, the
// entries that give it and where the map draws it.
struct NamedMapPoint {
    int number = 0;
    std::string name;
    const char *v, *w, *l1, *l2;
    Extended x = 0, y = 0;
};
std::vector<NamedMapPoint> NamedMapPoints();

// The same map on one A4 page across, in the standard PDF fonts: the same
// bytes in every build.
Expected<std::string> FamilyMapPdf(const MechanismState& state);

// The regions as the map draws them, at the ratio i and |λ| > 0.
bool LoopedAt(Extended i, Extended lambda);
bool InflectionsAt(Extended i, Extended lambda);

}  // namespace zirkota
