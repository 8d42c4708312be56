#include "text/Texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zirkota::text {
namespace {

TEST(TextsTest, EveryRowHasItsOwnKeyAndAText) {
    std::set<std::string_view> keys;
    for (std::size_t k = 0; k < kCount; ++k) {
        const Id id = static_cast<Id>(k);
        EXPECT_FALSE(English(id).empty()) << Key(id);
        EXPECT_EQ(Get(id), IsPlural(id) ? EnglishPlural(id) : English(id)) << Key(id);
        EXPECT_TRUE(keys.insert(Key(id)).second) << "twice: " << Key(id);
    }
    EXPECT_EQ(Key(Id::MenuShow), "MenuShow");
}

TEST(TextsTest, FormatFillsPlaceholdersInAnyOrder) {
    struct Case {
        std::string_view pattern;
        std::string expected;
    };
    const Case cases[] = {
        {"frame {0} of {1}", "frame 12 of 300"},
        {"{1} frames, from {0}", "300 frames, from 12"},
        {"{{0} stays", "{0} stays"},
        {"{2} has no value", "{2} has no value"},
        {"open {", "open {"},
        {"{x} is no placeholder", "{x} is no placeholder"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, {"12", "300"}), c.expected) << c.pattern;
}

// The placeholders a text holds, "{0}{2}" for "from {0} to {2}".
std::string Placeholders(std::string_view text) {
    std::string out;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        if (const std::size_t close = text.find('}', at); close != std::string_view::npos)
            out += text.substr(at, close - at + 1);
    return out;
}

TEST(TextsTest, APluralRowPicksItsFormByTheCount) {
    int plurals = 0;
    for (std::size_t k = 0; k < kCount; ++k) {
        const Id id = static_cast<Id>(k);
        if (!IsPlural(id)) {
            EXPECT_EQ(FormatCount(id, 1, {"x"}), Format(id, {"x"})) << Key(id);
            continue;
        }
        ++plurals;
        EXPECT_EQ(Placeholders(English(id)), Placeholders(EnglishPlural(id))) << Key(id);
        EXPECT_EQ(FormatCount(id, 1, {"1"}), Format(English(id), {"1"})) << Key(id);
        for (const std::int64_t count : {0, 2, 11, 21, 101})
            EXPECT_EQ(FormatCount(id, count, {"n"}), Format(EnglishPlural(id), {"n"})) << Key(id);
    }
    EXPECT_GT(plurals, 0);
}

}  // namespace
}  // namespace zirkota::text
