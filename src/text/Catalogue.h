#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zirkota::text {

// One entry of a gettext catalogue (.po) as ZIRKOTA writes them: the row's
// key as msgctxt, its English as msgid (and msgid_plural), the translation as
// msgstr or msgstr[0], msgstr[1], ...
struct CatalogueEntry {
    std::string key;
    std::string english;
    std::string englishPlural;       // empty unless the row has forms by count
    std::vector<std::string> forms;  // msgstr, or msgstr[0..n-1]
    bool fuzzy = false;              // "#, fuzzy": a translator's draft, not shown
    int line = 0;                    // where the entry starts, for messages
};

// How a language picks a plural form for a count. The rules ZIRKOTA's
// catalogues may name are the two-form ones: "n != 1" (English, German,
// Dutch, ...) and "n > 1" (French, Portuguese of Brazil).
enum class PluralRule : std::uint8_t { NotOne, AboveOne };

struct Catalogue {
    std::string language;      // the header's Language, "de"
    std::string languageName;  // X-Language-Name, the language's own name ("Deutsch")
    PluralRule plural = PluralRule::NotOne;
    int pluralForms = 2;
    std::vector<CatalogueEntry> entries;
    std::vector<std::string> problems;  // what could not be read, "de.po:12: ..."
};

// Reads a catalogue's text; `name` prefixes its problems ("de.po").
Catalogue ReadCatalogue(std::string_view po, std::string_view name);

// The form a count takes under a rule: 0 for the form of one, 1 otherwise.
std::size_t PluralIndex(PluralRule rule, std::int64_t count);

}  // namespace zirkota::text
