// The plots of speed, acceleration and curvature against the crank angle, read
// back from the SVG the renderer writes: the marks of the cusps and the
// inflection points, their counts, the cursor, and the refusals of --angle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AcceptedState.h"
#include "RenderProcess.h"
#include "model/Palette.h"
#include "outputs/CrankAngle.h"
#include "outputs/FileOutput.h"
#include "outputs/KinematicsPlots.h"
#include "text/Texts.h"

namespace zirkota {
namespace {

using namespace testing_render;

// The plots' colours are the one palette's: the path's blue, the crank's red,
// the inflection circle's colour.
const std::string kPlotTools = R"(
import re, sys, xml.etree.ElementTree as ET
ns = '{http://www.w3.org/2000/svg}'
root = ET.parse(sys.argv[1]).getroot()
texts = [t.text for t in root.iter(ns + 'text')]
triangles = [p for p in root.iter(ns + 'path') if p.get('d', '').endswith('Z')]
rings = [c for c in root.iter(ns + 'circle') if c.get('stroke') == ')" +
                               CssColor(palette::kInflectionCircle.pen) + R"(']
cursor = [l for l in root.iter(ns + 'line') if l.get('stroke') == ')" +
                               CssColor(palette::kLinks) + R"(']
curves = [p for p in root.iter(ns + 'path') if p.get('stroke') == ')" +
                               CssColor(palette::kPath) + R"(']
assert len(curves) == 3, len(curves)
# Every symbol of the caption is named once.
assert texts.count(')" + std::string(text::Get(text::Id::FigureSymbols)) +
                               R"(') == 1, texts
# Marks across the panels (the cursor, the cusps' dotted lines) stay inside
# the panels' frames, off the titles and the angles' labels between them.
panels = [(float(r.get('y')), float(r.get('y')) + float(r.get('height'))) for r in root.iter(ns + 'rect')
          if r.get('stroke') == '#000000']
assert len(panels) == 3, panels
marks = cursor + [l for l in root.iter(ns + 'line') if l.get('stroke-dasharray') == '2 4']
for l in marks:
    y1, y2 = sorted((float(l.get('y1')), float(l.get('y2'))))
    assert any(top - 1e-6 <= y1 and y2 <= bottom + 1e-6 for top, bottom in panels), (y1, y2, panels)
)";

TEST(KinematicsPlotsTest, MarksAndCountsCuspsAndInflections) {
    const auto dir = ScratchDir("kinematics-plots");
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
         "in texts, texts\nassert not triangles and len(rings) == 2 and len(cursor) == 3\n"
         "assert any(t.startswith('crank angle 100\\u00b0: speed 33.04') for t in texts), texts"},
        // Two turns of the crank close the path: the axis runs to 720 degrees.
        {"--v 1 --w 2 --l2 40 --angle -30",
         "assert '720' in texts and '0 cusps \\u25b2, 0 inflection points \\u25cb over the closed "
         "path (2 crank turns)' in texts, texts\nassert len(cursor) == 3"},
        // Fifty turns: the axis in whole degrees, never with an exponent.
        {"--v 3 --w 50",
         "assert '10080' in texts and not [t for t in texts if "
         "re.fullmatch(r'[-0-9.]+e[-+0-9]+', t)], texts"},
        // A huge angle: the crank's place in its turn alone, the line on the page.
        {"--angle 1e400",
         "line = [t for t in root.iter(ns + 'text') if t.text.startswith('crank angle ')]\n"
         "assert line[0].text.startswith('crank angle a whole number of turns + 280\u00b0: '), "
         "line[0].text\n"
         "assert len(line[0].text) * 0.5 * float(line[0].get('font-size')) < "
         "float(root.get('width')), line[0].text"},
        // Curvature of about -0.002 beside peaks of 0.5: on an arcsinh axis the
        // negative stretches lie well below the zero line, where the six sign
        // changes are marked.
        {"--v 3 --l2 30",
         "assert 'per length, arcsinh scale: small values enlarged' in texts, texts\n"
         "zero = max(float(l.get('y1')) for l in root.iter(ns + 'line') if l.get('stroke') == "
         "'#808080')\n"
         "ys = [float(v) for v in re.findall(r'[-0-9.]+', curves[2].get('d'))[1::2]]\n"
         "assert max(ys) - zero > 10, (max(ys), zero)\nassert len(rings) == 6"},
        // Rounding reads as 0: the straight stretch of the defaults, the cardioid's cusp.
        {"--angle 60",
         "assert 'crank angle 60\u00b0: speed 120, acceleration 0, curvature 0' in texts, texts"},
        {"--v -1 --l1 40 --l2 20 --angle 180",
         "assert 'crank angle 180\u00b0: speed 0, acceleration 40, curvature undefined (cusp)' "
         "in texts, texts"},
    };
    for (const auto& c : cases) {
        const auto file = dir / "plots.svg";
        const Outcome run = RunRender(std::string(c.args) + " --plots-svg " + Quote(file));
        ASSERT_EQ(run.status, 0) << c.args << run.err;
        EXPECT_TRUE(PythonCheck(dir, kPlotTools + c.check + "\n", file)) << c.args;
    }
}

// The same plots on an A5 page, through cairo (the renderer here) and
// through the plain writer of the builds without cairo: one page, the counts,
// the cursor's values and the captions, read back by poppler.
TEST(KinematicsPlotsTest, PdfIsOneA5PageWithTheCountsAndTheCursor) {
    const auto dir = ScratchDir("kinematics-plots-pdf");
    KinematicsPlotsOptions options;
    options.cursor = true;
    options.angle = *ParseCrankAngle("100");
    const Expected<std::string> plain =
        KinematicsPlotsPlainPdf(test_support::AcceptedState(-1, 1, 30, 10), options);
    ASSERT_TRUE(plain) << plain.Error();
    const auto plainFile = dir / "plain.pdf", cairoFile = dir / "cairo.pdf";
    ASSERT_TRUE(WriteFileAtomically(plainFile.string(), *plain));
    const Outcome run =
        RunRender("--v -1 --l1 30 --l2 10 --plots-pdf " + Quote(cairoFile) + " --angle 100");
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& file : {cairoFile, plainFile}) {
        const auto info = dir / "info.txt", words = dir / "words.txt";
        ASSERT_EQ(std::system(("pdfinfo " + Quote(file) + " > " + Quote(info)).c_str()), 0);
        const std::string pages = ReadFile(info);
        EXPECT_NE(pages.find("Pages:           1\n"), std::string::npos) << file << pages;
        EXPECT_NE(pages.find("419.528 x 595.276 pts"), std::string::npos) << file << pages;
        ASSERT_EQ(std::system(("pdftotext " + Quote(file) + " " + Quote(words)).c_str()), 0);
        const std::string text = ReadFile(words);
        for (const char* expected :
             {"0 cusps \u25B2, 2 inflection points \u25CB over the closed path (1 crank turn)",
              "Signed curvature \u03BA (+ turning left)", "Speed of the tracer |T\u2032|",
              "length per radian\u00B2", "crank angle 100\u00B0: speed 33.04"})
            EXPECT_NE(text.find(expected), std::string::npos) << file << ": " << expected << "\n"
                                                              << text;
    }
}

// The plain writer places centred and right-aligned text by Helvetica's
// widths, as a viewer sets it: poppler's boxes of the words, back in the
// drawing's pixels, where the drawing puts them (the plots span 100 to 810).
TEST(KinematicsPlotsTest, PlainPdfSetsTextWhereTheAnchorsSay) {
    const auto dir = ScratchDir("kinematics-plots-plain-pdf");
    const Expected<std::string> plain =
        KinematicsPlotsPlainPdf(test_support::AcceptedState(3, 1, 80, 20), {});
    ASSERT_TRUE(plain) << plain.Error();
    const auto file = dir / "plots.pdf", boxes = dir / "boxes.html";
    ASSERT_TRUE(WriteFileAtomically(file.string(), *plain));
    ASSERT_EQ(std::system(("pdftotext -bbox " + Quote(file) + " " + Quote(boxes)).c_str()), 0);
    const std::string check = R"py(
import re, sys
words = re.findall(r'xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)<',
                   open(sys.argv[1]).read())
scale = min(419.528 / 840, 595.276 / 1188)
def place(text):
    return [(float(a) / scale, float(b) / scale) for a, b, w in words if w == text]
# "crank angle in degrees" is centred under the plots; the units end at their right edge;
# the titles start at their left edge. Poppler's boxes hold the glyphs' outlines, which
# lie within a pixel of their advances.
crank, degrees = place('crank')[-1], place('degrees')[-1]
assert abs((crank[0] + degrees[1]) / 2 - 455) < 1, (crank, degrees)
assert all(abs(end - 810) < 1 for _, end in place('radian')), place('radian')
assert abs(place('Speed')[0][0] - 100) < 1, place('Speed')
assert place('\u03bb') and place('\u03ba') and place('inflection'), words
)py";
    EXPECT_TRUE(PythonCheck(dir, check, boxes));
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
