// zirkota-render driven from outside, as a user or a script runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "AcceptedState.h"
#include "arithmetic/ExtendedMath.h"
#include "canvas/PixelCanvas.h"
#include "canvas/PngWriter.h"
#include "model/FrameDrawing.h"

namespace zirkota {
namespace {

// Drives the renderer through a shell and checks its exit status, its standard output and the
// pictures it writes. Render is the common step: it builds the command, reads the output to its
// end and turns the wait status into an exit code. The traces are then compared as text, with a
// golden file, a literal or a line worked out in the test. The picture test instead draws the same
// frame in its own process and compares pixel by pixel.
struct RenderRun {
    int status;
    std::string out;
};

// Runs the renderer with `args` (already shell-quoted), capturing stdout.
RenderRun Render(const std::string& args, bool quietErrors = true) {
    // `args` is pasted in unquoted so that the shell splits it into words; that is how `--l2 ''`
    // reaches the renderer as an empty argument.
    const std::string command =
        std::string("'") + ZIRKOTA_RENDER + "' " + args + (quietErrors ? " 2>/dev/null" : "");
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    // Reads until the renderer closes its end, before pclose waits for it. Appending by length
    // keeps zero bytes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose gives a wait status, not the exit code: exit 2 has to be unpacked by WEXITSTATUS. An
    // abnormal end becomes -1, as a failed popen does.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing golden file shows up as
    // a differing trace.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One folder per process; it is created if needed but not emptied, so a caller removes it when
// done.
std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("zirkota-render-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Whole traces of the frames whose calls are worked out by hand: compared with
// checked-in files, the actual output written beside a file that differs.
struct GoldenCase {
    const char* name;
    const char* args;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

class GoldenTraceTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTraceTest, MatchesTheCheckedInTrace) {
    const GoldenCase& c = GetParam();
    const RenderRun run = Render(std::string(c.args) + " --trace");
    EXPECT_EQ(run.status, 0);
    const std::filesystem::path golden =
        std::filesystem::path(ZIRKOTA_GOLDEN_DIR) / (std::string(c.name) + ".trace");
    const std::string expected = ReadFile(golden);
    if (run.out != expected) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the failure names it.
        std::ofstream(golden.string() + ".actual", std::ios::binary) << run.out;
        ADD_FAILURE() << c.name << ": trace differs; actual output written to " << golden
                      << ".actual";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GoldenTraceTest,
    testing::Values(
        GoldenCase{"defaults", ""},
        GoldenCase{"defaults-quarter-turn", "--frame 75"},  // phi = the double nearest pi/2
        GoldenCase{"external-pair", "--v -3"}, GoldenCase{"exact-half", "--v -1"},
        GoldenCase{"negative-arm-half-turn", "--l2 -20 --frame 150"},
        GoldenCase{"sun-idler-planet-two-turns", "--v 1 --w 2 --l2 40 --frame 123"},
        GoldenCase{"construction-all-shown", "--frame 100 --show velocity,pole,curvature"}),
    [](const testing::TestParamInfo<GoldenCase>& param) {
        // GoogleTest allows only letters, digits and underscores here: "exact-half" becomes
        // exact_half, while its golden file keeps the hyphen.
        std::string name = param.param.name;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

// Entries that GO refuses or that end it with an error: the trace says what
// the window would have shown, and the exit status tells the cases apart.
struct EntryCase {
    const char* args;
    int status;
    const char* out;
};

TEST(RenderEntriesTest, ReportsWarningsRefusalsAndErrors) {
    // Status 1 is a refusal, 2 an error. Positions count from 1: in "-5x" the x is the third
    // character. Some refusals print nothing, as `--v 0` does, so the status alone tells them.
    const EntryCase cases[] = {
        {"--v a --w b", 1,
         "warning Error at position: 1\nwarning Error at position: 1\n"
         "warning The w value must be > then zero !!!\n"},
        {"--v -5x", 1, "warning Error at position: 3\n"},
        {"--v=-5x", 1, "warning Error at position: 3\n"},
        {"--v 0", 1, ""},
        {"--l2 ''", 1, ""},
        {"--l1 -20 --l2 20", 2,
         "edit3 3.0000\nedit6 -1.0000\nerror Floating point division by zero.\n"},
        {"--l1 1e400 --w 0", 2, "error Floating point overflow.\n"},
    };
    for (const EntryCase& c : cases) {
        const RenderRun run = Render(std::string(c.args) + " --trace");
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_EQ(run.out, c.out) << c.args;
    }
}

TEST(RenderCommandLineTest, RefusesABadCommandLineWithTheUsage) {
    for (const char* args : {"", "--frame 301 --trace", "--frame x --trace", "--bogus --trace",
                             "--trace --png a.png", "--png", "--trace=1", "--v"}) {
        // `quietErrors` must be false: a later 2>/dev/null would override 2>&1 and the usage text
        // would be lost.
        const RenderRun run = Render(std::string(args) + " 2>&1", false);
        EXPECT_EQ(run.status, 64) << args;
        EXPECT_NE(run.out.find("usage: zirkota-render"), std::string::npos) << args;
    }
}

// Frame K is drawn at 0 plus phiStep added K times, each sum stored as a double.
TEST(RenderFrameTest, DrawsFrameKAtTheAccumulatedAngle) {
    const RenderRun run = Render("--w 3 --frame 300 --trace");
    ASSERT_EQ(run.status, 0);
    const double step = StoreDouble(3 * kTwoPi / 300);
    double phi = 0;
    // The sum is repeated rather than computed as 300 * step, because rounding after each addition
    // can end on a different double.
    for (int k = 0; k < 300; ++k) phi = StoreDouble(phi + Extended{step});
    char expected[64];
    // 17 significant digits tell any two doubles apart, so the text match is an exact comparison.
    std::snprintf(expected, sizeof expected, "state phi %.17g\n", phi);
    EXPECT_NE(run.out.find(expected), std::string::npos);
    EXPECT_NE(run.out.find("state frameCount 300\n"), std::string::npos);
}

TEST(RenderFileTest, WritesThePictureAsPngAndSvg) {
    const auto dir = TempDir();
    const std::string png = (dir / "frame.png").string();
    const std::string svg = (dir / "frame.svg").string();
    ASSERT_EQ(Render("--png '" + png + "'").status, 0);
    ASSERT_EQ(Render("--svg '" + svg + "'").status, 0);

    // The PNG holds exactly the pixels of frame 0 drawn on a fresh canvas.
    MechanismState state = test_support::AcceptedState(3, 1, 80, 20);
    PixelCanvas expected;
    EraseFrame(state, expected);
    DrawFrame(state, expected);
    const auto image = ReadPng(png);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, expected.Width());
    ASSERT_EQ(image->height, expected.Height());
    // Counting gives one failure for the whole picture instead of one per pixel. The size checks
    // above must stop the test first, since the index assumes rows of the expected width.
    int differing = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            differing += image->pixels[static_cast<std::size_t>(y * expected.Width() + x)] !=
                         expected.Pixel(x, y);
    EXPECT_EQ(differing, 0);
    // A fixed pixel guards against two equally blank pictures passing the comparison.
    EXPECT_EQ(expected.Pixel(582, 277), 0x0000FFu);  // the path's start, drawn last, in blue

    // The path sits inside a Python string in single quotes within a shell string in double
    // quotes, so it must contain neither. Malformed XML or a failed assert makes python3 exit with
    // a nonzero status. The tags are matched by their ends because ElementTree puts the namespace
    // in front.
    const int check = std::system(("python3 -c \"import xml.etree.ElementTree as E; "
                                   "r = E.parse('" +
                                   svg +
                                   "').getroot(); "
                                   "assert r.tag.endswith('svg'); "
                                   "assert any(e.tag.endswith('polyline') for e in r.iter())\"")
                                      .c_str());
    EXPECT_EQ(check, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zirkota
