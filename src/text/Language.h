#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/Catalogue.h"

namespace zirkota::text {

// A catalogue compiled into the program from po/LANG.po: its language code
// and its text, so the window, the page's core and the renderer read the
// same translations without files beside them.
struct ShippedCatalogue {
    std::string_view language;
    std::string_view po;
};
std::span<const ShippedCatalogue> ShippedCatalogues();

// The languages a person can choose: "en" (the table's own texts), then the
// shipped catalogues' in the order of their codes.
std::span<const std::string_view> Languages();

// A language's name in its own words ("Deutsch"), for a choice of languages.
std::string LanguageName(std::string_view language);

// The languages a person can choose, as a refusal names them: "en, de".
std::string LanguageList();

// The shipped language a code names: "de", "de_DE.UTF-8", "de-AT" and "DE"
// all give "de"; "C" and "POSIX" give "en"; none when no catalogue has it.
std::optional<std::string_view> LanguageOf(std::string_view code);

// The language the environment asks for, read as gettext reads it: the first
// shipped one of LANGUAGE's colon-separated list (only when a locale is set at
// all), then LC_ALL, LC_MESSAGES and LANG, the first that is set and not
// empty; "en" when none names a shipped language. `get` reads a variable.
std::string_view LanguageFromEnvironment(std::optional<std::string> (*get)(const char* name));
std::string_view LanguageFromEnvironment();

// The pseudo-language, taken by --lang but offered nowhere: every text of the
// table in accented letters and 40 % longer, between brackets, so that a
// screen or a figure shows which texts are not the table's and which boxes
// are too small for a longer language. Placeholders and access keys stay,
// and so do the texts without a word (no two letters in a row: "l1", "w ≤"),
// which name quantities as every language does.
inline constexpr std::string_view kPseudoLanguage = "pseudo";
std::string Pseudo(std::string_view english);

// Puts a language's texts in force for text::Get and text::Format: false,
// and English in force, when no catalogue has it.
bool SetLanguage(std::string_view code);
std::string_view CurrentLanguage();

// The translation in force for a row and a count, none where the catalogue
// has no usable entry for it (then the English is shown).
std::optional<std::string_view> Translated(std::size_t row, std::optional<std::int64_t> count);

}  // namespace zirkota::text
