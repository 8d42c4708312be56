#include "form/GoReport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "form/FormDescription.h"
#include "model/EntryConversion.h"
#include "model/RatioFormat.h"
#include "model/TextMemo.h"
#include "outputs/NamedCurve.h"
#include "text/Texts.h"

namespace zirkota::form {

namespace {

constexpr int kFullDigits = 10;

std::string_view NameOf(EntryField field) {
    return form::EntryName(field);
}

// The text without its leading blanks, which every conversion skips.
std::string_view Typed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string_view{} : std::string_view(text).substr(first);
}

// "v is 0" where the text says just that, "v "00" reads as 0" otherwise.
std::string ZeroReason(EntryField field, const std::string& text) {
    const std::string_view name = NameOf(field);
    if (Typed(text) == "0") return text::Format(text::Id::GoEntryIsZero, {name});
    if (Typed(text).empty()) return text::Format(text::Id::GoEntryEmpty, {name});
    return text::Format(text::Id::GoEntryReadsAsZero, {name, text});
}

struct Findings {
    std::vector<std::string> reasons;   // why GO did nothing
    std::vector<std::string> readings;  // texts read otherwise than they say
};

// The character at a 1-based position in words: "a blank", or quoted (a
// character of several bytes whole).
std::string CharacterAt(const std::string& text, std::size_t position) {
    const std::size_t index = position - 1;
    if (text[index] == ' ') return std::string(text::Get(text::Id::GoEntryABlank));
    const auto lead = static_cast<unsigned char>(text[index]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text::Format(text::Id::GoEntryCharacter, {std::string_view(text).substr(index, length)});
}

bool IsDigitOf(char c, bool hex) {
    if (c >= '0' && c <= '9') return true;
    return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Why a whole number's text has an error at `position`, as the entry's
// conversion reads it: blanks, a sign, then "$", "x", "X" or "0x" for
// hexadecimal, then digits; too many digits run beyond the range.
std::string WholeNumberError(std::string_view name, const std::string& text, std::size_t position) {
    const std::string_view typed = Typed(text);
    if (typed.empty()) return text::Format(text::Id::GoEntryEmptyNumber, {name});
    std::size_t start = text.size() - typed.size();
    if (text[start] == '+' || text[start] == '-') ++start;
    const std::string_view rest = std::string_view(text).substr(start);
    const std::size_t prefix =
        rest.starts_with("0x") || rest.starts_with("0X")                        ? 2
        : !rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') ? 1
                                                                                : 0;
    const std::size_t digits = start + prefix;
    if (digits >= text.size()) {
        return text::Format(text::Id::GoEntryNoDigits, {name, text, Typed(text.substr(0, digits))});
    }
    const std::size_t index = std::min(position, text.size()) - 1;
    if (IsDigitOf(text[index], prefix != 0)) {
        return text::Format(text::Id::GoEntryBeyondRange, {name, text});
    }
    return text::Format(text::Id::GoEntryNotInWholeNumber,
                        {name, text, CharacterAt(text, position), std::to_string(position)});
}

// Why a length's text ends before its end: a comma, another character, or
// an exponent with no digits.
std::string LengthEnd(const std::string& text, std::size_t position) {
    if (position > text.size()) return std::string(text::Get(text::Id::GoEntryExponentNoDigits));
    if (text[position - 1] == ',') return std::string(text::Get(text::Id::GoEntryCommaEnds));
    return text::Format(text::Id::GoEntryCharacterEnds,
                        {CharacterAt(text, position), std::to_string(position)});
}

void ReadInteger(const EntryForm& entries, EntryField field, Findings& out) {
    const std::string text = entries.EntryText(field);
    const IntegerEntry entry = ParseIntegerEntry(text);
    const std::string_view name = NameOf(field);
    if (entry.errorPosition != 0) {
        out.reasons.push_back(
            WholeNumberError(name, text, static_cast<std::size_t>(entry.errorPosition)));
    } else if (field == EntryField::W && entry.value <= 0) {
        out.reasons.push_back(
            text::Format(text::Id::GoWNotAboveZero, {std::to_string(entry.value)}));
    } else if (field == EntryField::V && entry.value == 0) {
        out.reasons.push_back(ZeroReason(field, text));
    }
}

void ReadLength(const EntryForm& entries, EntryField field, Findings& out) {
    const std::string text = entries.EntryText(field);
    const RealEntry entry = ParseRealEntry(text);
    const std::string_view name = NameOf(field);
    if (IsInf(entry.value) || Abs(entry.value) > std::numeric_limits<double>::max()) {
        out.reasons.push_back(text::Format(text::Id::GoEntryTooLarge, {name, text}));
    } else if (entry.value == 0) {
        std::string reason = ZeroReason(field, text);
        if (entry.errorPosition != 0 && !Typed(text).empty()) {
            reason = text::Format(
                text::Id::GoEntryBecause,
                {reason, LengthEnd(text, static_cast<std::size_t>(entry.errorPosition))});
        }
        out.reasons.push_back(reason);
    } else if (entry.errorPosition != 0) {
        out.readings.push_back(
            text::Format(text::Id::GoEntryBecause,
                         {text::Format(text::Id::GoEntryReadAs,
                                       {name, text, ShortestText(StoreDouble(entry.value))}),
                          LengthEnd(text, static_cast<std::size_t>(entry.errorPosition))}));
    }
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += text::Get(text::Id::GoReportSeparator);
        out += part;
    }
    return out;
}

// True where the display's text does not read back as the value shown.
bool DisplayCuts(double value) {
    return StoreDouble(ParseRealEntry(FormatRatio(value)).value) != value;
}

}  // namespace

namespace {

std::string RatioInFull(double value) {
    const std::string text = ShortestText(value == 0 ? 0.0 : value);
    const std::size_t exponent = text.find_first_of("eE");
    const std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    const std::string digits = text.substr(0, exponent);
    const std::size_t point = digits.find('.');
    // The decimals beyond the tenth significant digit go; the whole part
    // always stays.
    int significant = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const char c = digits[k];
        if (c < '0' || c > '9') continue;
        if (c != '0' || significant > 0) ++significant;
        if (significant < kFullDigits || point == std::string::npos || k < point) continue;
        // The tenth digit itself stays; a decimal after a longer whole part goes.
        const std::size_t end = significant == kFullDigits ? k + 1 : k;
        if (end == digits.size()) break;  // nothing goes on
        std::string kept = digits.substr(0, end);
        if (kept.back() == '.') kept.pop_back();
        return kept + "\u2026" + tail;
    }
    return text;
}

}  // namespace

