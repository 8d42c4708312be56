#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// The text as it is shown now: English, or a translation's once one is in force.
std::string_view Get(Id id);
// The row's own English text and its key in a catalogue ("MenuShow").
std::string_view English(Id id);
std::string_view Key(Id id);

// The text with "{0}", "{1}", ... replaced by `values` in that order; "{{"
// stands for "{". A placeholder with no value stays as it is.
std::string Format(Id id, std::initializer_list<std::string_view> values);
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace zirkota::text
