// The crank angle of --angle: any finite decimal, kept exactly, so that a
// large angle draws and names the crank position it means.
#include "outputs/CrankAngle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;

TEST(CrankAngleTest, NamesTheAngleAsGivenAndBeyondATurnItsTurns) {
    const struct {
        const char* text;
        const char* caption;
        long double reduced;  // less whole turns, keeping the sign
    } cases[] = {
        {"30", "30\u00b0", 30},
        {"-12.50", "-12.5\u00b0", -12.5L},
        {"-0", "0\u00b0", 0},
        {"1e2", "100\u00b0", 100},
        {"1.5E1", "15\u00b0", 15},
        {".5e-3", "0.0005\u00b0", 0.0005L},
        {"+359.9", "359.9\u00b0", 359.9L},
        {"360", "360\u00b0 = 1 turn + 0\u00b0", 0},
        {"36000", "36000\u00b0 = 100 turns + 0\u00b0", 0},
        {"999999", "999999\u00b0 = 2777 turns + 279\u00b0", 279},
        {"1000001", "1000001\u00b0 = 2777 turns + 281\u00b0", 281},
        {"-999999", "-999999\u00b0 = -2778 turns + 81\u00b0", -279},
        {"-400.25", "-400.25\u00b0 = -2 turns + 319.75\u00b0", -40.25L},
        {"-720", "-720\u00b0 = -2 turns + 0\u00b0", 0},
    };
    for (const auto& c : cases) {
        const std::optional<CrankAngle> angle = ParseCrankAngle(c.text);
        ASSERT_TRUE(angle) << c.text;
        EXPECT_EQ(CrankAngleText(*angle), c.caption) << c.text;
        EXPECT_EQ(ReducedDegrees(*angle, 1), static_cast<Extended>(c.reduced)) << c.text;
    }
    // 10^300 = 280 modulo 360, exactly; a path that closes after 2 turns
    // repeats after 720 degrees.
    EXPECT_EQ(ReducedDegrees(*ParseCrankAngle("1e300"), 1), 280);
    EXPECT_EQ(ReducedDegrees(*ParseCrankAngle("1440.5"), 2), Extended{1} / 2);
    EXPECT_EQ(ReducedDegrees(*ParseCrankAngle("1080.5"), 2), 360 + Extended{1} / 2);
    for (const char* bad : {"", "-", ".", "1e", "1e+", "30deg", "1..2", "1.2.3", "inf", "nan",
                            " 30", "1e5000", "0x10", "--1"})
        EXPECT_FALSE(ParseCrankAngle(bad)) << bad;
}

// The figure at 999999 degrees is the figure at 279 degrees, and says so.
// The window's cursor names the frame's angle in degrees to the hundredth.
TEST(CrankAngleTest, RadiansOfARunInDegreesToTheHundredth) {
    const struct {
        double phi;
        const char* caption;
    } cases[] = {
        {0, "0\u00b0"},
        {-0.0, "0\u00b0"},
        {0.5235987755982988, "30\u00b0"},    // the double nearest pi/6
        {-3.141592653589793, "-180\u00b0"},  // nearest -pi
        {2.5, "143.24\u00b0"},               // 143.2394...
        {0.0001, "0.01\u00b0"},              // 0.0057...
        {0.00008, "0\u00b0"},                // 0.0045...
        {18.84955592153876, "1080\u00b0 = 3 turns + 0\u00b0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CrankAngleText(CrankAngleOfRadians(c.phi)), c.caption);
}

TEST(CrankAngleTest, TheFigureDrawsTheCrankPositionTheAngleMeans) {
    const auto dir = ScratchDir("angle");
    std::string figures[2];
    const char* angles[2] = {"999999", "279"};
    for (int k = 0; k < 2; ++k) {
        const auto file = dir / (std::string(angles[k]) + ".svg");
        const Outcome run =
            RunRender("--v 5 --mechanism-svg " + Quote(file) + " --angle " + angles[k]);
        ASSERT_EQ(run.status, 0) << run.err;
        figures[k] = ReadFile(file);
    }
    const std::string said = "crank angle 999999\u00b0 = 2777 turns + 279\u00b0</text>";
    ASSERT_NE(figures[0].find(said), std::string::npos) << figures[0];
    ASSERT_NE(figures[1].find("crank angle 279\u00b0</text>"), std::string::npos);
    // The dots of pivot, planet and tracer, measured in sun radii from the
    // pivot, are the same in both (the longer caption leaves a smaller box).
    EXPECT_TRUE(PythonCheck(dir, R"(
import sys, xml.etree.ElementTree as ET
def dots(name):
    circles = [(float(c.get('cx')), float(c.get('cy')), float(c.get('r')), c.get('fill'))
               for c in ET.parse(name).getroot().iter('{http://www.w3.org/2000/svg}circle')]
    sun = max(circles, key=lambda c: c[2])
    return [((c[0] - sun[0]) / sun[2], (c[1] - sun[1]) / sun[2]) for c in circles if c[3] != 'none']
a, b = dots(sys.argv[1]), dots(sys.argv[1].replace('999999', '279'))
assert len(a) == len(b) == 4, (a, b)
assert all(abs(p[0] - q[0]) < 1e-3 and abs(p[1] - q[1]) < 1e-3 for p, q in zip(a, b)), (a, b)
)",
                            dir / "999999.svg"));
    EXPECT_EQ(RunRender("--mechanism-svg " + Quote(dir / "a.svg") + " --angle 1e2").status, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
