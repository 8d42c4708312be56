// The plots of speed, acceleration and curvature against the crank angle, read
// back from the SVG the renderer writes: the marks of the cusps and the
// inflection points, their counts, the cursor, and the refusals of --angle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;

// Runs the renderer as a separate process and checks its exit status, what it leaves on disk and
// the plots it draws. For an SVG, this Python prelude is joined in front of a case's own
// assertions, so those can use the names it defines; PythonCheck gets the joined script and the
// plot file. The PDF is turned into text by command line tools and searched instead. Marks are
// told apart by shape and stroke colour alone, so a change of either in the renderer has to be
// made here too.
const char* const kPlotTools = R"(
import re, sys, xml.etree.ElementTree as ET
ns = '{http://www.w3.org/2000/svg}'
root = ET.parse(sys.argv[1]).getroot()
texts = [t.text for t in root.iter(ns + 'text')]
triangles = [p for p in root.iter(ns + 'path') if p.get('d', '').endswith('Z')]
rings = [c for c in root.iter(ns + 'circle') if c.get('stroke') == '#D55E00']
cursor = [l for l in root.iter(ns + 'line') if l.get('stroke') == '#B00000']
curves = [p for p in root.iter(ns + 'path') if p.get('stroke') == '#1F4FD1']
assert len(curves) == 3, len(curves)
)";

TEST(KinematicsPlotsTest, MarksAndCountsCuspsAndInflections) {
    const auto dir = ScratchDir("kinematics-plots");
    // The doubled backslashes hand Python the escape itself, which it decodes to the mark. In the
    // second case l1² + 8·l2² = 900 + 800 = 1700 is below 6·l1·l2 = 1800, hence two inflection
    // points. Its speed at 100 degrees is the root of 30² + 20² + 2·30·20·cos 100° ≈ 1091.6, or
    // 33.04.
    const struct {
        const char* args;
        const char* check;
    } cases[] = {
        // The deltoid: three cusps, 120 degrees apart, no inflection.
        {"--v 3 --l1 40",
         "assert '3 cusps \\u25b2, 0 inflection points \\u25cb over the closed path (1 crank "
         "turn)' "
         "in texts, texts\nassert len(triangles) == 3 and not rings and not cursor"},
        // |l1² + 8·l2²| < 6·|l1·l2|: two inflection points, no cusp.
        {"--v -1 --l1 30 --l2 10 --angle 100",
         "assert '0 cusps \\u25b2, 2 inflection points \\u25cb over the closed path (1 crank "
         "turn)' "
         "in texts, texts\nassert not triangles and len(rings) == 2 and len(cursor) == 1\n"
         "assert any(t.startswith('crank angle 100\\u00b0: speed 33.04') for t in texts), texts"},
        // Two turns of the crank close the path: the axis runs to 720 degrees.
        {"--v 1 --w 2 --l2 40 --angle -30",
         "assert '720' in texts and '0 cusps \\u25b2, 0 inflection points \\u25cb over the closed "
         "path (2 crank turns)' in texts, texts\nassert len(cursor) == 1"},
    };
    for (const auto& c : cases) {
        const auto file = dir / "plots.svg";
        const Outcome run = RunRender(std::string(c.args) + " --plots-svg " + Quote(file));
        // All cases write to the same file, so a failed run has to end the test here; otherwise
        // the check would read the plot of the case before.
        ASSERT_EQ(run.status, 0) << c.args << run.err;
        EXPECT_TRUE(PythonCheck(dir, std::string(kPlotTools) + c.check + "\n", file)) << c.args;
    }
}

// The same plots on an A5 page through cairo.
TEST(KinematicsPlotsTest, PdfIsOneA5PageWithTheCountsAndTheCursor) {
    const auto dir = ScratchDir("kinematics-plots-pdf");
    const auto file = dir / "plots.pdf";
    const Outcome run =
        RunRender("--v -1 --l1 30 --l2 10 --plots-pdf " + Quote(file) + " --angle 100");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto info = dir / "info.txt", words = dir / "words.txt";
    // The command succeeds only if pdfinfo is installed and can read the file, so a machine
    // without the tool fails here and not in the searches below.
    ASSERT_EQ(std::system(("pdfinfo " + Quote(file) + " > " + Quote(info)).c_str()), 0);
    const std::string pages = ReadFile(info);
    EXPECT_NE(pages.find("Pages:           1\n"), std::string::npos) << pages;
    // A5 is 148 by 210 mm; at 72 points to 25.4 mm that gives 419.528 by 595.276.
    EXPECT_NE(pages.find("419.528 x 595.276 pts"), std::string::npos) << pages;
    ASSERT_EQ(std::system(("pdftotext " + Quote(file) + " " + Quote(words)).c_str()), 0);
    const std::string text = ReadFile(words);
    for (const char* expected :
         {"0 cusps \u25B2, 2 inflection points \u25CB over the closed path (1 crank turn)",
          "Signed curvature", "crank angle 100\u00B0: speed 33.04"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(KinematicsPlotsTest, RefusesBadAnglesAndEntriesAsTheOtherOutputsDo) {
    const auto dir = ScratchDir("kinematics-plots-refusals");
    const std::string file = Quote((dir / "plots.svg").string());
    // Status 64 stands for a bad option, 1 and 2 for entries that are refused later. A length of
    // 1e400 therefore passes as an option and ends with 2, while an angle of 1e5000 is already
    // refused with 64.
    const struct {
        const char* args;
        int status;
    } cases[] = {
        {"--angle x", 64},       {"--angle nan", 64},
        {"--angle inf", 64},     {"--angle 1e5000", 64},
        {"--angle -1e4933", 64}, {"--angle ''", 64},
        {"--samples 10", 64},    {"--v 0", 1},
        {"--l1 1e400", 2},       {"--l1 -20 --l2 20", 2},
    };
    for (const auto& c : cases) {
        const Outcome run = RunRender("--plots-svg " + file + " " + c.args);
        EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
        // The directory is shared by the cases and never emptied between them, so a file left by
        // one refusal also fails the cases after it.
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.args;
    }
    const Outcome unwritable =
        RunRender("--plots-svg " + Quote((dir / "missing" / "p.svg").string()));
    EXPECT_EQ(unwritable.status, 73) << unwritable.err;
    // This also fails if the renderer creates the missing directory on its way to the refusal.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace zirkota
