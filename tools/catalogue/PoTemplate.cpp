#include "PoTemplate.h"

#include <cstddef>

#include "text/Texts.h"

namespace zirkota::catalogue {

namespace {

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

std::string PoString(std::string_view text) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos || newline + 1 == text.size())
        return "\"" + Escaped(text) + "\"";
    std::string out = "\"\"";
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        out += "\n\"" + Escaped(text.substr(at, end - at)) + "\"";
        at = end;
    }
    return out;
}

std::string PoTemplate() {
    std::string out =
        "# The texts ZIRKOTA adds to the classic form, written from src/text/Texts.def\n"
        "# by zirkota-catalogue template. msgctxt is the row's key; a catalogue\n"
        "# po/LANG.po translates each msgid (msgmerge -U po/LANG.po po/zirkota.pot).\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: ZIRKOTA\\n\"\n"
        "\"Language: \\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (std::size_t k = 0; k < text::kCount; ++k) {
        const text::Id id = static_cast<text::Id>(k);
        out += "\nmsgctxt " + PoString(text::Key(id)) + "\nmsgid " + PoString(text::English(id)) +
               "\n";
        if (text::IsPlural(id))
            out += "msgid_plural " + PoString(text::EnglishPlural(id)) +
                   "\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n";
        else
            out += "msgstr \"\"\n";
    }
    return out;
}

}  // namespace zirkota::catalogue
