#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "arithmetic/ExtendedMath.h"
#include "model/Expected.h"

namespace zirkota::form {

// The numbers that options and the page's address take, read alike by the
// window's command line, the renderer's and the page:
// - a whole number is decimal digits alone, leading zeros allowed ("020" is
//   20): no sign, no point, no blank;
// - a decimal number is an optional sign, digits with an optional point
//   (digits on at least one side), and an optional exponent ("2.5",
//   "-12.5", ".5", "007", "1e3", "5E-2"): no blank.
// A number outside the option's range is refused with the same words as a
// text outside the grammar. A refusal names the option as it was written:
// "--speed" on a command line, "speed" in the address.

// The least and the greatest whole number an option takes.
struct WholeRange {
    int low;
    int high;
};

std::optional<int> ReadWholeNumber(std::string_view text, WholeRange range);

// The value of a decimal number from `low` to `high`: the nearest extended
// value to its first 18 significant digits, the 27th after the point the
// last (one division, so "0.05" is the value of the literal 0.05). A number
// of 10^18 or more is refused whatever the range.
std::optional<Extended> ReadDecimalNumber(std::string_view text, Extended low, Extended high);

// "NAME takes a whole number from LOW to HIGH".
std::string TakesWholeNumber(std::string_view name, WholeRange range);

// A whole number in `range`, or the refusal above.
Expected<int> ReadWhole(std::string_view name, std::string_view text, WholeRange range);

// The speed bar's positions, which --speed and the address's speed= set.
inline constexpr std::string_view kSpeedKey = "speed";
WholeRange SpeedRange();

// The position `text` asks for: "NAME takes a whole number from 0 to 20" when refused.
Expected<int> ReadSpeed(std::string_view name, std::string_view text);

}  // namespace zirkota::form
