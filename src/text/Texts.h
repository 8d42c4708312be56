#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zirkota::text {

// A text ZIRKOTA shows, by its row of Texts.def.
enum class Id : std::uint16_t {
#define ZIRKOTA_TEXT(id, english) id,
#include "text/Texts.def"
#undef ZIRKOTA_TEXT
};

// How many texts the table holds.
inline constexpr std::size_t kCount = 0
#define ZIRKOTA_TEXT(id, english) +1
#include "text/Texts.def"
#undef ZIRKOTA_TEXT
    ;

// The text as it is shown now: English, or the translation of the language
// in force (text/Language.h) where its catalogue has one.
// A plural row gives its form for any count but one.
std::string_view Get(Id id);
// The row's own English text and its key in a catalogue ("MenuShow"). A
// plural row's English is its form for one, as a catalogue's msgid is.
std::string_view English(Id id);
std::string_view Key(Id id);
// The row whose key this is, as a catalogue or the page names it.
std::optional<Id> IdOf(std::string_view key);
// Whether the row has a form by count, and its English form for other counts.
bool IsPlural(Id id);
std::string_view EnglishPlural(Id id);

// The text with "{0}", "{1}", ... replaced by `values` in that order; "{{"
// stands for "{". A placeholder with no value stays as it is.
std::string Format(Id id, std::initializer_list<std::string_view> values);
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

// A plural row's form for `count` (English: one for 1, the other form for any
// other count), filled as Format fills it; the count itself is one of the
// values, written as the caller writes numbers. A row without forms is
// formatted as it is.
std::string FormatCount(Id id, std::int64_t count, std::initializer_list<std::string_view> values);

}  // namespace zirkota::text
