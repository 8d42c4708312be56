// The closed path as an SVG of cubic segments: how close the segments keep to
// the path, and the file the program writes.
#include "outputs/PathSvg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RenderProcess.h"
#include "SampledPath.h"

namespace zirkota {
namespace {

using namespace testing_render;

// The four entries are kept as text because Accepted takes them as a user would type them, so
// forms such as "1e-3" are read on the way. The last two fields are the page in SVG units, from
// which the test cuts its box.
struct CurveCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    int width, height;
};

// The rows vary what could upset the fit or the segment count: both signs of v, wide and tiny
// pages, an arm longer than the crank, equal lengths that lead the path through the pivot, and
// lengths near a thousandth. With v = w the arm keeps its direction, so "1 1 80 -20" is a plain
// circle of radius 80 whose centre lies 20 to the left of the pivot.
const CurveCase kCurves[] = {
    {"3", "1", "80", "20", 800, 800},    {"3", "1", "40", "20", 800, 800},
    {"-3", "1", "80", "20", 300, 300},   {"1", "2", "80", "40", 1200, 400},
    {"-7", "3", "25", "60", 2000, 2000}, {"2", "1", "50", "50", 800, 600},
    {"1", "1", "80", "-20", 64, 64},     {"13", "7", "1e-3", "3e-4", 800, 800},
};

// At every point of every segment the drawn curve lies within the tolerance
// of the path at the same parameter, and the whole fits the box, touching it.
TEST(PathCurvesTest, StayWithinTheToleranceOfThePathAndFitTheBox) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(std::string(c.v) + " " + c.w + " " + c.l1 + " " + c.l2);
        const Trochoid path = TrochoidOf(Accepted(c.v, c.w, c.l1, c.l2));
        // The box is inset by 10 at the sides and 20 above and below, so a placement that ignored
        // the box's corner would show. The 64x64 page leaves 44 x 24.
        const Box box{10, 20, static_cast<Extended>(c.width) - 20,
                      static_cast<Extended>(c.height) - 40};
        const Placement placement = FitPath(path, box);
        // The count depends on the scale, since the tolerance is measured in drawn units: the fit
        // has to come first.
        const std::int64_t count = SegmentsNeeded(path, placement.scale, kCurveTolerance);
        ASSERT_LE(count, kMaxSegments);
        const std::vector<CubicSegment> segments = PathCurves(path, placement, count);
        ASSERT_EQ(segments.size(), static_cast<std::size_t>(count));
        // These comparisons are exact on purpose of closure: Z joins the last point to the first,
        // and even a tiny gap would add a line of its own. The parameter ends at one full turn for
        // every case, also for "13 7", where the crank itself needs seven turns to close the path.
        EXPECT_EQ(segments.back().t1, kTwoPi);
        EXPECT_EQ(segments.back().x3, segments.front().x0);
        EXPECT_EQ(segments.back().y3, segments.front().y0);

        Extended worst = 0;
        Extended minX = 1e30L, maxX = -1e30L, minY = 1e30L, maxY = -1e30L;
        for (const CubicSegment& s : segments) {
            // Both ends of the segment are included, 33 points in all, so the joints between
            // segments are measured as well. Dividing by 32 is exact in binary, which makes u
            // precisely 0 and 1 there.
            for (int k = 0; k <= 32; ++k) {
                const Extended u = k / 32.0L;
                const Trochoid::Point drawn = BezierAt(s, u);
                const Trochoid::Point exact = path.At(s.t0 + u * (s.t1 - s.t0));
                const Extended x = placement.originX + placement.scale * exact.x;
                // The path's y points up and the page's y points down, hence the minus here and
                // the plus for x.
                const Extended y = placement.originY - placement.scale * exact.y;
                worst = std::max(worst, std::hypot(drawn.x - x, drawn.y - y));
                minX = std::min(minX, drawn.x);
                maxX = std::max(maxX, drawn.x);
                minY = std::min(minY, drawn.y);
                maxY = std::max(maxY, drawn.y);
            }
        }
        EXPECT_LE(worst, kCurveTolerance);
        EXPECT_GE(minX, box.x - 0.5L);
        EXPECT_LE(maxX, box.x + box.width + 0.5L);
        EXPECT_GE(minY, box.y - 0.5L);
        EXPECT_LE(maxY, box.y + box.height + 0.5L);
        // The scale is the same in both directions, so in general only the tighter one is filled.
        // The slack of 1 is the half unit allowed at each of the two edges.
        const bool fillsWidth = maxX - minX > box.width - 1;
        const bool fillsHeight = maxY - minY > box.height - 1;
        EXPECT_TRUE(fillsWidth || fillsHeight);
    }
}

