#include "text/Texts.h"

#include <array>

#include "text/Language.h"

namespace zirkota::text {

namespace {

struct Row {
    std::string_view key;
    std::string_view english;  // a plural row's form for one
    std::string_view plural;   // its form for any other count; empty in other rows
};

constexpr std::array<Row, kCount> kRows{{
#define ZIRKOTA_TEXT(id, english) {#id, english, {}},
#define ZIRKOTA_PLURAL(id, one, other) {#id, one, other},
#include "text/Texts.def"
#undef ZIRKOTA_PLURAL
#undef ZIRKOTA_TEXT
}};

const Row& RowOf(Id id) {
    return kRows[static_cast<std::size_t>(id)];
}

}  // namespace

std::string_view Get(Id id) {
    if (const auto translated = Translated(static_cast<std::size_t>(id), std::nullopt))
        return *translated;
    const Row& row = RowOf(id);
    return row.plural.empty() ? row.english : row.plural;
}

std::string_view English(Id id) {
    return RowOf(id).english;
}

std::string_view Key(Id id) {
    return RowOf(id).key;
}

std::optional<Id> IdOf(std::string_view key) {
    for (std::size_t k = 0; k < kRows.size(); ++k)
        if (kRows[k].key == key) return static_cast<Id>(k);
    return std::nullopt;
}

bool IsPlural(Id id) {
    return !RowOf(id).plural.empty();
}

std::string_view EnglishPlural(Id id) {
    return RowOf(id).plural;
}

std::string FormatCount(Id id, std::int64_t count, std::initializer_list<std::string_view> values) {
    if (const auto translated = Translated(static_cast<std::size_t>(id), count))
        return Format(*translated, values);
    const Row& row = RowOf(id);
    const bool one = count == 1 || row.plural.empty();
    return Format(one ? row.english : row.plural, values);
}

std::string Format(Id id, std::initializer_list<std::string_view> values) {
    return Format(Get(id), values);
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char c = pattern[k];
        if (c == '{' && k + 1 < pattern.size() && pattern[k + 1] == '{') {
            out += '{';
            ++k;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', k);
            const std::string_view inside = close == std::string_view::npos
                                                ? std::string_view{}
                                                : pattern.substr(k + 1, close - k - 1);
            std::size_t index = 0;
            bool digits = !inside.empty();
            for (const char d : inside) {
                if (d < '0' || d > '9') {
                    digits = false;
                    break;
                }
                index = index * 10 + static_cast<std::size_t>(d - '0');
            }
            if (digits && index < values.size()) {
                out += *(values.begin() + index);
                k = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace zirkota::text
