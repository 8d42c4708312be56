#include "TextsScript.h"

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

#include "text/Language.h"
#include "text/Texts.h"

namespace zirkota::web {

namespace {

// A JavaScript string literal; "</" is written "<\/" so that no text can end
// a script element.
std::string Literal(std::string_view text) {
    std::string out = "\"";
    char previous = 0;
    for (const char c : text) {
        if (c == '"' || c == '\\' || (c == '/' && previous == '<')) {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;  // UTF-8 passes as it is
        }
        previous = c;
    }
    return out + "\"";
}

}  // namespace

std::string TextsScript() {
    std::string out =
        "// The texts the page shows, written from the table of texts (src/text/Texts.def)\n"
        "// when the page is built; web/zirkota-text.js reads them.\n"
        "\"use strict\";\n\n"
        "window.zirkotaTexts = Object.freeze({\n";
    for (std::size_t k = 0; k < text::kCount; ++k) {
        const text::Id id = static_cast<text::Id>(k);
        const std::string value = text::IsPlural(id) ? "[" + Literal(text::English(id)) + ", " +
                                                           Literal(text::Get(id)) + "]"
                                                     : Literal(text::Get(id));
        out += "  " + std::string(text::Key(id)) + ": " + value + ",\n";
    }
    out += "});\n\n";
    // The languages the page's choice offers, each by its name in its own
    // words; the pseudo-language is left out, taken only from the address.
    std::string names;
    for (const std::string_view language : text::Languages())
        names += (names.empty() ? "" : ", ") + Literal(language) + ": " +
                 Literal(text::LanguageName(language));
    out += "window.zirkotaLanguageNames = Object.freeze({" + names + "});\n\n";
    // Each shipped catalogue's translations, by the same keys, and the
    // pseudo-language's, made from the table; a row left out shows the
    // English.
    std::vector<std::string_view> languages(text::Languages().begin(), text::Languages().end());
    languages.push_back(text::kPseudoLanguage);
    out += "window.zirkotaTranslations = Object.freeze({\n";
    for (const std::string_view language : languages) {
        if (language == "en" || !text::SetLanguage(language)) continue;
        out += "  " + std::string(language) + ": Object.freeze({\n";
        for (std::size_t k = 0; k < text::kCount; ++k) {
            const text::Id id = static_cast<text::Id>(k);
            const auto one = text::Translated(k, 1), other = text::Translated(k, 2);
            if (!one) continue;
            const std::string value = text::IsPlural(id)
                                          ? "[" + Literal(*one) + ", " + Literal(*other) + "]"
                                          : Literal(*one);
            out += "    " + std::string(text::Key(id)) + ": " + value + ",\n";
        }
        out += "  }),\n";
    }
    text::SetLanguage("en");
    return out + "});\n";
}

}  // namespace zirkota::web
