// Worksheets: a grid of closed paths from a list of entries, bad lines
// reported and skipped.
#include "outputs/Worksheet.h"

#include <gtest/gtest.h>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;

// Checks worksheets at two levels: the list parser and the column rule are called directly, then
// the renderer is run on list files written into scratch folders. The line number found while
// parsing has to survive into the messages on standard error, which are mostly compared whole. A
// run succeeds as long as one curve can be drawn, and bad lines only add messages. Finished SVG
// sheets are read back by a Python script that compares their captions in order.
TEST(ParseEntryListTest, SkipsBlankAndCommentLinesAndReportsWrongFieldCounts) {
    std::vector<LineMessage> problems;
    const auto entries = ParseEntryList(
        "# v w l1 l2\n3 1 80 20\n\n   \n  # indented\n-3\t1  80 20\r\n1 2 3\n1 2 3 4 5\n-1 4 80 "
        "10\n"
        "5 2 60 30 # a comment after the numbers\n5 2 60 #30\n",
        "L", problems);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].line, 10);
    EXPECT_EQ(entries[3].l2, "30");
    EXPECT_EQ(entries[0].line, 2);
    EXPECT_EQ(entries[1].line, 6);
    EXPECT_EQ(entries[1].v, "-3");
    EXPECT_EQ(entries[1].l2, "20");
    EXPECT_EQ(entries[2].line, 9);
    EXPECT_EQ(entries[2].l1, "80");
    ASSERT_EQ(problems.size(), 3u);
    // A # starts a comment even when glued to a number, so "5 2 60 #30" has three fields left.
    EXPECT_EQ(problems[2].text, "L:11: expected 4 fields \"v w l1 l2\", found 3; line skipped");
    EXPECT_EQ(problems[0].line, 7);
    EXPECT_EQ(problems[0].text, "L:7: expected 4 fields \"v w l1 l2\", found 3; line skipped");
    EXPECT_EQ(problems[1].text, "L:8: expected 4 fields \"v w l1 l2\", found 5; line skipped");
}

TEST(WorksheetColumnsTest, MakesANearlySquareGrid) {
    // Each pair is a number of curves and its columns, the smallest c with c * c at least that
    // number: 4 curves fit in 2 columns, 5 need 3.
    const int expected[][2] = {{1, 1}, {2, 2}, {4, 2}, {5, 3}, {9, 3}, {10, 4}};
    for (const auto& c : expected) EXPECT_EQ(WorksheetColumns(c[0]), c[1]) << c[0];
}

// Only the common part: each test appends its own assertions on `captions` and `root`. A cell
// without a caption or a path raises an exception, which fails the check too.
const char* const kSheetCheck = R"(
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
ns = '{http://www.w3.org/2000/svg}'
cells = root.findall(ns + 'g')
captions = [g.find(ns + 'text').text for g in cells]
assert all(g.find(ns + 'path').get('d').endswith('Z') for g in cells)
)";

TEST(WorksheetFileTest, DrawsTheGoodLinesAndReportsTheBadOnes) {
    const auto dir = ScratchDir("sheet");
    const auto list = dir / "curves.txt";
    const auto sheet = dir / "sheet.svg";
    WriteFile(list,
              "# a worksheet\n"
              "3 1 80 20\n"
              "-3 1 80\n"
              "a 1 80 20\n"
              "\n"
              "3 1 -20 20\n"
              "-1 1 30 20\n"
              "5 0 80 20\n"
              "1 2 80 40\n");
    const Outcome run = RunRender("--sheet " + Quote(sheet) + " --entries " + Quote(list));
    EXPECT_EQ(run.status, 0);
    // Each line names the program, then the list and the line.
    const std::string name = "zirkota-render: " + list.string();
    EXPECT_EQ(run.err, name + ":3: expected 4 fields \"v w l1 l2\", found 3; line skipped\n" +
                           name + ":4: warning: Error at position: 1\n" + name +
                           ":4: GO refuses these entries; line skipped\n" + name +
                           ":6: error: Floating point division by zero; line skipped\n" + name +
                           ":8: warning: The w value must be > then zero !!!\n" + name +
                           ":8: GO refuses these entries; line skipped\n");
    EXPECT_TRUE(PythonCheck(dir,
                            std::string(kSheetCheck) +
                                "assert captions == ["
                                "'v = 3, w = 1, l1 = 80, l2 = 20; i = 3.0000, \u03bb = 4.0000', "
                                "'v = -1, w = 1, l1 = 30, l2 = 20; i = -1.0000, \u03bb = 1.5000', "
                                "'v = 1, w = 2, l1 = 80, l2 = 40; i = 0.5000, \u03bb = 2.0000'"
                                "], captions\n"
                                "assert root.get('width') == '640', root.get('width')\n",
                            sheet));
    std::filesystem::remove_all(dir);
}

