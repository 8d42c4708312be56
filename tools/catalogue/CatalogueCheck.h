#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zirkota::catalogue {

// What a catalogue holds against the table of texts.
struct CheckResult {
    // Faults of the catalogue itself: what cannot be read, an entry no row
    // uses, an entry twice, a translation whose placeholders differ from its
    // English, a plural entry without its forms.
    std::vector<std::string> faults;
    // Rows the catalogue leaves in English: no entry, an empty or draft
    // translation, or an entry for an English that has changed since.
    std::vector<std::string> untranslated;
    std::size_t translated = 0;
};

CheckResult CheckCatalogue(std::string_view po, std::string_view name);

}  // namespace zirkota::catalogue
