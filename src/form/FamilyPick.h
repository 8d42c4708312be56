#pragma once

#include <cstdint>
#include <optional>

#include "arithmetic/ExtendedMath.h"
#include "form/AcceptedEntries.h"
#include "form/RatioSteps.h"
#include "model/MechanismState.h"

namespace zirkota::form {

// The ratio nearest to `i` among the fractions with denominators up to
// `maxDenominator` (the ratio control's sequence, zero left out); of two
// equally near, the one with the smaller denominator.
Fraction NearestRatio(Extended i, std::int32_t maxDenominator);

// The entries a click or drag at (x, y) of the family map's picture
// (FamilyMap.h) asks for: v and w the nearest ratio to the i under the
// pointer, l1 held and l2 = l1/|λ| with its sign kept, snapped as a drag of
// the tracer snaps it at `curve`'s drawing scale. `entries` are the
// accepted curve's texts, `curve` its state. None outside the plot.
std::optional<AcceptedEntries> FamilyMapPick(const AcceptedEntries& entries,
                                             const MechanismState& curve, Extended x, Extended y,
                                             std::int32_t maxDenominator);

}  // namespace zirkota::form
