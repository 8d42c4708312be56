#include "text/Catalogue.h"

#include <cstddef>

namespace zirkota::text {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A quoted string of the catalogue with its escapes undone; false when the
// line holds no whole quoted string.
bool Unquote(std::string_view quoted, std::string& out) {
    quoted = Trim(quoted);
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
    quoted = quoted.substr(1, quoted.size() - 2);
    for (std::size_t k = 0; k < quoted.size(); ++k) {
        const char c = quoted[k];
        if (c != '\\') {
            if (c == '"') return false;
            out += c;
            continue;
        }
        if (++k == quoted.size()) return false;
        switch (quoted[k]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return false;
        }
    }
    return true;
}

// The value of a header field ("Language: de\n" gives "de").
std::string_view HeaderField(std::string_view header, std::string_view field) {
    for (std::size_t at = 0; at < header.size();) {
        std::size_t end = header.find('\n', at);
        if (end == std::string_view::npos) end = header.size();
        const std::string_view line = header.substr(at, end - at);
        if (line.substr(0, field.size()) == field && line.size() > field.size() &&
            line[field.size()] == ':')
            return Trim(line.substr(field.size() + 1));
        at = end + 1;
    }
    return {};
}

void ReadHeader(Catalogue& catalogue, std::string_view header, const std::string& where) {
    catalogue.language = std::string(HeaderField(header, "Language"));
    catalogue.languageName = std::string(HeaderField(header, "X-Language-Name"));
    if (catalogue.language.empty())
        catalogue.problems.push_back(where + "the header names no Language");
    std::string plural;
    for (const char c : HeaderField(header, "Plural-Forms"))
        if (c != ' ') plural += c;
    if (plural == "nplurals=2;plural=(n!=1);" || plural == "nplurals=2;plural=n!=1;") {
        catalogue.plural = PluralRule::NotOne;
    } else if (plural == "nplurals=2;plural=(n>1);" || plural == "nplurals=2;plural=n>1;") {
        catalogue.plural = PluralRule::AboveOne;
    } else {
        catalogue.problems.push_back(where + "Plural-Forms \"" + plural +
                                     "\" is not one of nplurals=2; plural=(n != 1); or (n > 1);");
    }
}

}  // namespace

std::size_t PluralIndex(PluralRule rule, std::int64_t count) {
    return rule == PluralRule::NotOne ? (count != 1 ? 1 : 0) : (count > 1 ? 1 : 0);
}

Catalogue ReadCatalogue(std::string_view po, std::string_view name) {
    Catalogue catalogue;
    CatalogueEntry entry;
    bool open = false;  // an entry has begun
    bool haveHeader = false;
    std::string* field = nullptr;  // what a continued string adds to
    bool nextFuzzy = false;
    int lineNumber = 0;
    auto where = [&](int line) { return std::string(name) + ":" + std::to_string(line) + ": "; };
    auto finish = [&] {
        if (!open) return;
        if (entry.english.empty() && entry.key.empty()) {
            if (haveHeader) catalogue.problems.push_back(where(entry.line) + "a second header");
            haveHeader = true;
            ReadHeader(catalogue, entry.forms.empty() ? std::string_view{} : entry.forms[0],
                       where(entry.line));
        } else if (entry.key.empty()) {
            catalogue.problems.push_back(where(entry.line) +
                                         "an entry without msgctxt (the row's key)");
        } else {
            catalogue.entries.push_back(entry);
        }
        entry = CatalogueEntry{};
        open = false;
        field = nullptr;
    };
    auto begin = [&] {
        if (!open) {
            open = true;
            entry.line = lineNumber;
            entry.fuzzy = nextFuzzy;
            nextFuzzy = false;
        }
    };
    for (std::size_t at = 0; at <= po.size();) {
        std::size_t end = po.find('\n', at);
        if (end == std::string_view::npos) end = po.size();
        const std::string_view line = Trim(po.substr(at, end - at));
        at = end + 1;
        ++lineNumber;
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.front() == '#') {
            if (line.substr(0, 2) == "#,") {
                if (open && field != nullptr) finish();
                if (line.find("fuzzy") != std::string_view::npos) nextFuzzy = true;
            }
            continue;
        }
        if (line.front() == '"') {
            std::string value;
            if (field == nullptr || !Unquote(line, value))
                catalogue.problems.push_back(where(lineNumber) + "a string that continues nothing");
            else
                *field += value;
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view{} : line.substr(space);
        std::string value;
        if (!Unquote(rest, value)) {
            catalogue.problems.push_back(where(lineNumber) + "cannot read \"" + std::string(line) +
                                         "\"");
            continue;
        }
        if (keyword == "msgctxt") {
            finish();
            begin();
            entry.key = value;
            field = &entry.key;
        } else if (keyword == "msgid") {
            if (open && !entry.forms.empty()) finish();
            begin();
            entry.english = value;
            field = &entry.english;
        } else if (keyword == "msgid_plural") {
            entry.englishPlural = value;
            field = &entry.englishPlural;
        } else if (keyword == "msgstr" || keyword.substr(0, 7) == "msgstr[") {
            std::size_t index = 0;
            if (keyword != "msgstr") {
                const std::string_view digits = keyword.substr(7, keyword.size() - 8);
                if (keyword.back() != ']' || digits.size() != 1 || digits[0] < '0' ||
                    digits[0] > '9') {
                    catalogue.problems.push_back(where(lineNumber) + "cannot read \"" +
                                                 std::string(keyword) + "\"");
                    continue;
                }
                index = static_cast<std::size_t>(digits[0] - '0');
            }
            if (entry.forms.size() != index) {
                catalogue.problems.push_back(where(lineNumber) + "the forms are out of order");
                continue;
            }
            entry.forms.push_back(value);
            field = &entry.forms.back();
        } else {
            catalogue.problems.push_back(where(lineNumber) + "unknown keyword \"" +
                                         std::string(keyword) + "\"");
        }
    }
    finish();
    if (!haveHeader) catalogue.problems.push_back(std::string(name) + ": no header entry");
    return catalogue;
}

}  // namespace zirkota::text