TEST(WorksheetFileTest, WritesNothingWhenNoLineCanBeDrawn) {
    const auto dir = ScratchDir("sheet-empty");
    const auto list = dir / "curves.txt";
    const auto sheet = dir / "sheet.svg";
    WriteFile(list, "# nothing good\n0 1 80 20\n\n");
    const Outcome run = RunRender("--sheet " + Quote(sheet) + " --entries " + Quote(list));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(list.string() + ":2: GO refuses these entries: v is 0; line skipped\n"),
              std::string::npos)
        << run.err;
    // A run that draws nothing must not leave an empty sheet behind.
    EXPECT_FALSE(std::filesystem::exists(sheet));
    // A list that cannot be found has its own status, 66, apart from the 1 for a list without a
    // usable line.
    EXPECT_EQ(
        RunRender("--sheet " + Quote(sheet) + " --entries " + Quote(dir / "missing.txt")).status,
        66);
    std::filesystem::remove_all(dir);
}

// A list saved with a byte-order mark keeps its first curve, and a line GO
// refuses without a warning says why, as a single entry does.
TEST(WorksheetListTest, SkipsAByteOrderMarkAndSaysWhyALineIsRefused) {
    const auto dir = ScratchDir("sheet-list");
    const auto list = dir / "bom.txt";
    WriteFile(list,
              "\xEF\xBB\xBF"
              "3 1 80 20\n0 1 80 20\n1 2 x 20\n1 2 80 0x\n");
    const Outcome run =
        RunRender("--sheet " + Quote(dir / "sheet.svg") + " --entries " + Quote(list));
    EXPECT_EQ(run.status, 0);
    // Each line names the program, then the list and the line.
    const std::string name = "zirkota-render: " + list.string();
    EXPECT_EQ(run.err, name + ":2: GO refuses these entries: v is 0; line skipped\n" + name +
                           ":3: GO refuses these entries: l1 is 0 (\"x\" reads as 0); line "
                           "skipped\n" +
                           name +
                           ":4: GO refuses these entries: l2 is 0 (\"0x\" reads as 0); "
                           "line skipped\n");
    EXPECT_TRUE(PythonCheck(dir,
                            std::string(kSheetCheck) +
                                "assert captions == ["
                                "'v = 3, w = 1, l1 = 80, l2 = 20; i = 3.0000, \u03bb = 4.0000'"
                                "], captions\n",
                            dir / "sheet.svg"));
    std::filesystem::remove_all(dir);
}

// The kind of sheet follows the file's extension in any case.
TEST(WorksheetFileTest, TheExtensionChoosesPdfInAnyCase) {
    const auto dir = ScratchDir("sheet-case");
    const auto list = dir / "curves.txt";
    WriteFile(list, "3 1 80 20\n");
    // Both signatures are five characters long, matching the substr below. A name without an
    // extension gives SVG.
    const struct {
        const char* name;
        const char* start;
    } cases[] = {{"t.PDF", "%PDF-"}, {"t.Pdf", "%PDF-"}, {"t.pdf", "%PDF-"},
                 {"t.Svg", "<?xml"}, {"t.SVG", "<?xml"}, {"t", "<?xml"}};
    for (const auto& c : cases) {
        const auto sheet = dir / c.name;
        const Outcome run = RunRender("--sheet " + Quote(sheet) + " --entries " + Quote(list));
        // Stops at the first failed run, since there may be no sheet to read after it.
        ASSERT_EQ(run.status, 0) << c.name << run.err;
        EXPECT_EQ(ReadFile(sheet).substr(0, 5), c.start) << c.name;
    }
    std::filesystem::remove_all(dir);
}

