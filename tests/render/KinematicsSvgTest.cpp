// The construction figure read back from the SVG the renderer writes: the
// velocity at the tracer perpendicular to the normal from the instant
// centre, the values in the legend, what it says when a value is undefined,
// and the refusals.
#include <gtest/gtest.h>

#include "model/Palette.h"

#include <filesystem>
#include <string>

#include "RenderProcess.h"
#include "model/Constructions.h"
#include "model/constructions/Pole.h"
#include "model/constructions/Velocity.h"

namespace zirkota {
namespace {

using namespace testing_render;

const char* const kFigureTools = R"(
import math, sys, xml.etree.ElementTree as ET
ns = '{http://www.w3.org/2000/svg}'
root = ET.parse(sys.argv[1]).getroot()
texts = [t.text for t in root.iter(ns + 'text')]
def legend(start):
    rows = [t for t in texts if t and t.startswith(start)]
    assert len(rows) == 1, (start, texts)
    return rows[0]
lines = [l for l in root.iter(ns + 'line')]
def ends(l):
    return (float(l.get('x1')), float(l.get('y1'))), (float(l.get('x2')), float(l.get('y2')))
)";

TEST(KinematicsSvgTest, DrawsTheConstructionWithItsValues) {
    const auto dir = ScratchDir("kinematics-svg");
    const auto file = dir / "construction.svg";
    // Equal wheels in external mesh at 0 degrees: P 40 from O, d = 20,
    // T 100 out with the speed 120 and the radius of curvature 90.
    Outcome run = RunRender("--v -1 --kinematics-svg " + Quote(file));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonCheck(dir, std::string(kFigureTools) + R"(
assert legend('Tracer T:') == 'Tracer T: speed |T\u2032| = 120 per radian, acceleration |T\u2033| = 160 per radian\u00b2'
assert legend('Instant centre P, 40 from O')
assert legend('Fixed centrode: radius 40 about O (the sun') and legend('Moving centrode: radius 40 about C (the planet')
assert legend('Inflection circle: diameter d = 20 through P')
assert legend('Osculating circle:') == 'Osculating circle: curvature \u03ba = 0.01111, radius of curvature \u03c1 = 90, centre T\u2080'
assert legend('Euler') == 'Euler\u2013Savary: (1/PT \u2212 1/PT\u2080)\u00b7sin \u03c8 = (1/60 \u2212 1/-30)\u00b71 = 0.05 = 1/d = 0.05', legend('Euler')
for label in ['O', 'C', 'T', 'P', 'T\u2080']:
    assert label in texts, (label, texts)
)",
                            file));
    // At 50 degrees of the default train the velocity at T is perpendicular
    // to the normal PT, drawn from P to T, both in the colours the screen
    // shows them in; the arrows are drawn to the screen's scales.
    run = RunRender("--kinematics-svg " + Quote(file) + " --angle 50");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string palette = "palette = {";
    for (const Construction* construction : Constructions())
        for (const ConstructionColor& color : construction->colors)
            palette += "'" + CssColor(color.pen) + "', ";
    palette +=
        "}\nVELOCITY = '" + CssColor(velocity::kVelocity) + "'\nPOLE = '" + CssColor(pole::kPole) +
        "'\nPER_VELOCITY = " + std::to_string(velocity::kArrowFractionOfReach) + "\nWHEEL = '" +
        CssColor(palette::kWheels) + "'\nFIXED = '" + CssColor(palette::kFixedCentrode.pen) +
        "'\nSYMBOLS = '" + std::string(text::Get(text::Id::FigureSymbols)) + "'\n";
    EXPECT_TRUE(PythonCheck(dir, std::string(kFigureTools) + palette + R"(
normal = [l for l in lines if l.get('stroke') == POLE and l.get('clip-path')]
assert len(normal) == 1, len(normal)
p, t = ends(normal[0])
velocity = [l for l in lines if l.get('stroke') == VELOCITY and math.dist(ends(l)[0], t) < 1e-3]
assert len(velocity) == 1, len(velocity)
assert float(legend('Velocity arrows: 1 per radian drawn as ').split()[-3]) == PER_VELOCITY
# Every dashed or coloured construction line and circle takes a construction's colour.
shapes = list(root.iter(ns + 'circle')) + lines
marked = [e.get('stroke') for e in shapes if e.get('stroke-dasharray') and e.get('clip-path')]
assert marked and all(colour in palette for colour in marked), marked
a, b = ends(velocity[0])
n, v = (t[0] - p[0], t[1] - p[1]), (b[0] - a[0], b[1] - a[1])
assert abs(n[0] * v[0] + n[1] * v[1]) <= 1e-3 * math.hypot(*n) * math.hypot(*v), (n, v)
assert legend('Fixed centrode: radius 120 about O (a circle that no wheel has)')
# In grey the fixed centrode differs from the wheels by more than width: it is dashed.
wheels = [c for c in root.iter(ns + 'circle') if c.get('stroke') == WHEEL]
fixed = [c for c in root.iter(ns + 'circle') if c.get('stroke') == FIXED]
assert len(wheels) == 3 and not [c for c in wheels if c.get('stroke-dasharray')], wheels
assert len(fixed) == 1 and fixed[0].get('stroke-dasharray'), fixed
assert texts.count(SYMBOLS) == 1, texts
)",
                            file));
    // i = 1 has no instant centre; the deltoid at 0 degrees is at a cusp.
    run = RunRender("--v 2 --w 2 --kinematics-svg " + Quote(file));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonCheck(dir, std::string(kFigureTools) + R"(
assert legend('No instant centre: with i = 1 the planet only translates')
assert not [t for t in texts if t and t.startswith('Euler')]
)",
                            file));
    run = RunRender("--v 3 --l1 40 --kinematics-svg " + Quote(file));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonCheck(dir, std::string(kFigureTools) + R"(
assert legend('T is at a cusp')
assert legend('Tracer T: speed |T\u2032| = 0 per radian')
)",
                            file));
}

