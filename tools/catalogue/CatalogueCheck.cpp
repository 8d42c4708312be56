#include "CatalogueCheck.h"

#include <algorithm>
#include <set>
#include <string>

#include "text/Catalogue.h"
#include "text/Texts.h"

namespace zirkota::catalogue {

namespace {

// The placeholders a text holds, in order of their numbers: "{0}{2}" for
// "from {2} to {0}"; a translation may reorder them but not drop or add one.
std::multiset<std::string> Placeholders(std::string_view text) {
    std::multiset<std::string> out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{') continue;
        if (at + 1 < text.size() && text[at + 1] == '{') {
            ++at;
            continue;
        }
        const std::size_t close = text.find('}', at);
        if (close == std::string_view::npos) break;
        out.insert(std::string(text.substr(at, close - at + 1)));
    }
    return out;
}

}  // namespace

CheckResult CheckCatalogue(std::string_view po, std::string_view name) {
    CheckResult result;
    const text::Catalogue catalogue = text::ReadCatalogue(po, name);
    result.faults = catalogue.problems;
    std::set<std::string> done;
    const std::string prefix = std::string(name) + ":";
    for (const text::CatalogueEntry& entry : catalogue.entries) {
        const std::string where = prefix + std::to_string(entry.line) + ": " + entry.key + ": ";
        const std::optional<text::Id> id = text::IdOf(entry.key);
        if (!id) {
            result.faults.push_back(where + "no row of the table has this key");
            continue;
        }
        if (!done.insert(entry.key).second) {
            result.faults.push_back(where + "a second entry for the row");
            continue;
        }
        const bool plural = text::IsPlural(*id);
        if (plural != !entry.englishPlural.empty()) {
            result.faults.push_back(
                where + (plural ? "the row has forms by count: msgid_plural is missing"
                                : "the row has no forms by count: msgid_plural is one too many"));
            continue;
        }
        const bool current =
            entry.english == text::English(*id) && entry.englishPlural == text::EnglishPlural(*id);
        const bool empty =
            entry.forms.empty() || std::all_of(entry.forms.begin(), entry.forms.end(),
                                               [](const std::string& f) { return f.empty(); });
        if (!current || entry.fuzzy || empty) {
            result.untranslated.push_back(std::string(entry.key) +
                                          (!current      ? " (its English has changed)"
                                           : entry.fuzzy ? " (a draft)"
                                                         : ""));
            continue;
        }
        const std::size_t want = plural ? static_cast<std::size_t>(catalogue.pluralForms) : 1;
        if (entry.forms.size() != want) {
            result.faults.push_back(where + std::to_string(entry.forms.size()) +
                                    " forms, the language has " + std::to_string(want));
            continue;
        }
        bool faulty = false;
        for (const std::string& form : entry.forms) {
            if (form.empty()) {
                result.faults.push_back(where + "a form is empty");
                faulty = true;
            } else if (Placeholders(form) != Placeholders(text::English(*id))) {
                result.faults.push_back(where + "the placeholders of \"" + form +
                                        "\" are not those of its English");
                faulty = true;
            }
        }
        if (!faulty) ++result.translated;
    }
    for (std::size_t k = 0; k < text::kCount; ++k) {
        const std::string key(text::Key(static_cast<text::Id>(k)));
        if (!done.contains(key)) result.untranslated.push_back(key + " (no entry)");
    }
    return result;
}

}  // namespace zirkota::catalogue
