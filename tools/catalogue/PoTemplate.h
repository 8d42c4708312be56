#pragma once

#include <string>
#include <string_view>

namespace zirkota::catalogue {

// A string of a catalogue, quoted, with its escapes; a text with line breaks
// is written over lines as translators' tools write it.
std::string PoString(std::string_view text);

// The template of a catalogue: every row of the table as an entry with the
// row's key as msgctxt, its English as msgid and an empty translation.
std::string PoTemplate();

}  // namespace zirkota::catalogue
