#include "form/Readouts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShellFront.h"
#include "model/Kinematics.h"
#include "outputs/KinematicsCsv.h"
#include "run/SpeedBar.h"

namespace zirkota::form {
namespace {

using Front = test::ShellFront;

// One row of `zirkota-render --kinematics-csv`: its fields as written.
std::vector<std::string> CsvRow(const std::string& csv, int frame) {
    std::istringstream lines(csv);
    std::string line;
    for (int k = 0; k <= frame + 1; ++k) std::getline(lines, line);
    std::vector<std::string> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    if (line.back() == ',') fields.emplace_back();
    return fields;
}

double Number(const std::string& field) {
    return std::strtod(field.c_str(), nullptr);
}

// A value read as the CSV has it, or as 0 when it is below 2^-24 of the
// size of its terms (the rounding of the terms could have made it).
void ExpectShownAs(double shown, double exact, double terms) {
    if (shown == 0 && exact != 0)
        EXPECT_LE(std::abs(exact), 0x1p-24 * terms) << exact;
    else
        EXPECT_EQ(shown, exact);
}

struct RunCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    std::set<int> cuspFrames;
};

// Every frame of a run, as the ticks show it: the values per radian are the
// CSV's of that frame, the values per second follow from the speed bar, the
// cusps fall on the frames where the CSV has no curvature, and each
// inflection of the path on one frame where the curvature changes sign.
TEST(Readouts, FollowTheKinematicsTableFrameByFrame) {
    const RunCase cases[] = {
        {"3", "1", "80", "40", {0, 100, 200, 300}},  // three cusps
        {"-1", "1", "60", "20", {}},                 // two inflections
        {"5", "3", "60", "40", {}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " " + c.w + " " + c.l1 + " " + c.l2);
        Front front(c.v, c.w, c.l1, c.l2);
        EXPECT_EQ(front.shell.ReadoutLine(), "");  // nothing on the screen yet
        ASSERT_TRUE(front.shell.Go());
        const MechanismState& state = front.shell.Mechanism();
        const std::string csv = KinematicsCsvOfRun(state);
        const PathKinematics path = PathKinematicsOf(state);
        std::set<int> cusps;
        int inflections = 0;
        for (int frame = 0; frame <= state.framesPerRun; ++frame) {
            SCOPED_TRACE(frame);
            const int position = frame % 21;
            front.speed.MoveTo(position);
            front.shell.Tick();
            const auto shown = front.shell.Shown();
            ASSERT_TRUE(shown.has_value());
            ASSERT_EQ(shown->number, frame);
            const Readouts r = ReadoutsAt(state, shown->number, shown->phi, position);
            EXPECT_EQ(front.shell.ReadoutLine(), ReadoutText(r));

            const std::vector<std::string> row = CsvRow(csv, frame);
            ASSERT_EQ(row.size(), 15u);
            EXPECT_EQ(Number(row[1]), shown->phi);
            // The CSV's values, or 0 where they lie below the rounding of their terms.
            const double m = 1 - state.i;
            const double speedTerms = std::abs(state.l1) + std::abs(m * state.l2);
            const double accelerationTerms = std::abs(state.l1) + m * m * std::abs(state.l2);
            ExpectShownAs(r.speedPerRadian, Number(row[6]), speedTerms);
            ExpectShownAs(r.accelerationPerRadian, Number(row[9]), accelerationTerms);
            const double perSecond = state.phiStep * 1000 / FrameIntervalAt(position);
            EXPECT_NEAR(r.speedPerSecond, r.speedPerRadian * perSecond,
                        1e-12 * (1 + r.speedPerSecond));
            EXPECT_NEAR(r.accelerationPerSecond, r.accelerationPerRadian * perSecond * perSecond,
                        1e-12 * (1 + r.accelerationPerSecond));
            EXPECT_NEAR(r.degrees, shown->phi * 180 / 3.14159265358979323846, 1e-9);
            if (row[10].empty()) {
                EXPECT_FALSE(r.radius.has_value());
                EXPECT_TRUE(r.cusp);
            } else if (row[11].empty()) {  // straight to within the rounding
                EXPECT_EQ(r.radius, std::numeric_limits<double>::infinity());
            } else {
                ASSERT_TRUE(r.radius.has_value());
                EXPECT_NEAR(*r.radius, 1 / std::abs(Number(row[10])), 1e-12 * *r.radius);
            }
            if (r.cusp) cusps.insert(frame);
            if (r.inflection) {
                ++inflections;
                // The curvature has changed sign from the frame before to the one after.
                ASSERT_TRUE(frame > 0 && frame < state.framesPerRun);
                const double before = Number(CsvRow(csv, frame - 1)[10]);
                const double after = Number(CsvRow(csv, frame + 1)[10]);
                EXPECT_LT(before * after, 0);
            }
        }
        EXPECT_EQ(cusps, c.cuspFrames);
        EXPECT_EQ(inflections, path.inflections);

        // STOP leaves the frame and its readouts as they are.
        const std::string last = front.shell.ReadoutLine();
        front.shell.Stop();
        EXPECT_EQ(front.shell.ReadoutLine(), last);
        front.shell.Refresh();
        EXPECT_EQ(front.shell.ReadoutLine(), "");
    }
}

// The line as a person reads it, against the CSV's row written with printf.
TEST(Readouts, LineNamesEachValue) {
    Front front("3", "1", "80", "40");
    front.speed.MoveTo(20);  // 30 ms a frame
    ASSERT_TRUE(front.shell.Go());
    for (int k = 0; k <= 50; ++k) front.shell.Tick();
    const MechanismState& state = front.shell.Mechanism();
    const std::vector<std::string> row = CsvRow(KinematicsCsvOfRun(state), 50);
    const double perSecond = state.phiStep * 1000 / 30;
    char expected[400];
    std::snprintf(expected, sizeof expected,
                  "frame 50, crank 60\u00B0: speed %.6g/s (%.6g/rad), acceleration %.6g/s\u00B2 "
                  "(%.6g/rad\u00B2), radius of curvature %.6g",
                  Number(row[6]) * perSecond, Number(row[6]),
                  Number(row[9]) * perSecond * perSecond, Number(row[9]),
                  1 / std::abs(Number(row[10])));
    EXPECT_EQ(front.shell.ReadoutLine(), expected);

    const Readouts cusp = ReadoutsAt(state, 0, 0, kSpeedBar.start);
    EXPECT_TRUE(cusp.cusp);
    EXPECT_FALSE(cusp.radius.has_value());
    const std::string line = ReadoutText(cusp);
    EXPECT_NE(line.find(", radius of curvature undefined (cusp), at a cusp"), std::string::npos)
        << line;
}

struct ReadCase {
    const char* v;
    const char* w;
    const char* l1;
    const char* l2;
    int ticks;
    const char* line;
};

// Zero and undefined values read as such on the screen's line: rounding noise
// as 0, a straight stretch as an infinite radius, a cusp as one. The default
// run's path is a straight line with the speed a pure sine; 3 1 80 40 has
// cusps at frames 0, 100 and 200; -1 1 60 20 an inflection within frame 134,
// where the radius passes through infinity between its neighbours; with
// i = 1 the path is a circle of radius |l1|.
TEST(Readouts, ZeroAndUndefinedValuesReadAsSuch) {
    const ReadCase cases[] = {
        {"3", "1", "80", "20", 51,
         "frame 50, crank 60\u00B0: speed 20.944/s (120/rad), acceleration 0/s\u00B2 "
         "(0/rad\u00B2), "
         "radius of curvature \u221E (straight here)"},
        {"3", "1", "80", "20", 251,
         "frame 250, crank 300\u00B0: speed 20.944/s (120/rad), acceleration 0/s\u00B2 "
         "(0/rad\u00B2), radius of curvature \u221E (straight here)"},
        {"3", "1", "80", "40", 101,
         "frame 100, crank 120\u00B0: speed 0/s (0/rad), acceleration 7.31082/s\u00B2 "
         "(240/rad\u00B2), radius of curvature undefined (cusp), at a cusp"},
        {"-1", "1", "60", "20", 135,
         "frame 134, crank 160.8\u00B0: speed 4.50752/s (25.8262/rad), acceleration "
         "0.930947/s\u00B2 "
         "(30.5612/rad\u00B2), radius of curvature 35145.3, at an inflection"},
        {"1", "1", "80", "20", 51,
         "frame 50, crank 60\u00B0: speed 13.9626/s (80/rad), acceleration 2.43694/s\u00B2 "
         "(80/rad\u00B2), radius of curvature 80"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.v) + " " + c.w + " " + c.l1 + " " + c.l2);
        Front front(c.v, c.w, c.l1, c.l2);
        ASSERT_TRUE(front.shell.Go());
        for (int k = 0; k < c.ticks; ++k) front.shell.Tick();
        EXPECT_EQ(front.shell.ReadoutLine(), c.line);
    }
}

TEST(Readouts, SignificantTextIsPrintfsG) {
    for (double value : {0.0, 1.0, -1.5, 139.6263401595, 1234567.0, 0.000123456789, 1e-5, 99999.95,
                         999999.5, 2.5e300, -3.25e-300}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.6g", value);
        EXPECT_EQ(SignificantText(value, 6), expected) << value;
    }
}

}  // namespace
}  // namespace zirkota::form