// The legend says what the figure draws: rounding noise as 0, a straight
// stretch, a cusp without the normal's sentence, and the side of P the
// inflection circle lies on (back towards O for i > 1, away from O for i < 1).
TEST(KinematicsSvgTest, TheLegendSaysWhatHoldsThere) {
    const auto dir = ScratchDir("kinematics-svg-sentences");
    const auto file = dir / "construction.svg";
    const struct {
        const char* args;
        const char* checks;
    } cases[] = {
        {"--angle 60", R"(
assert legend('Tracer T:') == 'Tracer T: speed |T\u2032| = 120 per radian, acceleration |T\u2033| = 0 per radian\u00b2'
assert legend('Curvature 0: the path is straight at T')
assert legend('Inflection circle:') == 'Inflection circle: diameter d = -60 through P, lying from P back towards O'
)"},
        {"--v 1 --w 3 --l2 20", R"(
assert legend('Inflection circle:') == 'Inflection circle: diameter d = -60 through P, lying from P away from O'
)"},
        {"--v -1 --w 1 --l1 40 --l2 20 --angle 180", R"(
assert legend('Tracer T:') == 'Tracer T: speed |T\u2032| = 0 per radian, acceleration |T\u2033| = 40 per radian\u00b2'
assert legend('Instant centre P') == 'Instant centre P, 20 from O; at the cusp T stands on P'
assert not [t for t in texts if t and 'perpendicular' in t]
assert legend('T is at a cusp')
)"},
        {"--angle 1e400", R"(
title = [t for t in root.iter(ns + 'text') if t.text.startswith('v = ')][0]
assert title.text.endswith('; crank angle a whole number of turns + 280\u00b0'), title.text
assert float(title.get('font-size')) >= 10, title.get('font-size')
)"},
        {"--v 1 --w 1", R"(
assert legend('No instant centre: with i = 1 the planet only translates')
assert not [t for t in texts if t and t.startswith('Inflection circle')]
)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome run = RunRender(std::string(c.args) + " --kinematics-svg " + Quote(file));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(PythonCheck(dir, std::string(kFigureTools) + c.checks, file));
    }
}

TEST(KinematicsSvgTest, RefusesAsTheOtherOutputsDo) {
    const auto dir = ScratchDir("kinematics-svg-refusals");
    const std::string file = Quote((dir / "k.svg").string());
    const struct {
        const char* args;
        int status;
    } cases[] = {
        {"--angle abc", 64},
        {"--angle -inf", 64},
        {"--angle 1e5000", 64},
        {"--angle -1e4933", 64},
        {"--samples 5", 64},
        {"--frame 2", 64},
        {"--v 0", 1},
        {"--l1 1e400", 2},
        {"--l1 -20 --l2 20", 2},
    };
    for (const auto& c : cases) {
        const Outcome run = RunRender("--kinematics-svg " + file + " " + c.args);
        EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.args;
    }
    const Outcome unwritable =
        RunRender("--kinematics-svg " + Quote((dir / "missing" / "k.svg").string()));
    EXPECT_EQ(unwritable.status, 73) << unwritable.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace zirkota
