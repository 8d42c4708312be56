#include "form/AddressQuery.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>

#include "form/FormDescription.h"
#include "form/NumberGrammar.h"
#include "form/ViewOptionList.h"
#include "text/Language.h"
#include "text/Texts.h"

namespace zirkota::form {

namespace {

constexpr std::string_view kShowKey = "show";
constexpr std::string_view kGoKey = "go";
constexpr std::string_view kLanguageKey = "lang";
constexpr std::string_view kLessonKey = "lesson";
// A part named in the notice is cut after this many UTF-16 units.
constexpr std::size_t kLongestShownPart = 24;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the UTF-8 sequence that starts at text[k] (1 to 4), or 0
// when none does: overlong forms, surrogates and code points beyond U+10FFFF
// are not UTF-8.
std::size_t SequenceAt(std::string_view text, std::size_t k) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned lead = byte(k);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned least = 0, code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (k + length > text.size()) return 0;
    for (std::size_t m = 1; m < length; ++m) {
        if ((byte(k + m) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(k + m) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// The text with each "%XX" replaced by its byte, as the browser's
// decodeURIComponent does; nothing when an escape is malformed or the bytes
// are not UTF-8.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '%') {
            bytes += text[k];
            continue;
        }
        if (k + 2 >= text.size()) return std::nullopt;
        const int high = HexDigit(text[k + 1]), low = HexDigit(text[k + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        k += 2;
    }
    for (std::size_t k = 0; k < bytes.size();) {
        const std::size_t length = SequenceAt(bytes, k);
        if (length == 0) return std::nullopt;
        k += length;
    }
    return bytes;
}

// UTF-16 units of a UTF-8 text, as the page's script counts a string.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const unsigned byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The part as the notice names it: its first units, then "…".
std::string Shown(std::string_view part) {
    std::size_t units = 0, k = 0;
    while (k < part.size()) {
        const std::size_t length = std::max<std::size_t>(SequenceAt(part, k), 1);
        const std::size_t width = length == 4 ? 2 : 1;
        if (units + width > kLongestShownPart) return std::string(part.substr(0, k)) + "\u2026";
        units += width;
        k += length;
    }
    return std::string(part);
}

bool HasControlCharacter(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

std::optional<EntryField> EntryOfKey(std::string_view key) {
    for (const EntryOption& entry : kEntryOptions)
        if (AddressKey(entry.field) == key) return entry.field;
    return std::nullopt;
}

// The show refusal with the address's key for the command lines' "--show".
std::string ShowRefusal() {
    std::string refusal = ViewOptionListRefusal();
    if (refusal.starts_with("--")) refusal.erase(0, 2);
    return refusal;
}

// The text as encodeURIComponent writes it: every byte but the letters,
// digits and - _ . ! ~ * ' ( ) as %XX.
std::string PercentEncoded(std::string_view text) {
    static constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (kPlain.find(c) != std::string_view::npos) {
            out += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The curves of a lesson's value as the address has it, split before its
// parts are decoded; false where a curve has fewer than four parts or a
// part does not decode.
bool ReadLessonCurves(std::string_view value, std::vector<LessonCurve>& curves) {
    for (const std::string_view curveText : Split(value, ';')) {
        if (curveText.empty()) continue;
        const std::vector<std::string_view> parts = Split(curveText, ',');
        if (parts.size() < 4 || parts.size() > 5) return false;
        LessonCurve curve;
        curve.line = static_cast<int>(curves.size()) + 1;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::optional<std::string> decoded = PercentDecoded(parts[k]);
            if (!decoded || HasControlCharacter(*decoded) ||
                (k < 4 && Utf16Length(*decoded) > kLongestAddressEntry))
                return false;
            if (k < 4)
                curve.entries.Text(kEntryOptions[k].field) = *decoded;
            else
                curve.comment = *decoded;
        }
        curves.push_back(std::move(curve));
    }
    return !curves.empty();
}

}  // namespace

std::string CurveQuery(const AcceptedEntries& entries, int speed, std::string_view shown) {
    std::string query;
    for (const EntryOption& entry : kEntryOptions)
        query += (query.empty() ? "?" : "&") + std::string(AddressKey(entry.field)) + "=" +
                 PercentEncoded(entries.Text(entry.field));
    return query + "&" + std::string(kSpeedKey) + "=" + std::to_string(speed) + "&" +
           std::string(kShowKey) + "=" + std::string(shown) + "&" + std::string(kGoKey);
}

std::string LessonQuery(const std::vector<LessonCurve>& curves) {
    std::string value;
    for (const LessonCurve& curve : curves) {
        std::string part;
        for (const EntryOption& entry : kEntryOptions)
            part += (part.empty() ? "" : ",") + PercentEncoded(curve.entries.Text(entry.field));
        if (!curve.comment.empty()) part += "," + PercentEncoded(curve.comment);
        value += (value.empty() ? "" : ";") + part;
    }
    return "?" + std::string(kLessonKey) + "=" + value + "&" + std::string(kGoKey);
}

std::string_view AddressKey(EntryField field) {
    for (const EntryOption& entry : kEntryOptions)
        if (entry.field == field) return entry.option.substr(2);
    return {};
}

AddressLesson ReadAddress(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        if (end > start) parts.push_back(query.substr(start, end - start));
        start = end + 1;
    }
    const auto keyOf = [](std::string_view part) { return part.substr(0, part.find('=')); };
    std::map<std::string_view, int> counts;
    for (const std::string_view part : parts) ++counts[keyOf(part)];

    AddressLesson lesson;
    const auto ignore = [&](std::string_view text, std::string_view why) {
        lesson.ignored.push_back(Shown(text) + " (" + std::string(why) + ")");
    };
    std::set<std::string_view> reported;
    for (const std::string_view part : parts) {
        const std::string_view key = keyOf(part);
        const bool hasValue = part.size() > key.size();
        const std::optional<std::string> value =
            PercentDecoded(hasValue ? part.substr(key.size() + 1) : std::string_view{});
        const auto refuseText = [&](std::string_view text, bool plainText) {
            if (!hasValue) {
                ignore(key, text::Get(text::Id::AddressNoValue));
            } else if (Utf16Length(text) > kLongestAddressEntry) {
                ignore(part, text::Format(text::Id::AddressTooLong,
                                          {std::to_string(kLongestAddressEntry)}));
            } else if (plainText && HasControlCharacter(text)) {
                ignore(part, text::Get(text::Id::AddressControlCharacters));
            } else {
                return false;
            }
            return true;
        };
        if (key == kLessonKey && counts[key] == 1) {
            std::vector<LessonCurve> curves;
            if (hasValue && ReadLessonCurves(part.substr(key.size() + 1), curves))
                lesson.curves = std::move(curves);
            else
                ignore(part, text::Get(text::Id::AddressLessonRefused));
        } else if (!value) {
            ignore(part, text::Get(text::Id::AddressNotDecodable));
        } else if (counts[key] > 1) {
            if (reported.insert(key).second) ignore(key, text::Get(text::Id::AddressRepeated));
        } else if (const std::optional<EntryField> field = EntryOfKey(key)) {
            if (!refuseText(*value, true)) lesson.entries.emplace_back(*field, *value);
        } else if (key == kSpeedKey) {
            const Expected<int> speed = ReadSpeed(kSpeedKey, *value);
            if (!hasValue)
                ignore(key, text::Get(text::Id::AddressNoValue));
            else if (!speed)
                ignore(part, speed.Error());
            else
                lesson.speed = *speed;
        } else if (key == kShowKey) {
            if (refuseText(*value, false)) continue;
            const Expected<ViewOptions> show = ParseViewOptionList(*value);
            if (show)
                lesson.show = *show;
            else
                ignore(part, ShowRefusal());
        } else if (key == kLanguageKey) {
            if (refuseText(*value, false)) continue;
            if (const std::optional<std::string_view> language = text::LanguageOf(*value))
                lesson.language = std::string(*language);
            else
                ignore(part,
                       text::Format(text::Id::TakesLanguage, {kLanguageKey, text::LanguageList()}));
        } else if (key == kGoKey) {
            if (hasValue)
                ignore(part, text::Format(text::Id::TakesNoValue, {kGoKey}));
            else
                lesson.go = true;
        } else {
            ignore(part, text::Get(text::Id::AddressUnknown));
        }
    }
    return lesson;
}

std::string IgnoredNotice(const AddressLesson& lesson) {
    if (lesson.ignored.empty()) return {};
    std::string list;
    for (const std::string& item : lesson.ignored) list += (list.empty() ? "" : ", ") + item;
    return text::Format(text::Id::AddressIgnored, {list});
}

}  // namespace zirkota::form
