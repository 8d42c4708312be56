// What either program prints of a text a person typed or named: one line,
// its control characters and stray bytes escaped, its UTF-8 kept.
#include "outputs/PrintableText.h"

#include <gtest/gtest.h>

namespace zirkota {
namespace {

TEST(PrintableTextTest, ChecksReplacesAndEscapesByteForByte) {
    struct Case {
        std::string text;
        bool utf8;
        std::string replaced, printable;
    };
    const Case cases[] = {
        {"plain", true, "plain", "plain"},
        {"Le\xc3\xa7on \xe2\x80\x94 \xf0\x9f\x8e\xa1", true,
         "Le\xc3\xa7on \xe2\x80\x94 \xf0\x9f\x8e\xa1",
         "Le\xc3\xa7on \xe2\x80\x94 \xf0\x9f\x8e\xa1"},
        {"--a\nb\tc\x1b[31m\x7f", true, "--a\nb\tc\x1b[31m\x7f", "--a\\nb\\tc\\x1b[31m\\x7f"},
        {std::string("nul\0!", 5), true, std::string("nul\0!", 5), "nul\\x00!"},
        {"Le\xe7on", false, "Le\xef\xbf\xbdon", "Le\\xe7on"},
        {"\xc2\x9b"
         "2J",
         true,
         "\xc2\x9b"
         "2J",
         "\\xc2\\x9b2J"},                                               // a C1 control
        {"\xc0\xaf", false, "\xef\xbf\xbd\xef\xbf\xbd", "\\xc0\\xaf"},  // overlong
        {"\xed\xa0\x80", false, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", false,  // beyond U+10FFFF
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", "\\xf4\\x90\\x80\\x80"},
        {"cut \xe2\x80", false, "cut \xef\xbf\xbd\xef\xbf\xbd", "cut \\xe2\\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.printable;
        EXPECT_EQ(WithReplacementCharacters(c.text), c.replaced) << c.printable;
        EXPECT_TRUE(IsUtf8(WithReplacementCharacters(c.text))) << c.printable;
        EXPECT_EQ(PrintableLine(c.text), c.printable);
    }
}

}  // namespace
}  // namespace zirkota