std::string FullRatioText(double value) {
    ZIRKOTA_THREAD_MEMO TextMemo<4> inFull;
    return inFull.Get(value, RatioInFull);
}

namespace {

Findings Read(const EntryForm& entries) {
    Findings found;
    ReadInteger(entries, EntryField::V, found);
    ReadInteger(entries, EntryField::W, found);
    ReadLength(entries, EntryField::L1, found);
    ReadLength(entries, EntryField::L2, found);
    return found;
}

// The classic curve the typed lengths give, or the one they come close to.
std::string CurveNameOf(const EntryForm& entries, const MechanismState& state) {
    try {
        return RecognitionNameText(RecogniseCurve(state, entries.EntryText(EntryField::L1),
                                                  entries.EntryText(EntryField::L2)));
    } catch (const FloatingPointError&) {
        return {};  // lengths beyond the number range name no curve
    }
}

std::string Refused(Findings found) {
    // Entries GO would take, refused all the same: an error ended GO
    // (lambda or the geometry out of range), and its box says which.
    if (found.reasons.empty()) found.reasons.emplace_back(text::Get(text::Id::GoEndedByError));
    std::vector<std::string> parts = std::move(found.reasons);
    parts.insert(parts.end(), found.readings.begin(), found.readings.end());
    return text::Format(text::Id::GoRefused, {Joined(parts)});
}

}  // namespace

std::string RefusalText(const EntryForm& entries) {
    const Findings found = Read(entries);
    return found.reasons.empty() ? std::string() : Refused(found);
}

std::string GoReportText(const EntryForm& entries, bool accepted, const MechanismState& state) {
    const Findings found = Read(entries);
    if (!accepted) return Refused(found);
    std::vector<std::string> parts = found.readings;
    if (DisplayCuts(state.i))
        parts.push_back(text::Format(text::Id::GoRatioInFull, {"i", FullRatioText(state.i)}));
    if (DisplayCuts(state.lambda))
        parts.push_back(
            text::Format(text::Id::GoRatioInFull, {"lambda", FullRatioText(state.lambda)}));
    if (const std::string name = CurveNameOf(entries, state); !name.empty())
        parts.push_back(text::Format(text::Id::GoCurveName, {name}));
    return parts.empty() ? std::string() : text::Format(text::Id::GoReport, {Joined(parts)});
}

}  // namespace zirkota::form
