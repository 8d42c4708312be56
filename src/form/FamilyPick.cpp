#include "form/FamilyPick.h"

#include <cstdlib>
#include <numeric>
#include <string>

#include "form/SnappedText.h"
#include "outputs/FamilyMap.h"

namespace zirkota::form {

namespace {

// i is read to a millionth before it is snapped: far finer than a pixel of
// the map, and the fraction stays well inside 32 bits.
constexpr std::int32_t kReadDenominator = 1000000;

Extended Distance(Fraction f, Extended i) {
    return Abs(static_cast<Extended>(f.v) / f.w - i);
}

}  // namespace

Fraction NearestRatio(Extended i, std::int32_t maxDenominator) {
    std::int64_t v = TruncateToInt64(RoundToEven(i * kReadDenominator));
    if (v == 0) v = i < 0 ? -1 : 1;
    const std::int64_t divisor = std::gcd(std::llabs(v), std::int64_t{kReadDenominator});
    const Fraction at{static_cast<std::int32_t>(v / divisor),
                      static_cast<std::int32_t>(kReadDenominator / divisor)};
    if (at.w <= maxDenominator) return at;
    const RatioNeighbours steps = FareyNeighbours(at, maxDenominator);
    const Extended below = Distance(steps.below, i), above = Distance(steps.above, i);
    if (below == above) return steps.below.w <= steps.above.w ? steps.below : steps.above;
    return below < above ? steps.below : steps.above;
}

std::optional<AcceptedEntries> FamilyMapPick(const AcceptedEntries& entries,
                                             const MechanismState& curve, Extended x, Extended y,
                                             std::int32_t maxDenominator) {
    const std::optional<FamilyMapValues> values = FamilyMapValuesAt(x, y);
    if (!values) return std::nullopt;
    const Fraction ratio = NearestRatio(values->i, maxDenominator < 1 ? 1 : maxDenominator);
    AcceptedEntries picked = entries;
    picked.Text(EntryField::V) = std::to_string(ratio.v);
    picked.Text(EntryField::W) = std::to_string(ratio.w);
    const LengthStep step = StepAtScale(curve.scale);
    const Extended arm = Abs(Extended{curve.l1}) / values->lambda;
    std::string l2 = SnappedText(curve.l2 < 0 ? -arm : arm, step);
    // An arm shorter than a step is one step long: GO refuses a zero.
    if (l2 == "0") {
        const Extended size = step.exponent < 0
                                  ? Divide(step.digit, PowerOfTen(-step.exponent))
                                  : static_cast<Extended>(step.digit) * PowerOfTen(step.exponent);
        l2 = SnappedText(curve.l2 < 0 ? -size : size, step);
    }
    picked.Text(EntryField::L2) = l2;
    return picked;
}

}  // namespace zirkota::form