// The entry lines are counted as the parser reads them: its entries and its
// lines of other field counts, never blank or comment lines.
TEST(ListLimitTest, CountsTheLinesTheParserReads) {
    const std::string lists[] = {"",
                                 "\n\n",
                                 "# a\n  # b\n\t\n",
                                 "3 1 80 20",
                                 "\xEF\xBB\xBF"
                                 "3 1 80 20\n1 2\n#\n",
                                 " \r\n1 2 3 4 # x\n\v5 6 7 8 9\n",
                                 "a\n\xEF\xBB\xBF\n"};
    for (const std::string& list : lists) {
        std::vector<LineMessage> problems;
        const std::size_t read = ParseEntryList(list, "L", problems).size() + problems.size();
        EXPECT_EQ(CountEntryLines(list), static_cast<int>(read)) << list;
    }
    std::string many;
    for (int k = 0; k < 3 * kMostListedCurves; ++k) many += "3 1 80 20\n";
    EXPECT_EQ(CountEntryLines(many), kMostListedCurves + 1);  // it stops there
}

// A list beyond the limits is refused before any curve is drawn, with the
// list's status (66); at the limit it is drawn.
TEST(ListLimitTest, ListsBeyondTheLimitsAreRefusedAtOnce) {
    const auto dir = ScratchDir("list-limit");
    std::string atLimit = "# the most a list may hold\n";
    for (int k = 0; k < kMostListedCurves; ++k) atLimit += "3 1 80 20\n";
    WriteFile(dir / "at-limit.txt", atLimit);
    WriteFile(dir / "beyond.txt", atLimit + "4 1 80 20\n");
    for (const char* output : {"--sheet", "--overlay"}) {
        const std::string file = " " + Quote(dir / "out.svg") + " --entries ";
        const Outcome drawn = RunRender(output + file + Quote(dir / "at-limit.txt"));
        EXPECT_EQ(drawn.status, 0) << output << drawn.err;
        const Outcome beyond = RunRender(output + file + Quote(dir / "beyond.txt"));
        EXPECT_EQ(beyond.status, 66) << output;
        EXPECT_EQ(beyond.err, "zirkota-render: " + (dir / "beyond.txt").string() +
                                  " holds more than 5000 entry lines, the most a sheet or an "
                                  "overlay takes; split the list\n");
        const Outcome endless = RunRender(output + file + "/dev/zero");
        EXPECT_EQ(endless.status, 66) << output;
        EXPECT_EQ(endless.err, "zirkota-render: cannot read /dev/zero: more than 16777216 bytes\n");
    }
    std::filesystem::remove_all(dir);
}

// A PDF's words are UTF-8: a title of another encoding is refused as a bad
// command line; a list's name of one is shown with replacement characters.
TEST(ListLimitTest, ATitleThatIsNotUtf8IsRefusedAndAListNameShownReplaced) {
    const auto dir = ScratchDir("sheet-utf8");
    const auto list = dir / "Le\xe7on.txt";
    WriteFile(list, "3 1 80 20\n");
    const Outcome titled = RunRender("--sheet " + Quote(dir / "a.pdf") + " --entries " +
                                     Quote(list) + " --title " + Quote("Le\xe7on\n1"));
    EXPECT_EQ(titled.status, 64);
    EXPECT_EQ(titled.err, "zirkota-render: --title is not UTF-8 text: Le\\xe7on\\n1\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "a.pdf"));
    const Outcome named =
        RunRender("--sheet " + Quote(dir / "b.pdf") + " --entries " + Quote(list));
    EXPECT_EQ(named.status, 0) << named.err;
    // The document's title as UTF-16: "Le", U+FFFD, "on.txt".
    EXPECT_NE(ReadFile(dir / "b.pdf").find("/Title <FEFF004C0065FFFD006F006E002E007400780074>"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
