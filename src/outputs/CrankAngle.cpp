#include "outputs/CrankAngle.h"

#include <cstddef>

#include "text/Texts.h"

namespace zirkota {

namespace {

// Digits of the arithmetic's largest finite value's integer part.
constexpr std::size_t kMostWholeDigits = 4932;
// Fraction digits beyond these change nothing the picture can show (and
// these still fit a long long).
constexpr std::size_t kFractionDigitsUsed = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The quotient of a decimal by a small divisor, as decimal digits, and the
// remainder.
struct Division {
    std::string quotient;
    long long remainder = 0;
};
Division Divide(const std::string& digits, long long divisor) {
    Division result;
    for (char c : digits) {
        result.remainder = result.remainder * 10 + (c - '0');
        const long long q = result.remainder / divisor;
        if (!result.quotient.empty() || q != 0) result.quotient += static_cast<char>('0' + q);
        result.remainder %= divisor;
    }
    if (result.quotient.empty()) result.quotient = "0";
    return result;
}

std::string Decimal(const std::string& whole, const std::string& fraction) {
    return fraction.empty() ? whole : whole + "." + fraction;
}

// A count of any length, as a plural rule reads it: its last two digits, and
// whether it goes on beyond them.
std::int64_t PluralCount(const std::string& digits) {
    const std::size_t tail = digits.size() > 2 ? digits.size() - 2 : 0;
    return std::stoll(digits.substr(tail)) + (tail > 0 ? 100 : 0);
}

std::string Turns(const std::string& count, bool negative) {
    return text::FormatCount(text::Id::AngleTurns, PluralCount(count),
                             {(negative ? "-" : "") + count});
}

}  // namespace

std::optional<CrankAngle> ParseCrankAngle(const std::string& text) {
    std::size_t k = 0;
    CrankAngle angle;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) angle.negative = text[k++] == '-';
    std::string digits;
    long long point = -1;  // digits before the point
    for (; k < text.size() && (IsDigit(text[k]) || (text[k] == '.' && point < 0)); ++k) {
        if (text[k] == '.')
            point = static_cast<long long>(digits.size());
        else
            digits += text[k];
    }
    if (digits.empty()) return std::nullopt;
    if (point < 0) point = static_cast<long long>(digits.size());
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        bool negativeExponent = false;
        if (k < text.size() && (text[k] == '-' || text[k] == '+'))
            negativeExponent = text[k++] == '-';
        long long exponent = 0;
        const std::size_t first = k;
        for (; k < text.size() && IsDigit(text[k]); ++k) {
            exponent = exponent * 10 + (text[k] - '0');
            if (exponent > 100000) return std::nullopt;
        }
        if (k == first) return std::nullopt;
        point += negativeExponent ? -exponent : exponent;
    }
    if (k != text.size()) return std::nullopt;
    // Shift the point into the digits, padding with zeros on either side.
    const long long count = static_cast<long long>(digits.size());
    if (point > count) digits.append(static_cast<std::size_t>(point - count), '0');
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    angle.whole = digits.substr(0, static_cast<std::size_t>(point));
    angle.fraction = digits.substr(static_cast<std::size_t>(point));
    angle.whole.erase(0, angle.whole.find_first_not_of('0'));
    if (angle.whole.empty()) angle.whole = "0";
    angle.fraction.erase(angle.fraction.find_last_not_of('0') + 1);
    if (angle.whole.size() > kMostWholeDigits) return std::nullopt;
    if (angle.whole == "0" && angle.fraction.empty()) angle.negative = false;
    return angle;
}

Extended ReducedDegrees(const CrankAngle& angle, long long turns) {
    const long long period = 360 * (turns > 0 ? turns : 1);
    const std::string used = angle.fraction.substr(0, kFractionDigitsUsed);
    long long fractionDigits = 0;
    for (char c : used) fractionDigits = fractionDigits * 10 + (c - '0');
    // One division, so "0.5" is the nearest value to 0.5 like the literal.
    const Extended fraction =
        static_cast<Extended>(fractionDigits) / PowerOfTen(static_cast<int>(used.size()));
    const Extended degrees =
        static_cast<Extended>(Divide(angle.whole, period).remainder) + fraction;
    return angle.negative ? -degrees : degrees;
}

std::string CrankAngleText(const CrankAngle& angle) {
    const std::string degree = "\xC2\xB0";
    const std::string given =
        (angle.negative ? "-" : "") + Decimal(angle.whole, angle.fraction) + degree;
    const Division turns = Divide(angle.whole, 360);
    if (turns.quotient == "0") return given;
    if (!angle.negative)
        return given + " = " + Turns(turns.quotient, false) + " + " +
               Decimal(std::to_string(turns.remainder), angle.fraction) + degree;
    // Below zero: one turn more backwards, and the rest forwards from there.
    if (turns.remainder == 0 && angle.fraction.empty())
        return given + " = " + Turns(turns.quotient, true) + " + 0" + degree;
    std::string count = turns.quotient;
    for (std::size_t k = count.size(); k-- > 0;) {  // the quotient plus one
        if (count[k] != '9') {
            ++count[k];
            break;
        }
        count[k] = '0';
        if (k == 0) count.insert(0, "1");
    }
    // 360 - (r + 0.f) = (359 - r) + (1 - 0.f), or 360 - r without a fraction.
    std::string rest = std::to_string((angle.fraction.empty() ? 360 : 359) - turns.remainder);
    std::string complement = angle.fraction;
    if (!complement.empty()) {
        for (char& c : complement) c = static_cast<char>('9' - (c - '0'));
        ++complement.back();  // the last digit is not 0, so nothing carries
    }
    return given + " = " + Turns(count, true) + " + " + Decimal(rest, complement) + degree;
}

CrankAngle CrankAngleOfRadians(double phi) {
    const Extended degrees = Divide(Extended{phi} * 360, kTwoPi);
    // Hundredths of a degree: far finer than a pixel of any plot, and short to read.
    return ParseCrankAngle(FixedText(degrees, 2)).value_or(CrankAngle{});
}

std::string CrankPlaceText(const CrankAngle& angle) {
    const std::string full = CrankAngleText(angle);
    const std::size_t plus = full.rfind(" + ");
    if (plus == std::string::npos) return full;
    return text::Format(text::Id::CrankPlaceInTurn, {full.substr(plus + 3)});
}

}  // namespace zirkota
