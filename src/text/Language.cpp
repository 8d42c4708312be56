#include "text/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "text/Texts.h"

namespace zirkota::text {

namespace {

// po/*.po, written into the build by src/text/CMakeLists.txt.
constexpr ShippedCatalogue kShipped[] = {
#include "ShippedCatalogues.inc"
};

// The forms of each row in the language in force; empty where English shows.
struct InForce {
    std::string language = "en";
    PluralRule plural = PluralRule::NotOne;
    std::array<std::vector<std::string>, kCount> forms;
};

InForce& Active() {
    static InForce active;
    return active;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::span<const ShippedCatalogue> ShippedCatalogues() {
    return kShipped;
}

std::span<const std::string_view> Languages() {
    static const std::vector<std::string_view> languages = [] {
        std::vector<std::string_view> out;
        for (const ShippedCatalogue& c : kShipped) out.push_back(c.language);
        std::sort(out.begin(), out.end());
        out.insert(out.begin(), "en");
        return out;
    }();
    return languages;
}

std::string LanguageName(std::string_view language) {
    for (const ShippedCatalogue& shipped : kShipped)
        if (shipped.language == language) {
            const std::string name = ReadCatalogue(shipped.po, shipped.language).languageName;
            return name.empty() ? std::string(language) : name;
        }
    return language == "en" ? "English" : std::string(language);
}

std::string LanguageList() {
    std::string list;
    for (const std::string_view language : Languages())
        list += (list.empty() ? "" : ", ") + std::string(language);
    return list;
}

std::optional<std::string_view> LanguageOf(std::string_view code) {
    if (code == "C" || code == "POSIX") return "en";
    if (code == kPseudoLanguage) return kPseudoLanguage;
    std::string base;
    for (const char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        base += Lower(c);
    }
    for (const std::string_view language : Languages())
        if (language == base) return language;
    return std::nullopt;
}

std::string_view LanguageFromEnvironment(std::optional<std::string> (*get)(const char* name)) {
    std::optional<std::string> locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::optional<std::string> value = get(name); value && !value->empty()) {
            locale = value;
            break;
        }
    if (!locale || *locale == "C" || *locale == "POSIX") return "en";
    if (const std::optional<std::string> list = get("LANGUAGE"); list && !list->empty()) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto language = LanguageOf(rest.substr(0, colon))) return *language;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    return LanguageOf(*locale).value_or("en");
}

std::string_view LanguageFromEnvironment() {
    return LanguageFromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once at start
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

std::string Pseudo(std::string_view english) {
    // Each ASCII letter's accented twin, in UTF-8.
    static constexpr std::string_view kLower[26] = {"á", "ƀ", "ç", "ď", "é", "ƒ", "ğ", "ĥ", "í",
                                                    "ĵ", "ķ", "ĺ", "ɱ", "ñ", "ó", "ƥ", "ʠ", "ŕ",
                                                    "š", "ţ", "ú", "ṽ", "ŵ", "ẋ", "ý", "ž"};
    static constexpr std::string_view kUpper[26] = {"Á", "Ɓ", "Ç", "Ď", "É", "Ƒ", "Ğ", "Ĥ", "Í",
                                                    "Ĵ", "Ķ", "Ĺ", "Ṁ", "Ñ", "Ó", "Ƥ", "Ɋ", "Ŕ",
                                                    "Š", "Ţ", "Ú", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
    // A text without two letters in a row names quantities ("l1", "i=v/w",
    // "w ≤"): every language writes it so, and so does this one.
    bool words = false;
    for (std::size_t k = 1; k < english.size() && !words; ++k)
        words = std::isalpha(static_cast<unsigned char>(english[k - 1])) != 0 &&
                std::isalpha(static_cast<unsigned char>(english[k])) != 0;
    if (!words) return std::string(english);
    std::string out = "[";
    std::size_t letters = 0;  // characters shown, for the lengthening
    for (std::size_t k = 0; k < english.size(); ++k) {
        const char c = english[k];
        const auto u = static_cast<unsigned char>(c);
        if (c == '{') {  // a placeholder stays as it is
            const std::size_t close = english.find('}', k);
            if (close != std::string_view::npos) {
                out += english.substr(k, close - k + 1);
                k = close;
                continue;
            }
        }
        if (c == '&' && k + 1 < english.size()) {  // and so does an access key
            out += english.substr(k, 2);
            ++k;
            ++letters;
            continue;
        }
        if ((u & 0xC0) != 0x80) ++letters;
        if (c >= 'a' && c <= 'z')
            out += kLower[c - 'a'];
        else if (c >= 'A' && c <= 'Z')
            out += kUpper[c - 'A'];
        else
            out += c;
    }
    // The lengthening comes in words of five, so that a long text still
    // breaks into lines where a translation's would.
    const std::size_t longer = (letters * 4 + 9) / 10;
    for (std::size_t k = 0; k < longer; ++k) {
        if (k > 0 && k % 5 == 0) out += ' ';
        out += k % 5 % 2 == 0 ? "~" : "·";
    }
    return out + "]";
}

bool SetLanguage(std::string_view code) {
    InForce& active = Active();
    active = InForce{};
    const std::optional<std::string_view> language = LanguageOf(code);
    if (!language) return false;
    if (*language == "en") return true;
    if (*language == kPseudoLanguage) {
        active.language = std::string(kPseudoLanguage);
        for (std::size_t k = 0; k < kCount; ++k) {
            const Id id = static_cast<Id>(k);
            active.forms[k].push_back(Pseudo(English(id)));
            if (IsPlural(id)) active.forms[k].push_back(Pseudo(EnglishPlural(id)));
        }
        return true;
    }
    for (const ShippedCatalogue& shipped : kShipped) {
        if (shipped.language != *language) continue;
        const Catalogue catalogue = ReadCatalogue(shipped.po, shipped.language);
        active.language = std::string(*language);
        active.plural = catalogue.plural;
        for (const CatalogueEntry& entry : catalogue.entries) {
            const std::optional<Id> id = IdOf(entry.key);
            // A draft, an entry of an English that has changed since, or a
            // form missing: the row's English shows instead.
            if (!id || entry.fuzzy || entry.english != English(*id) ||
                entry.englishPlural != EnglishPlural(*id))
                continue;
            const std::size_t want =
                IsPlural(*id) ? static_cast<std::size_t>(catalogue.pluralForms) : 1;
            if (entry.forms.size() != want ||
                std::any_of(entry.forms.begin(), entry.forms.end(),
                            [](const std::string& f) { return f.empty(); }))
                continue;
            active.forms[static_cast<std::size_t>(*id)] = entry.forms;
        }
        return true;
    }
    return false;
}

std::string_view CurrentLanguage() {
    return Active().language;
}

std::optional<std::string_view> Translated(std::size_t row, std::optional<std::int64_t> count) {
    const InForce& active = Active();
    const std::vector<std::string>& forms = active.forms[row];
    if (forms.empty()) return std::nullopt;
    if (forms.size() == 1) return forms[0];
    return forms[PluralIndex(active.plural, count.value_or(2))];
}

}  // namespace zirkota::text
