#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zirkota {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
// values beyond U+10FFFF).
bool IsUtf8(std::string_view text);

// `text` with each byte that is not part of well-formed UTF-8 replaced by
// U+FFFD, the replacement character, as a file name of another encoding is
// shown.
std::string WithReplacementCharacters(std::string_view text);

// `text` as one printable line: a control character is shown as an escape
// ("\n", "\t", "\x1b"), and so is each byte that is not well-formed UTF-8,
// so that nothing a user typed or named can break the line or move the
// terminal's cursor.
std::string PrintableLine(std::string_view text);

// Writes "PROGRAM: TEXT\n" to `stream`, the text as PrintableLine makes it:
// how either program tells a person something.
void SayLine(std::FILE* stream, std::string_view program, std::string_view text);

}  // namespace zirkota
