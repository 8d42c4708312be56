// Any bytes through the two entry conversions and the ratio display.
//
// Properties:
//  - neither conversion crashes or reaches undefined behaviour, and the error
//    position stays within the text (length + 2 at most, for a bare hex prefix);
//  - a text that converts with position 0 converts to the same value again, and
//    so does the same text behind extra leading blanks;
//  - an integer converted with position 0, written in decimal, converts back to
//    itself;
//  - a real converted with position 0 and no sign of its own converts to the
//    negated value behind a "-";
//  - FormatRatio of the stored values, and of the first eight bytes read as a
//    double, always matches its grammar and shows a value within its rounding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "model/EntryConversion.h"
#include "model/RatioFormat.h"

namespace {

using zirkota::Extended;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "-"? digits "." four digits, with no leading zero unless the integer part is 0.
bool IsFixedForm(const std::string& text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    const std::size_t digitsFrom = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::size_t integerDigits = i - digitsFrom;
    if (integerDigits == 0) return false;
    if (integerDigits > 1 && text[digitsFrom] == '0') return false;
    if (i + 5 != text.size() || text[i] != '.') return false;
    for (std::size_t k = i + 1; k < text.size(); ++k)
        if (!IsDigit(text[k])) return false;
    return true;
}

// " d.dE+dddd" or "-d.dE-dddd": ten characters, first digit not 0.
bool IsExponentForm(const std::string& text) {
    return text.size() == 10 && (text[0] == ' ' || text[0] == '-') && IsDigit(text[1]) &&
           text[1] != '0' && text[2] == '.' && IsDigit(text[3]) && text[4] == 'E' &&
           (text[5] == '+' || text[5] == '-') && IsDigit(text[6]) && IsDigit(text[7]) &&
           IsDigit(text[8]) && IsDigit(text[9]);
}

void CheckFormat(double value) {
    const std::string text = zirkota::FormatRatio(value);
    if (std::isnan(value)) {
        ZIRKOTA_FUZZ_REQUIRE(text == "NAN");
        return;
    }
    if (std::isinf(value)) {
        ZIRKOTA_FUZZ_REQUIRE(text == (value < 0 ? "-Inf" : "+Inf"));
        return;
    }
    const bool negative = std::signbit(value);
    const Extended magnitude = std::fabs(static_cast<Extended>(value));
    const Extended shown = std::fabs(std::strtold(text.c_str(), nullptr));
    if (magnitude >= 0x1p120L) {
        ZIRKOTA_FUZZ_REQUIRE(IsExponentForm(text));
        ZIRKOTA_FUZZ_REQUIRE((text[0] == '-') == negative);
        // Two significant digits: within half a unit of the second one.
        ZIRKOTA_FUZZ_REQUIRE(std::fabs(shown - magnitude) <= 0.0501L * shown);
    } else {
        ZIRKOTA_FUZZ_REQUIRE(IsFixedForm(text));
        ZIRKOTA_FUZZ_REQUIRE((text[0] == '-') == negative);
        // Four decimals after a first rounding at 17 decimals (below 10) or at
        // 18 significant digits, each of which may carry a near half upwards.
        ZIRKOTA_FUZZ_REQUIRE(std::fabs(shown - magnitude) <=
                             0.00005L + 1e-17L + magnitude * 1e-17L);
    }
}

bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

void CheckInteger(std::string_view text) {
    const zirkota::IntegerEntry entry = zirkota::ParseIntegerEntry(text);
    ZIRKOTA_FUZZ_REQUIRE(entry.errorPosition >= 0);
    ZIRKOTA_FUZZ_REQUIRE(static_cast<std::size_t>(entry.errorPosition) <= text.size() + 2);
    if (entry.errorPosition != 0) return;
    ZIRKOTA_FUZZ_REQUIRE(!text.empty());

    const zirkota::IntegerEntry again = zirkota::ParseIntegerEntry(text);
    ZIRKOTA_FUZZ_REQUIRE(again.errorPosition == 0 && again.value == entry.value);
    const zirkota::IntegerEntry blanked = zirkota::ParseIntegerEntry("  " + std::string(text));
    ZIRKOTA_FUZZ_REQUIRE(blanked.errorPosition == 0 && blanked.value == entry.value);
    const std::string decimal = std::to_string(entry.value);
    const zirkota::IntegerEntry reread = zirkota::ParseIntegerEntry(decimal);
    ZIRKOTA_FUZZ_REQUIRE(reread.errorPosition == 0 && reread.value == entry.value);

    // The ratio GO would form with w = 1 and with the value as w.
    CheckFormat(static_cast<double>(entry.value));
    if (entry.value > 0) CheckFormat(static_cast<double>(1.0L / entry.value));
}

void CheckReal(std::string_view text) {
    const zirkota::RealEntry entry = zirkota::ParseRealEntry(text);
    ZIRKOTA_FUZZ_REQUIRE(entry.errorPosition >= 0);
    ZIRKOTA_FUZZ_REQUIRE(static_cast<std::size_t>(entry.errorPosition) <= text.size() + 1);
    ZIRKOTA_FUZZ_REQUIRE(!std::isnan(entry.value));
    // A malformed text yields the digits read so far: never negative.
    if (entry.errorPosition != 0) {
        ZIRKOTA_FUZZ_REQUIRE(!std::signbit(entry.value));
        return;
    }

    const zirkota::RealEntry again = zirkota::ParseRealEntry(text);
    ZIRKOTA_FUZZ_REQUIRE(again.errorPosition == 0 && SameBits(again.value, entry.value));
    const zirkota::RealEntry blanked = zirkota::ParseRealEntry("   " + std::string(text));
    ZIRKOTA_FUZZ_REQUIRE(blanked.errorPosition == 0 && SameBits(blanked.value, entry.value));

    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') ++first;
    if (first < text.size() && text[first] != '+' && text[first] != '-') {
        const std::string negated = "-" + std::string(text.substr(first));
        const zirkota::RealEntry minus = zirkota::ParseRealEntry(negated);
        ZIRKOTA_FUZZ_REQUIRE(minus.errorPosition == 0 && SameBits(minus.value, -entry.value));
    }

    // What the length field would show as a ratio over 1, where it fits a double.
    const double stored = static_cast<double>(entry.value);
    if (std::isfinite(stored)) CheckFormat(stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckInteger(text);
    CheckReal(text);
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckFormat(raw);
    }
    return 0;
}
