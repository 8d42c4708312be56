// The grammar table read by each front-end's own reader: the window's
// command line, the renderer's and the page's address must accept a text as
// the same value or refuse it with the same words (grammar_table.txt; the
// programs themselves are run on it by grammar_table.sh and the page's test).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "form/AddressQuery.h"
#include "form/EntryOptions.h"
#include "form/ViewOptionList.h"
#include "form/WindowCommandLine.h"
#include "render/RenderOptions.h"

namespace zirkota {
namespace {

struct Row {
    std::string key, text, where, result;
};

std::vector<Row> Table() {
    std::ifstream in(ZIRKOTA_GRAMMAR_TABLE);
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t bar = line.find('|', start);
            fields.push_back(line.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        if (fields.size() == 4)
            rows.push_back({fields[0], fields[1], fields[2], fields[3]});
        else
            ADD_FAILURE() << "not a row of four fields: " << line;
    }
    return rows;
}

// What a front-end made of the text: "=VALUE" or "!WORDS" after the name.
std::string Outcome(const std::string& name, bool accepted, const std::string& valueOrError) {
    if (accepted) return "=" + valueOrError;
    const std::string prefix = name + " ";
    if (valueOrError.rfind(prefix, 0) != 0) return "?" + valueOrError;
    return "!" + valueOrError.substr(prefix.size());
}

std::string EntryKey(const std::string& key) {
    return "--" + key;
}

std::string WindowOutcome(const Row& row) {
    const std::string name = "--" + row.key;
    const Expected<WindowOptions> read = ParseWindowOptions({"zirkota", name, row.text});
    if (!read) return Outcome(name, false, read.Error());
    std::string value;
    if (row.key == "speed")
        value = std::to_string(*read->speed);
    else if (row.key == "show")
        value = form::ViewOptionList(*read->show);
    else if (row.key == "picture")
        value = *read->picture == form::PictureStyle::Smooth ? "smooth" : "classic";
    else if (const auto field = form::EntryOptionField(EntryKey(row.key)))
        value = *form::EntryTextOf(*read, *field);
    return Outcome(name, true, value);
}

// A plain decimal's value, worked out from its digits: the value the
// grammar must give every spelling of it.
Extended PlainDecimal(const std::string& text) {
    const bool negative = text[0] == '-';
    std::string digits;
    int scale = 0;
    bool fraction = false;
    for (const char c : text.substr(negative ? 1 : 0)) {
        if (c == '.')
            fraction = true;
        else
            digits += c, scale += fraction ? 1 : 0;
    }
    const Extended value = static_cast<Extended>(std::stoll(digits)) / PowerOfTen(scale);
    return negative ? -value : value;
}

std::string RenderOutcome(const Row& row) {
    static const std::map<std::string, std::vector<std::string>> kOutputFor = {
        {"samples", {"--kinematics-csv", "k.csv"}},
        {"size", {"--path-svg", "p.svg"}},
        {"stroke", {"--path-svg", "p.svg"}},
        {"angle", {"--mechanism-svg", "m.svg"}},
    };
    const std::string name = "--" + row.key;
    std::vector<std::string> args = {name, row.text};
    const auto output = kOutputFor.find(row.key);
    if (output == kOutputFor.end())
        args.push_back("--trace");
    else
        args.insert(args.end(), output->second.begin(), output->second.end());
    const Expected<RenderOptions> read = ParseRenderOptions(args);
    if (!read) return Outcome(name, false, read.Error());
    const std::string expected = row.result.substr(1);
    std::string value;
    if (row.key == "frame")
        value = std::to_string(read->frame);
    else if (row.key == "samples")
        value = std::to_string(read->samples);
    else if (row.key == "size")
        value = std::to_string(read->width) + "x" + std::to_string(read->height);
    else if (row.key == "stroke")
        value = read->stroke == PlainDecimal(expected) ? expected : "not " + expected;
    else if (row.key == "angle")
        value = (read->angle.negative ? "-" : "") + read->angle.whole +
                (read->angle.fraction.empty() ? "" : "." + read->angle.fraction);
    else if (row.key == "show")
        value = form::ViewOptionList(read->show);
    else if (const auto field = form::EntryOptionField(EntryKey(row.key)))
        value = form::EntryTextOf(*read, *field);
    return Outcome(name, true, value);
}

std::string PercentEncoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
            c == '.' || c == '-' || c == ',') {
            out += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            out += escape;
        }
    }
    return out;
}

std::string AddressOutcome(const Row& row) {
    const std::string part = row.key + "=" + PercentEncoded(row.text);
    const form::AddressLesson lesson = form::ReadAddress("?" + part);
    if (!lesson.ignored.empty()) {
        const std::string& ignored = lesson.ignored.front();
        // The notice names a long part by its first 24 characters.
        const std::string opening =
            (part.size() > 24 ? part.substr(0, 24) + "\u2026" : part) + " (";
        if (lesson.ignored.size() != 1 || ignored.rfind(opening, 0) != 0 || ignored.back() != ')')
            return "?" + form::IgnoredNotice(lesson);
        return Outcome(row.key, false,
                       ignored.substr(opening.size(), ignored.size() - opening.size() - 1));
    }
    if (row.key == "speed" && lesson.speed) return "=" + std::to_string(*lesson.speed);
    if (row.key == "show" && lesson.show) return "=" + form::ViewOptionList(*lesson.show);
    for (const auto& [field, text] : lesson.entries)
        if (form::AddressKey(field) == row.key) return "=" + text;
    return "?nothing taken";
}

TEST(GrammarTableTest, EveryFrontEndTakesEachTextAlike) {
    const std::vector<Row> rows = Table();
    ASSERT_GT(rows.size(), 40u);
    for (const Row& row : rows) {
        const std::string shown = row.key + " \"" + row.text + "\"";
        if (row.where.find('w') != std::string::npos) {
            EXPECT_EQ(WindowOutcome(row), row.result) << "the window's " << shown;
        }
        if (row.where.find('r') != std::string::npos) {
            EXPECT_EQ(RenderOutcome(row), row.result) << "the renderer's " << shown;
        }
        if (row.where.find('a') != std::string::npos) {
            EXPECT_EQ(AddressOutcome(row), row.result) << "the address's " << shown;
        }
    }
}

}  // namespace
}  // namespace zirkota
