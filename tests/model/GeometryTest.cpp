#include "model/Geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "EnteredState.h"
#include "arithmetic/ExtendedMath.h"

namespace zirkota {
namespace {

using test_support::EnteredState;
const auto& Entered = EnteredState;

struct GeometryCase {
    int v, w;
    double l1, l2;
    TrainMode trainMode;
    double r1, r2, scale, phiStep;
};

void PrintTo(const GeometryCase& c, std::ostream* out) {
    *out << c.v << ' ' << c.w << ' ' << c.l1 << ' ' << c.l2;
}

// Expected values are the doubles nearest the exact results.
constexpr double kStep1 = 0.0209439510239319549230842892218633525613;  // 2 pi / 300
constexpr double kStep2 = 0.0418879020478639098461685784437267051226;  // 4 pi / 300
constexpr double kStep4 = 0.0837758040957278196923371568874534102453;  // 8 pi / 300

const GeometryCase kWorkedValues[] = {
    {3, 1, 80, 20, kSunIdlerPlanet, 40, 80.0 / 6, 2.67, kStep1},
    {-3, 1, 80, 20, kExternalPair, 60, 20, 2.67, kStep1},  // extent and reach tie at 100
    {-1, 1, 80, 20, kExternalPair, 40, 40, 2.225, kStep1},
    {-1, 4, 80, 10, kExternalPair, 16, 64, 267.0 / 144, kStep4},  // the planet's rim decides
    {1, 2, 80, 40, kSunIdlerPlanet, 80.0 / 7, 160.0 / 7, 2.225, kStep2},
    {3, 1, 80, 200, kSunIdlerPlanet, 40, 80.0 / 6, 267.0 / 280, kStep1},
    {3, 1, -80, 20, kSunIdlerPlanet, -40, -80.0 / 6, -4.45,
     kStep1},  // negative lengths are drawn too
};

class ComputeGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(ComputeGeometryTest, DerivesTheWorkedValuesBitForBit) {
    const GeometryCase& c = GetParam();
    MechanismState s = Entered(c.v, c.w, c.l1, c.l2);
    s.phi = 1.25;
    s.frameCount = 17;
    s.lambda = 4;
    const MechanismState before = s;

    ComputeGeometry(s);

    EXPECT_EQ(s.trainMode, c.trainMode);
    EXPECT_EQ(s.r1, c.r1);
    EXPECT_EQ(s.r2, c.r2);
    EXPECT_EQ(s.scale, c.scale);
    EXPECT_EQ(s.phiStep, c.phiStep);
    // Nothing else moves: a resumed run keeps its angle and count.
    EXPECT_EQ(s.phi, before.phi);
    EXPECT_EQ(s.frameCount, before.frameCount);
    EXPECT_EQ(s.i, before.i);
    EXPECT_EQ(s.lambda, before.lambda);
    EXPECT_EQ(s.l1, before.l1);
    EXPECT_EQ(s.l2, before.l2);
    EXPECT_EQ(s.v, before.v);
    EXPECT_EQ(s.w, before.w);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, ComputeGeometryTest, testing::ValuesIn(kWorkedValues));

// A zero or tiny divisor for the scale ends the derivation before the scale is
// stored: the train and radii are new, scale and step keep their old values.
struct ScaleErrorCase {
    double l1, l2;
    FloatingPointError::Kind kind;
};

TEST(ComputeGeometryErrorTest, StopsBeforeStoringTheScale) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const ScaleErrorCase cases[] = {
        {-20, 20, FloatingPointError::Kind::DivisionByZero},    // reach 0 beats a negative extent
        {-tiny, 2 * tiny, FloatingPointError::Kind::Overflow},  // 267 / 4.9e-324
    };
    for (const ScaleErrorCase& c : cases) {
        MechanismState s = Entered(3, 1, c.l1, c.l2);
        s.scale = 2.67;
        s.phiStep = 0.5;
        try {
            ComputeGeometry(s);
            ADD_FAILURE() << "no error for l1 = " << c.l1;
        } catch (const FloatingPointError& error) {
            EXPECT_EQ(error.kind(), c.kind);
        }
        EXPECT_EQ(s.trainMode, kSunIdlerPlanet);
        EXPECT_EQ(s.r1, StoreDouble(3 * Extended{c.l1} / 6));
        EXPECT_EQ(s.r2, StoreDouble(Extended{c.l1} / 6));
        EXPECT_EQ(s.scale, 2.67);
        EXPECT_EQ(s.phiStep, 0.5);
    }
}

TEST(FloatingPointErrorTest, CarriesTheMessagesTheErrorBoxShows) {
    EXPECT_STREQ(FloatingPointError(FloatingPointError::Kind::DivisionByZero).what(),
                 "Floating point division by zero");
    EXPECT_STREQ(FloatingPointError(FloatingPointError::Kind::Overflow).what(),
                 "Floating point overflow");
    EXPECT_THROW(StoreDouble(PowerOfTen(400)), FloatingPointError);
    EXPECT_EQ(StoreDouble(1 / PowerOfTen(400)), 0.0);  // underflow passes silently
}

}  // namespace
}  // namespace zirkota