TEST(PathDataTest, StartsWithTheFirstPointAndClosesWithZ) {
    const Trochoid path = TrochoidOf(Accepted("3", "1", "80", "20"));
    const Placement placement = FitPath(path, Box{0, 0, 200, 200});
    const std::string d = PathData(PathCurves(path, placement, 8));
    // The path starts where crank and arm point along +x, at (l1 + l2, 0).
    char start[64];
    // The reach here is 80 + 20 = 100. The format has to match what PathData writes, three
    // decimals and one space, because the comparison is by text.
    std::snprintf(start, sizeof start, "M%.3Lf %.3LfC", placement.originX + placement.scale * 100,
                  placement.originY);
    // rfind with position 0 can match only at the very beginning, so the result 0 means that d
    // starts with this text.
    EXPECT_EQ(d.rfind(start, 0), 0u) << d.substr(0, 40) << " " << start;
    EXPECT_EQ(d.back(), 'Z');
    std::size_t curves = 0;
    // Each segment must carry its own C, although SVG would let one letter serve several; eight
    // segments were asked for.
    for (char ch : d) curves += ch == 'C';
    EXPECT_EQ(curves, 8u);
}

// Checks the written file: an SVG of the given size with one closed path whose
// every coordinate lies on the page, and the caption when given.
const char* const kSvgCheck = R"(
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
ns = '{http://www.w3.org/2000/svg}'
assert root.tag == ns + 'svg', root.tag
width, height = float(root.get('width')), float(root.get('height'))
paths = root.findall(ns + 'path')
assert len(paths) == 1, len(paths)
d = paths[0].get('d')
assert d.startswith('M') and d.endswith('Z'), d[:20] + d[-20:]
numbers = [float(n) for n in re.findall(r'-?[0-9.]+', d)]
assert len(numbers) % 2 == 0 and len(numbers) > 16
for x, y in zip(numbers[0::2], numbers[1::2]):
    assert 0 <= x <= width and 0 <= y <= height, (x, y)
texts = [t.text for t in root.findall(ns + 'text')]
expected = sys.argv[2:] if len(sys.argv) > 2 else []
)";

TEST(PathSvgFileTest, WritesTheClosedPathFittedToTheSize) {
    const auto dir = ScratchDir("path-svg");
    const auto file = dir / "curve.svg";
    const Outcome plain = RunRender("--v -3 --path-svg " + Quote(file));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(PythonCheck(dir, std::string(kSvgCheck) + "assert texts == []\n", file));
    EXPECT_NE(ReadFile(file).find("width=\"800\" height=\"800\""), std::string::npos);

    const Outcome captioned =
        RunRender("--v 1 --w 2 --l2 40 --path-svg=" + Quote(file) + " --size 640x480 --caption");
    ASSERT_EQ(captioned.status, 0) << captioned.err;
    EXPECT_TRUE(
        PythonCheck(dir,
                    std::string(kSvgCheck) +
                        "assert texts == ['v = 1, w = 2, l1 = 80, l2 = 40; "
                        "i = 0.5000, \\u03bb = 2.0000; lima\\u00e7on with an inner loop'], texts\n"
                        "assert (width, height) == (640, 480)\n",
                    file));
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_TRUE(entry.path() == file || entry.path().filename() == "check.py") << entry.path();
    std::filesystem::remove_all(dir);
}

// What GO refuses, or what cannot be drawn, leaves an existing file as it was.
TEST(PathSvgFileTest, KeepsAnExistingFileWhenNothingIsDrawn) {
    const auto dir = ScratchDir("path-svg-kept");
    const auto file = dir / "curve.svg";
    WriteFile(file, "old");
    // The statuses differ by cause: 1 for refused entries and for a path with too many segments, 2
    // for the arithmetic error. In the last row the crank turns w times and the arm w - v times,
    // 2000000000 and 1999999999.
    const struct {
        const char* args;
        int status;
        const char* err;
    } cases[] = {
        {"--v 0", 1, "zirkota-render: GO refuses the entries: v is 0\n"},
        {"--v 1x", 1, "zirkota-render: warning: Error at position: 2\n"},
        {"--l1 -20 --l2 20", 2, "zirkota-render: error: Floating point division by zero.\n"},
        {"--v 1 --w 2000000000", 1,
         "zirkota-render: the closed path needs more than 200000 curve segments (crank turns "
         "until it closes: 2000000000, arm turns: 1999999999)\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunRender(std::string(c.args) + " --path-svg " + Quote(file));
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_EQ(run.err, c.err) << c.args;
        // The file is written just once, before the loop, so it must survive all four runs in
        // turn.
        EXPECT_EQ(ReadFile(file), "old") << c.args;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
