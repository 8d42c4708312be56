#include "form/NumberGrammar.h"

#include <cstddef>
#include <cstdint>

#include "outputs/CrankAngle.h"
#include "run/SpeedBar.h"
#include "text/Texts.h"

namespace zirkota::form {

namespace {

// Digits that a 64-bit integer always holds, and the most digits after the
// point whose power of ten the extended format holds exactly.
constexpr std::size_t kMostSignificantDigits = 18;
constexpr std::size_t kMostFractionDigits = 27;

}  // namespace

std::optional<int> ReadWholeNumber(std::string_view text, WholeRange range) {
    if (text.empty()) return std::nullopt;
    long long value = 0;
    bool beyond = false;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > range.high) {
            beyond = true;  // held at the bound, so that no length overflows
            value = range.high;
        }
    }
    if (beyond || value < range.low) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<Extended> ReadDecimalNumber(std::string_view text, Extended low, Extended high) {
    // The crank angle's reader is this grammar, and keeps the digits exactly.
    const std::optional<CrankAngle> exact = ParseCrankAngle(std::string(text));
    if (!exact) return std::nullopt;
    const std::string whole = exact->whole == "0" ? std::string() : exact->whole;
    if (whole.size() > kMostSignificantDigits) return std::nullopt;
    // The fraction's leading zeros are significant only after a whole digit.
    std::string fraction = exact->fraction;
    const std::size_t leadingZeros =
        whole.empty() ? fraction.find_first_not_of('0') : std::size_t{0};
    const auto significant = [&] {
        return whole.size() + (fraction.size() > leadingZeros ? fraction.size() - leadingZeros : 0);
    };
    bool cut = false;
    while (!fraction.empty() &&
           (significant() > kMostSignificantDigits || fraction.size() > kMostFractionDigits)) {
        fraction.pop_back();
        cut = true;
    }
    std::int64_t digits = 0;
    for (const char c : whole + fraction) digits = digits * 10 + (c - '0');
    Extended value = static_cast<Extended>(digits) / PowerOfTen(static_cast<int>(fraction.size()));
    if (exact->negative) value = -value;
    if (value < low || value > high || (cut && value == high)) return std::nullopt;
    return value;
}

std::string TakesWholeNumber(std::string_view name, WholeRange range) {
    return text::Format(text::Id::TakesWholeNumber,
                        {name, std::to_string(range.low), std::to_string(range.high)});
}

Expected<int> ReadWhole(std::string_view name, std::string_view text, WholeRange range) {
    if (const std::optional<int> value = ReadWholeNumber(text, range)) return *value;
    return Expected<int>::Failure(TakesWholeNumber(name, range));
}

WholeRange SpeedRange() {
    return {kSpeedBar.minimum, kSpeedBar.maximum};
}

Expected<int> ReadSpeed(std::string_view name, std::string_view text) {
    return ReadWhole(name, text, SpeedRange());
}

}  // namespace zirkota::form
