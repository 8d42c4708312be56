// Extreme entries, each driven through GO and a whole run on the pixel canvas.
// Each ends in a picture (301 frames and the last one on the screen), a GO that
// is refused, or a clean FloatingPointError, from GO or from every tick.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ReliabilityRig.h"
#include "arithmetic/ExtendedMath.h"
#include "canvas/RecordingCanvas.h"

namespace zirkota::reliability {
namespace {

using Kind = FloatingPointError::Kind;

enum class Outcome {
    Picture,    // a whole run of 301 frames
    Refused,    // GO refused without an error
    GoError,    // GO ends in the error `kind`; no run starts
    TickError,  // GO accepted; every tick ends in the error `kind` after its erase disc
};

struct ExtremeCase {
    const char* name;
    EntryTexts texts;
    Outcome outcome;
    Kind kind = Kind::Overflow;
    // For a picture: entries that must give the same last frame, where the
    // extreme lengths are only a scaled copy of ordinary ones.
    std::optional<EntryTexts> sameAs = std::nullopt;
};

// Test listings name the case rather than dumping its bytes.
void PrintTo(const ExtremeCase& c, std::ostream* out) {
    *out << c.name;
}

const ExtremeCase kCases[] = {
    {"largest_lengths",
     {"3", "1", "1e308", "1e308"},
     Outcome::Picture,
     {},
     EntryTexts{"3", "1", "1", "1"}},
    {"largest_negative_lengths",
     {"3", "1", "-1e308", "-1e308"},
     Outcome::Picture,
     {},
     EntryTexts{"3", "1", "-1", "-1"}},
    {"largest_lengths_of_opposite_signs",
     {"-3", "1", "1.7e308", "-1.7e308"},
     Outcome::Picture,
     {},
     EntryTexts{"-3", "1", "1", "-1"}},
    {"length_beyond_a_double", {"3", "1", "1e309", "20"}, Outcome::GoError, Kind::Overflow},
    {"exponent_beyond_extended_range",
     {"3", "1", "20", "1e5000"},
     Outcome::GoError,
     Kind::Overflow},
    {"lambda_beyond_a_double", {"3", "1", "1e308", "1e-308"}, Outcome::GoError, Kind::Overflow},
    {"smallest_subnormal_lengths",
     {"3", "1", "4.9e-324", "4.9e-324"},
     Outcome::GoError,
     Kind::Overflow},
    {"smallest_subnormal_crank", {"3", "1", "4.9e-324", "20"}, Outcome::Picture},
    {"length_below_the_smallest_subnormal", {"3", "1", "1e-400", "20"}, Outcome::Refused},
    {"zero_mantissa_with_huge_exponent",
     {"3", "1", "0e99999", "20"},
     Outcome::GoError,
     Kind::Overflow},
    {"reach_cancels_to_zero", {"3", "1", "-20", "20"}, Outcome::GoError, Kind::DivisionByZero},
    {"reach_cancels_to_one_ulp", {"3", "1", "-1", "1.0000000000000002"}, Outcome::Picture},
    {"reach_cancels_to_a_subnormal",
     {"3", "1", "-1e-300", "1.0000000000000002e-300"},
     Outcome::GoError,
     Kind::Overflow},
    {"largest_w", {"1", "2147483647", "80", "20"}, Outcome::Picture},
    {"largest_v_and_w", {"2147483647", "2147483647", "80", "20"}, Outcome::Picture},
    {"largest_v", {"2147483647", "1", "80", "20"}, Outcome::Picture},
    {"smallest_v", {"-2147483648", "1", "80", "20"}, Outcome::Picture},
    {"i_just_below_one", {"2147483646", "2147483647", "80", "20"}, Outcome::Picture},
    {"i_just_above_minus_one", {"-2147483646", "2147483647", "80", "20"}, Outcome::Picture},
    {"smallest_positive_i", {"1", "2147483647", "80", "20"}, Outcome::Picture},
    {"arm_coordinates_past_2_31", {"3", "1", "1", "-1e10"}, Outcome::Picture},
    {"crank_coordinates_past_2_31", {"-3", "1", "-1e10", "10000000001"}, Outcome::Picture},
    {"tracer_beyond_a_double", {"3", "1", "1e-300", "-1e10"}, Outcome::TickError, Kind::Overflow},
};

class ExtremeEntries : public testing::TestWithParam<ExtremeCase> {};

// GO with the entries and ticks until the run ends, or for 301 ticks when each
// ends in an error. Returns the error GO ended in, if any.
std::optional<Kind> Go(Rig& rig, const EntryTexts& texts) {
    rig.entries.texts = texts;
    try {
        rig.control.Go();
    } catch (const FloatingPointError& error) {
        return error.kind();
    }
    return std::nullopt;
}

TEST_P(ExtremeEntries, EndsInAPictureOrACleanError) {
    const ExtremeCase& c = GetParam();
    Rig rig;
    const std::optional<Kind> goError = Go(rig, c.texts);

    if (c.outcome == Outcome::GoError || c.outcome == Outcome::Refused) {
        if (c.outcome == Outcome::GoError) {
            ASSERT_TRUE(goError.has_value());
            EXPECT_EQ(*goError, c.kind);
        } else {
            EXPECT_FALSE(goError.has_value());
        }
        EXPECT_EQ(rig.control.State(), RunState::Ready);
        EXPECT_FALSE(rig.timer.Enabled());
        return;
    }
    ASSERT_FALSE(goError.has_value()) << "GO ended in an error";
    ASSERT_EQ(rig.control.State(), RunState::Running);

    if (c.outcome == Outcome::TickError) {
        // The first frame fails; the run pauses, so the error does not come
        // back at every tick.
        try {
            rig.timer.StepToNextTick();
            ADD_FAILURE() << "the first tick drew a whole frame";
        } catch (const FloatingPointError& error) {
            EXPECT_EQ(error.kind(), c.kind);
        }
        EXPECT_FALSE(rig.timer.Enabled());
        EXPECT_FALSE(rig.timer.StepToNextTick());
        EXPECT_EQ(rig.canvas.framesBegun, 1);
        EXPECT_EQ(rig.canvas.pathsBegun, 0);
        // The user can start afresh with other entries.
        rig.control.Refresh();
        ASSERT_FALSE(Go(rig, EntryTexts{"3", "1", "80", "20"}).has_value());
        EXPECT_TRUE(rig.timer.StepToNextTick());
        EXPECT_EQ(rig.canvas.pathsBegun, 1);
        return;
    }

    const MechanismState accepted = rig.state;
    int ticks = 0;
    while (rig.control.State() == RunState::Running && ticks < 1000) {
        ASSERT_TRUE(rig.timer.StepToNextTick());
        ++ticks;
    }
    EXPECT_EQ(ticks, 301);
    EXPECT_EQ(rig.control.State(), RunState::Finished);
    EXPECT_EQ(rig.canvas.pathsBegun, 301);

    const double lastAngle = FrameAngle(accepted.phiStep, 300);
    EXPECT_TRUE(SameInsideEraseDisc(rig.canvas.pixels, ReferenceFrame(accepted, lastAngle), kPivotX,
                                    kPivotY))
        << "the last frame of the run is not on the screen";

    if (c.sameAs) {
        Rig ordinary;
        ASSERT_FALSE(Go(ordinary, *c.sameAs).has_value());
        while (ordinary.control.State() == RunState::Running) ordinary.timer.StepToNextTick();
        EXPECT_TRUE(
            SameInsideEraseDisc(rig.canvas.pixels, ordinary.canvas.pixels, kPivotX, kPivotY))
            << "not the picture of the scaled-down lengths";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExtremeEntries, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ExtremeCase>& param) {
                             return std::string(param.param.name);
                         });

// Resuming a run of w = 2147483647 near its end with i = -2^31 turns the arm
// through more than 2^63 radians: the arm's cosine and sine count as 0, and
// the frames complete.
TEST(ExtremeEntriesResumed, ArmAngleBeyond2To63DrawsTheRestOfTheRun) {
    Rig rig;
    ASSERT_FALSE(Go(rig, EntryTexts{"1", "2147483647", "80", "20"}).has_value());
    for (int k = 0; k < 299; ++k) ASSERT_TRUE(rig.timer.StepToNextTick());
    rig.control.Stop();

    ASSERT_FALSE(Go(rig, EntryTexts{"-2147483648", "1", "80", "20"}).has_value());
    const MechanismState resumed = rig.state;
    ASSERT_GE(std::fabs((1 - static_cast<Extended>(resumed.i)) * resumed.phi), 0x1p63L);
    ASSERT_TRUE(rig.timer.StepToNextTick());
    EXPECT_TRUE(SameInsideEraseDisc(rig.canvas.pixels, ReferenceFrame(resumed, resumed.phi),
                                    kPivotX, kPivotY));
    // The arm has no direction: the crank and the arm end at the same pixel.
    MechanismState copy = resumed;
    RecordingCanvas recording;
    DrawFrame(copy, recording);
    const std::vector<CanvasCall>& calls = recording.Calls();
    ASSERT_GE(calls.size(), 9u);
    EXPECT_EQ(calls[7].kind, CanvasCall::Kind::LineTo);  // the crank, in the external pair
    EXPECT_EQ(calls[8], (CanvasCall{CanvasCall::Kind::LineTo, PenColor::Black, calls[7].a,
                                    calls[7].b, 0, 0}));
    ASSERT_TRUE(rig.timer.StepToNextTick());
    EXPECT_EQ(rig.control.State(), RunState::Finished);
}

}  // namespace
}  // namespace zirkota::reliability
