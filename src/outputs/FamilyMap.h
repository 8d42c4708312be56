#pragma once

#include <string>

#include "model/Expected.h"
#include "model/MechanismState.h"

namespace zirkota {

// The whole family of paths as one map: the ratio i across (-6 to 6, its
// whole numbers labelled, halves and thirds ticked) and |λ| = |l1|/|l2| up,
// drawn as (|λ| - 1)/(|λ| + 1) so that the whole half-plane fits and a
// curve's two generations (λ and 1/λ) lie mirrored about the rose line.
// Regions: looped (grey) where the term that turns faster also moves
// faster, that is below the cusp line |λ| = |1 - i| outside 0 < i < 2 and
// above it inside; inflection points (hatched) where
// |λ² + (1 - i)³| < |(1 - i)(2 - i)|·|λ|; the named curves as numbered
// points with their key, and the state's entries as a ringed cross.
Expected<std::string> FamilyMapSvg(const MechanismState& state);

}  // namespace zirkota
