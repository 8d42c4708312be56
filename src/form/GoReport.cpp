#include "form/GoReport.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "arithmetic/ExtendedMath.h"
#include "form/FormDescription.h"
#include "model/EntryConversion.h"
#include "model/RatioFormat.h"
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

void ReadInteger(const EntryForm& entries, EntryField field, Findings& out) {
    const std::string text = entries.EntryText(field);
    const IntegerEntry entry = ParseIntegerEntry(text);
    const std::string_view name = NameOf(field);
    if (entry.errorPosition != 0) {
        out.reasons.push_back(text::Format(text::Id::GoEntryErrorAt,
                                           {name, text, std::to_string(entry.errorPosition)}));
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
        out.reasons.push_back(ZeroReason(field, text));
    } else if (entry.errorPosition != 0) {
        out.readings.push_back(text::Format(text::Id::GoEntryReadAs,
                                            {name, text, ShortestText(StoreDouble(entry.value))}));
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

std::string FullRatioText(double value) {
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

namespace {

Findings Read(const EntryForm& entries) {
    Findings found;
    ReadInteger(entries, EntryField::V, found);
    ReadInteger(entries, EntryField::W, found);
    ReadLength(entries, EntryField::L1, found);
    ReadLength(entries, EntryField::L2, found);
    return found;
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
    return parts.empty() ? std::string() : text::Format(text::Id::GoReport, {Joined(parts)});
}

}  // namespace zirkota::form
