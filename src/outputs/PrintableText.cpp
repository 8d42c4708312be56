#include "outputs/PrintableText.h"

namespace zirkota {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return length;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string WithReplacementCharacters(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        if (length == 0) {
            shown += "\xEF\xBF\xBD";
            ++at;
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return shown;
}

std::string PrintableLine(std::string_view text) {
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceAt(text, at);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\t') {
            line += "\\t";
        } else if (length == 0 || c < 0x20 || c == 0x7F ||
                   (c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0)) {
            // C1 controls (U+0080 to U+009F) move a terminal's cursor too.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            line += escape;
            if (length == 2) {
                std::snprintf(escape, sizeof escape, "\\x%02x",
                              static_cast<unsigned char>(text[at + 1]));
                line += escape;
                ++at;
            }
        } else {
            line.append(text.substr(at, length));
            at += length;
            continue;
        }
        ++at;
    }
    return line;
}

void SayLine(std::FILE* stream, std::string_view program, std::string_view text) {
    const std::string line = std::string(program) + ": " + PrintableLine(text) + "\n";
    std::fputs(line.c_str(), stream);
}

}  // namespace zirkota
