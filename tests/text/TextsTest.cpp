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
        EXPECT_EQ(Get(id), English(id)) << Key(id);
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

}  // namespace
}  // namespace zirkota::text
