// The kinematics table as the renderer writes it: its rows and columns, the
// angles of the run's frames, the shortest decimals, the empty fields of
// undefined values, and every way the command refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RenderProcess.h"

namespace zirkota {
namespace {

using namespace testing_render;

const char* const kHeader =
    "frame,phi,x,y,vx,vy,speed,ax,ay,acceleration,curvature,centre_x,centre_y,pole_x,pole_y\n";

// Checks of a table in Python: each field empty or the shortest decimal of
// its double, and the columns consistent with one another.
const char* const kCsvTools = R"(
import csv, math, sys
rows = list(csv.reader(open(sys.argv[1])))
header, rows = rows[0], rows[1:]
assert header == 'frame phi x y vx vy speed ax ay acceleration curvature centre_x centre_y pole_x pole_y'.split(), header
def shortest(text):
    value = float(text)
    for digits in range(1, 18):
        if float('%.*g' % (digits, value)) == value:
            # in fixed notation a whole number is written with all its digits
            if '.' not in text and 'e' not in text and int(text) == value: return True
            return len(text.replace('-', '').replace('.', '').split('e')[0].strip('0') or '0') <= digits
    return False
for row in rows:
    assert len(row) == 15, row
    for field in row[1:]:
        assert field == '' or shortest(field), (field, row)
    f = [float(x) if x else None for x in row]
    assert abs(math.hypot(f[4], f[5]) - f[6]) <= 1e-14 * max(f[6], 1e-300), row
    assert abs(math.hypot(f[7], f[8]) - f[9]) <= 1e-14 * f[9], row
)";

TEST(KinematicsCsvTest, OneRowPerFrameAtTheRunsAngles) {
    const auto dir = ScratchDir("kinematics-csv");
    const auto file = dir / "run.csv";
    const Outcome run = RunRender("--kinematics-csv " + Quote(file));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    const std::string table = ReadFile(file);
    ASSERT_EQ(table.rfind(kHeader, 0), 0u);
    // Frame 0 of the default entries: T = 100, T′ = 40j, T″ = −160, radius of
    // curvature 10 about (90, 0), the instant centre 120 out on the crank.
    EXPECT_NE(table.find("\n0,0,100,0,0,40,40,-160,0,160,0.1,90,0,120,0\n"), std::string::npos);
    EXPECT_TRUE(PythonCheck(dir, std::string(kCsvTools) + R"(
assert [int(r[0]) for r in rows] == list(range(301)), len(rows)
)",
                            file));
    // The angle of a frame is the one the run draws it at.
    for (int frame : {77, 300}) {
        const Outcome trace = RunRender("--frame " + std::to_string(frame) + " --trace");
        const std::size_t at = trace.out.find("state phi ");
        ASSERT_NE(at, std::string::npos);
        const double phi = std::stod(trace.out.substr(at + 10));
        const std::string row = "\n" + std::to_string(frame) + ",";
        const std::size_t start = table.find(row);
        ASSERT_NE(start, std::string::npos) << frame;
        EXPECT_EQ(std::stod(table.substr(start + row.size())), phi) << frame;
    }
}

TEST(KinematicsCsvTest, SamplesSpanTheClosedPathAndLeaveUndefinedValuesEmpty) {
    const auto dir = ScratchDir("kinematics-samples");
    const auto deltoid = dir / "deltoid.csv";
    // The deltoid has its three cusps at 0, 120 and 240 degrees: no
    // curvature there. At 120 and 240 the angle is a rounded double and the
    // speed not exactly 0, but far below the point where its direction means
    // anything.
    Outcome run = RunRender("--v 3 --l1 40 --kinematics-csv " + Quote(deltoid) + " --samples 6");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonCheck(dir, std::string(kCsvTools) + R"(
assert len(rows) == 6
for j, row in enumerate(rows):
    assert abs(float(row[1]) - j * math.pi / 3) < 1e-12, row
    assert (row[10] == '' and row[11] == '' and row[12] == '') == (j % 2 == 0), row
    assert row[13] != '' and row[14] != '', row
assert rows[0][6] == '0'
)",
                            deltoid));
    // i = 1: the planet only translates, no instant centre; the path is a
    // circle of radius 30 about (20, 0), closed after one turn.
    const auto circle = dir / "circle.csv";
    run = RunRender("--v 2 --w 2 --l1 30 --kinematics-csv " + Quote(circle) + " --samples 4");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PythonCheck(dir, std::string(kCsvTools) + R"(
assert len(rows) == 4
for row in rows:
    assert row[13:] == ['', ''], row
    assert abs(float(row[10]) - 1 / 30) < 1e-15 and abs(float(row[11]) - 20) < 1e-12, row
)",
                            circle));
}

TEST(KinematicsCsvTest, RefusesAsTheOtherOutputsDo) {
    const auto dir = ScratchDir("kinematics-refusals");
    const std::string file = Quote((dir / "k.csv").string());
    const struct {
        std::string args;
        int status;
        const char* err;
    } cases[] = {
        {"--samples 0", 64, "--samples takes a whole number of rows from 2 to 100000"},
        {"--samples 1", 64, "--samples takes a whole number of rows from 2 to 100000"},
        {"--samples -5", 64, "--samples takes a whole number of rows from 2 to 100000"},
        {"--samples 100001", 64, "--samples takes a whole number of rows from 2 to 100000"},
        {"--samples 99999999999999", 64, "--samples takes a whole number"},
        {"--samples 2e3", 64, "--samples takes a whole number"},
        {"--samples", 64, "option --samples needs a value"},
        {"--frame 3", 64, "--frame goes with"},
        {"--stroke 2", 64, "--stroke goes with"},
        {"--v 0", 1, "GO refuses the entries: v is 0"},
        {"--w 0", 1, "The w value must be > then zero !!!"},
        {"--l1 1e400", 2, "Floating point overflow."},
        {"--l1 -20 --l2 20", 2, "Floating point division by zero."},
        // The acceleration (1 − i)²·l2 is beyond a double.
        {"--v -2147483647 --w 1 --l2 1e300", 2, "Floating point overflow."},
    };
    for (const auto& c : cases) {
        const Outcome run = RunRender("--kinematics-csv " + file + " " + c.args);
        EXPECT_EQ(run.status, c.status) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.args << ": " << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << c.args;
    }
    // --samples belongs to the table alone.
    const Outcome facts = RunRender("--facts --samples 10");
    EXPECT_EQ(facts.status, 64);
    EXPECT_NE(facts.err.find("--samples goes with --kinematics-csv"), std::string::npos);
    // A file that cannot be written: 73, and nothing left behind.
    const Outcome unwritable =
        RunRender("--kinematics-csv " + Quote((dir / "missing" / "k.csv").string()));
    EXPECT_EQ(unwritable.status, 73) << unwritable.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace zirkota
