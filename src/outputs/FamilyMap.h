#pragma once

#include <string>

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

// The same map on one A4 page across, in the standard PDF fonts: the same
// bytes in every build.
Expected<std::string> FamilyMapPdf(const MechanismState& state);

// The regions as the map draws them, at the ratio i and |λ| > 0.
bool LoopedAt(Extended i, Extended lambda);
bool InflectionsAt(Extended i, Extended lambda);

}  // namespace zirkota
