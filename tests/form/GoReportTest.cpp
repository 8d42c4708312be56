#include "form/GoReport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ShellFront.h"

namespace zirkota::form {
namespace {

using Front = test::ShellFront;

struct Case {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    const char* line;
};

// What the line says after GO, for entries GO takes, refuses without a box,
// refuses with one, and that end in an error.
TEST(GoReport, SaysWhatGoDidWithTheEntries) {
    const Case cases[] = {
        // Taken as typed, the displays exact: nothing to say.
        {"3", "1", "80", "20", ""},
        {"$1F", "0x3", "60.5", "21.25", "GO: i = 10.33333333\u2026; lambda = 2.847058823\u2026"},
        // Refused without a box.
        {"0", "1", "80", "20", "GO did nothing: v is 0"},
        {"3", "1", "0x50", "20",
         "GO did nothing: l1 \"0x50\" reads as 0: \"x\" at position 2 ends the number"},
        {"3", "1", "80", "  0", "GO did nothing: l2 is 0"},
        {"3", "1", "00", "20", "GO did nothing: l1 \"00\" reads as 0"},
        {"3", "1", "", "20", "GO did nothing: l1 is empty, which reads as 0"},
        {"3", "1", "1e-5000", "20", "GO did nothing: l1 \"1e-5000\" reads as 0"},
        {"$0", "1", "abc", "8.5 ",
         "GO did nothing: v \"$0\" reads as 0; l1 \"abc\" reads as 0: \"a\" at position 1 ends the "
         "number; l2 \"8.5 \" read as 85: a blank at position 4 ends the number"},
        // Taken, but read otherwise than typed.
        {"3", "1", "8.5 ", "20",
         "GO: l1 \"8.5 \" read as 85: a blank at position 4 ends the number"},
        {"3", "1", "1,5", "20", "GO: l1 \"1,5\" read as 1: a comma ends the number, use a point"},
        // The displays cut i or lambda.
        {"-1234", "31", "80", "20", "GO: i = -39.80645161\u2026"},
        {"1", "32", "80", "20", "GO: i = 0.03125"},
        {"1", "3", "80", "30", "GO: i = 0.3333333333\u2026; lambda = 2.666666666\u2026"},
        // Refused with a box, which the line names too.
        {"1a", "1", "80", "20",
         "GO did nothing: v \"1a\": \"a\" at position 2 does not belong in a whole number"},
        {"0", "0", "0", "0", "GO did nothing: v is 0; w is 0, not above 0; l1 is 0; l2 is 0"},
        {"3", "-2", "80", "20", "GO did nothing: w is -2, not above 0"},
        // Ended by an error box.
        {"3", "1", "1e400", "20", "GO did nothing: l1 \"1e400\" is too large"},
        {"3", "1", "-20", "20", "GO did nothing: an error ended it (see its box)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.v) + "|" + c.w + "|" + c.l1 + "|" + c.l2);
        Front front(c.v, c.w, c.l1, c.l2);
        front.shell.Go();
        EXPECT_EQ(front.shell.GoLine(), c.line);
    }
}

// Every way an entry's text is refused or read otherwise, named in words
// beside the classic box, which stays as it was: the entry, the reason, and
// the character or the range where there is one.
TEST(GoReport, NamesEachRefusalCauseBesideTheClassicBox) {
    struct Refusal {
        EntryField field;
        const char* text;
        const char* line;
        const char* boxes;  // the classic boxes' texts, one a line
    };
    const Refusal cases[] = {
        {EntryField::V, "99999999999",
         "GO did nothing: v \"99999999999\" is beyond the whole numbers, -2147483648 to 2147483647 "
         "(up to 8 hexadecimal digits)",
         "warning: Error at position: 10\n"},
        {EntryField::W, "2147483648",
         "GO did nothing: w \"2147483648\" is beyond the whole numbers, -2147483648 to 2147483647 "
         "(up to 8 hexadecimal digits)",
         "warning: Error at position: 11\nwarning: The w value must be > then zero !!!\n"},
        {EntryField::V, "$123456789",
         "GO did nothing: v \"$123456789\" is beyond the whole numbers, -2147483648 to 2147483647 "
         "(up to 8 hexadecimal digits)",
         "warning: Error at position: 10\n"},
        {EntryField::V, "", "GO did nothing: v is empty: it needs a whole number",
         "warning: Error at position: 1\n"},
        {EntryField::W, "   ", "GO did nothing: w is empty: it needs a whole number",
         "warning: Error at position: 4\nwarning: The w value must be > then zero !!!\n"},
        {EntryField::V, "-", "GO did nothing: v \"-\" has no digits after \"-\"",
         "warning: Error at position: 2\n"},
        {EntryField::W, " 0x", "GO did nothing: w \" 0x\" has no digits after \"0x\"",
         "warning: Error at position: 4\nwarning: The w value must be > then zero !!!\n"},
        {EntryField::V, "8,5",
         "GO did nothing: v \"8,5\": \",\" at position 2 does not belong in a whole number",
         "warning: Error at position: 2\n"},
        {EntryField::W, "1 ",
         "GO did nothing: w \"1 \": a blank at position 2 does not belong in a whole number",
         "warning: Error at position: 2\n"},
        {EntryField::V, "5\u00b0",
         "GO did nothing: v \"5\u00b0\": \"\u00b0\" at position 2 does not belong in a whole "
         "number",
         "warning: Error at position: 2\n"},
        {EntryField::L1, "8,5", "GO: l1 \"8,5\" read as 8: a comma ends the number, use a point",
         ""},
        {EntryField::L2, "40mm",
         "GO: l2 \"40mm\" read as 40: \"m\" at position 3 ends the number; the curve: deltoid", ""},
        {EntryField::L1, "8e", "GO: l1 \"8e\" read as 8: the exponent has no digits", ""},
        {EntryField::L2, "", "GO did nothing: l2 is empty, which reads as 0", ""},
        {EntryField::L1, ",5",
         "GO did nothing: l1 \",5\" reads as 0: a comma ends the number, use a point", ""},
        {EntryField::L2, "1e999", "GO did nothing: l2 \"1e999\" is too large",
         "box: Floating point overflow.\n"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text);
        Front front("3", "1", "80", "20");
        std::string texts[] = {"3", "1", "80", "20"};
        texts[static_cast<int>(c.field)] = c.text;
        front.Type(texts[0], texts[1], texts[2], texts[3]);
        front.shell.Go();
        EXPECT_EQ(front.shell.GoLine(), c.line);
        std::string boxes;
        for (const std::string& event : front.Events()) {
            if (event.starts_with("warning: ") || event.starts_with("box: ")) boxes += event + "\n";
        }
        EXPECT_EQ(boxes, c.boxes);
    }
}

// Each GO says its own: a taken GO after a refused one leaves no trace of it.
TEST(GoReport, EachGoReplacesTheLine) {
    Front front("0", "1", "80", "20");
    EXPECT_EQ(front.shell.GoLine(), "");
    EXPECT_FALSE(front.shell.Go());
    EXPECT_EQ(front.shell.GoLine(), "GO did nothing: v is 0");
    front.Type("3", "1", "80", "20");
    EXPECT_TRUE(front.shell.Go());
    EXPECT_EQ(front.shell.GoLine(), "");
}

// The line shows before GO's boxes open, so the window around a box stays
// as it is when the box goes; an accepted GO tells its line once it is done.
TEST(GoReport, LineShowsBeforeTheBoxes) {
    const std::pair<std::vector<const char*>, std::vector<std::string>> cases[] = {
        {{"3", "0", "80", "20"},
         {"line: GO did nothing: w is 0, not above 0",
          "warning: The w value must be > then zero !!!"}},
        {{"3", "1", "-20", "20"},
         {"line: GO did nothing: an error ended it (see its box)",
          "box: Floating point division by zero."}},
        {{"1", "3", "80", "20"}, {"line: GO: i = 0.3333333333\u2026"}},
        {{"3", "1", "80", "20"}, {}},
    };
    for (const auto& [texts, events] : cases) {
        Front front(texts[0], texts[1], texts[2], texts[3]);
        front.shell.Go();
        EXPECT_EQ(front.Events(), events) << texts[0] << " " << texts[1] << " " << texts[2];
    }
}

TEST(GoReport, FullRatioKeepsTheWholePartAndTenSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {3, "3"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333\u2026"},
        {-1234.0 / 31, "-39.80645161\u2026"},
        {0.000123456789012345, "0.0001234567890\u2026"},
        {123456789012.5, "123456789012\u2026"},
        {1e40 / 3, "3.333333333\u2026e+39"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FullRatioText(value), text) << value;
}

}  // namespace
}  // namespace zirkota::form
