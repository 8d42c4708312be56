// The closed-form kinematics against what they claim to be: derivatives of
// the tracer's position (by finite differences of an independent formula),
// the instant centre, the Euler–Savary relation, cusps and inflections.
#include "model/Kinematics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numeric>
#include <random>

#include "EnteredState.h"
#include "model/Geometry.h"

namespace zirkota {
namespace {

using Complex = std::complex<long double>;

MechanismState Entered(int v, int w, double l1, double l2) {
    MechanismState s = test_support::EnteredState(v, w, l1, l2);
    ComputeGeometry(s);
    return s;
}

// The tracer as the frame draws it: l1·e^{jφ} + l2·e^{j(1 − i)φ}.
Complex Tracer(const MechanismState& s, long double phi) {
    const long double m = 1 - static_cast<long double>(s.i);
    return std::polar(static_cast<long double>(s.l1), phi) +
           std::polar(static_cast<long double>(s.l2), m * phi);
}

// Five-point central differences: errors of order h⁴.
Complex FirstDerivative(const MechanismState& s, long double phi, long double h) {
    return (Tracer(s, phi - 2 * h) - 8.0L * Tracer(s, phi - h) + 8.0L * Tracer(s, phi + h) -
            Tracer(s, phi + 2 * h)) /
           (12 * h);
}
Complex SecondDerivative(const MechanismState& s, long double phi, long double h) {
    return (-Tracer(s, phi - 2 * h) + 16.0L * Tracer(s, phi - h) - 30.0L * Tracer(s, phi) +
            16.0L * Tracer(s, phi + h) - Tracer(s, phi + 2 * h)) /
           (12 * h * h);
}

// |actual − expected| <= tolerance, in long double.
testing::AssertionResult Near(long double actual, long double expected, long double tolerance) {
    if (std::fabs(actual - expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << static_cast<double>(actual) << " differs from " << static_cast<double>(expected)
           << " by more than " << static_cast<double>(tolerance);
}

long double Cross(Complex a, Complex b) {
    return (std::conj(a) * b).imag();
}

struct RandomEntries {
    std::mt19937_64 random{20240623};
    MechanismState Next() {
        std::uniform_int_distribution<int> whole(-12, 12), turns(1, 6);
        std::uniform_real_distribution<double> length(-100, 100);
        int v = 0;
        while (v == 0) v = whole(random);
        double l1 = 0, l2 = 0;
        while (std::fabs(l1) < 1) l1 = length(random);
        while (std::fabs(l2) < 1) l2 = length(random);
        return Entered(v, turns(random), l1, l2);
    }
    double Angle() { return std::uniform_real_distribution<double>(-40, 40)(random); }
};

TEST(KinematicsTest, AgreesWithFiniteDifferencesOfThePosition) {
    RandomEntries entries;
    int compared = 0;
    for (int n = 0; n < 1500; ++n) {
        const MechanismState s = entries.Next();
        const double phi = entries.Angle();
        const PointKinematics k = KinematicsAt(s, phi);
        const PathKinematics path = PathKinematicsOf(s);
        if (k.speed < 1e-3 * path.maxSpeed) continue;  // near a cusp
        const long double h = 1e-4L;
        const Complex t = Tracer(s, phi);
        const Complex v = FirstDerivative(s, phi, h);
        const Complex a = SecondDerivative(s, phi, h);
        const auto near = [](Complex expected, double x, double y) {
            return std::abs(Complex(x, y) - expected) <= 1e-7L * std::abs(expected);
        };
        ASSERT_TRUE(near(t, k.x, k.y)) << n;
        ASSERT_TRUE(near(v, k.vx, k.vy)) << n << " phi " << phi;
        ASSERT_TRUE(near(a, k.ax, k.ay)) << n;
        ASSERT_TRUE(Near(k.speed, std::abs(v), 1e-7 * std::abs(v)));
        ASSERT_TRUE(Near(k.acceleration, std::abs(a), 1e-7 * std::abs(a)));
        // The curvature on the path's own scale |T″|/|T′|², which bounds it.
        const long double curvature = Cross(v, a) / std::pow(std::abs(v), 3);
        ASSERT_TRUE(k.curvature.has_value());
        ASSERT_TRUE(Near(*k.curvature, curvature, 1e-7 * std::abs(a) / std::norm(v))) << n;
        if (k.centreX) {
            const Complex centre = t + Complex(0, 1) * v / (curvature * std::abs(v));
            ASSERT_TRUE(near(centre, *k.centreX, *k.centreY) ||
                        std::abs(Complex(*k.centreX, *k.centreY) - centre) <=
                            1e-7L * std::abs(centre - t))
                << n;
        }
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}

TEST(KinematicsTest, VelocityIsATurnAboutTheInstantCentre) {
    RandomEntries entries;
    for (int n = 0; n < 1000; ++n) {
        const MechanismState s = entries.Next();
        const PointKinematics k = KinematicsAt(s, entries.Angle());
        if (s.i == 1) continue;
        ASSERT_TRUE(k.poleX && k.poleY);
        const Complex v(k.vx, k.vy);
        const Complex fromPole = Complex(k.x, k.y) - Complex(*k.poleX, *k.poleY);
        // T′ = j(1 − k)(T − P): perpendicular to PT, its length m·|PT|.
        const long double m = 1 - static_cast<long double>(s.i);
        const long double size = std::abs(v) + std::abs(m * fromPole) + std::fabs(s.l1);
        ASSERT_TRUE(Near(0, (std::conj(v) * fromPole).real(), 1e-12L * size * std::abs(fromPole)));
        ASSERT_TRUE(Near(0, std::abs(v - Complex(0, m) * fromPole), 1e-12L * size));
        // The pole lies on the fixed centrode and on the moving one about C.
        const PathKinematics path = PathKinematicsOf(s);
        ASSERT_TRUE(Near(std::abs(Complex(*k.poleX, *k.poleY)), *path.fixedCentrodeRadius,
                         1e-12 * std::fabs(s.l1) * (1 + std::fabs(s.i))));
        ASSERT_TRUE(Near(std::abs(Complex(*k.poleX, *k.poleY) - Complex(k.planetX, k.planetY)),
                         *path.movingCentrodeRadius,
                         1e-12 * std::fabs(s.l1) * (1 + std::fabs(s.i))));
    }
}

TEST(KinematicsTest, CentreOfCurvatureObeysEulerSavary) {
    RandomEntries entries;
    int checked = 0;
    for (int n = 0; n < 1000; ++n) {
        const MechanismState s = entries.Next();
        const double phi = entries.Angle();
        const PointKinematics k = KinematicsAt(s, phi);
        if (s.i == 1 || !k.centreX) continue;
        const Complex p(*k.poleX, *k.poleY), t(k.x, k.y), t0(*k.centreX, *k.centreY);
        const Complex ray = (t - p) / std::abs(t - p);
        const long double pt = std::abs(t - p), pt0 = (std::conj(ray) * (t0 - p)).real();
        const Complex u = std::polar(1.0L, static_cast<long double>(phi));
        const long double sinPsi = (std::conj(u) * ray).real();
        const long double d = *PathKinematicsOf(s).inflectionDiameter;
        // Far from the pole the terms cancel; keep to points whose terms are of
        // the relation's own size.
        if (std::fabs(sinPsi) < 1e-2L || pt > 1e3L * std::fabs(d) || pt < 1e-3L * std::fabs(d))
            continue;
        // The centre of curvature lies on the ray PT.
        ASSERT_TRUE(Near(0, (std::conj(ray) * (t0 - p)).imag(), 1e-9L * (pt + std::fabs(pt0))));
        const long double left = (1 / pt - 1 / pt0) * sinPsi;
        ASSERT_TRUE(Near(left, 1 / d, 1e-7L * (std::fabs(1 / d) + std::fabs(sinPsi / pt)))) << n;
        const std::optional<EulerSavaryTerms> terms = EulerSavaryAt(s, k);
        ASSERT_TRUE(terms.has_value());
        ASSERT_TRUE(Near(terms->pt, pt, 1e-12L * pt));
        ASSERT_TRUE(Near(terms->pt0, pt0, 1e-9L * (pt + std::fabs(pt0))));
        ASSERT_TRUE(Near(terms->sinPsi, sinPsi, 1e-9L));
        ASSERT_DOUBLE_EQ(terms->inverseD, static_cast<double>(1 / d));
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

TEST(KinematicsTest, InflectionCountIsTheSignChangesOfTheCurvature) {
    RandomEntries entries;
    int withInflections = 0, without = 0;
    for (int n = 0; n < 150; ++n) {
        const MechanismState s = entries.Next();
        const PathKinematics path = PathKinematicsOf(s);
        const long double m = 1 - static_cast<long double>(s.i);
        const long double steady = s.l1 * s.l1 + m * m * m * s.l2 * s.l2;
        const long double swing = m * (1 + m) * s.l1 * s.l2;
        if (std::fabs(std::fabs(steady) - std::fabs(swing)) < 1e-2L * std::fabs(swing)) continue;
        // The closed path: w' = w / gcd(v, w) turns of the crank, sampled
        // finely, each sign change of the curvature counted once.
        const int turns = s.w / std::gcd(s.v, s.w);
        const int samples = 3000 * turns;
        int changes = 0, firstSign = 0, lastSign = 0;
        for (int j = 0; j < samples; ++j) {
            const double phi =
                static_cast<double>(2 * 3.14159265358979323846L * turns * j / samples);
            const std::optional<double> curvature = KinematicsAt(s, phi).curvature;
            if (!curvature || *curvature == 0) continue;
            const int sign = *curvature > 0 ? 1 : -1;
            if (lastSign != 0 && sign != lastSign) ++changes;
            if (firstSign == 0) firstSign = sign;
            lastSign = sign;
        }
        if (lastSign != firstSign) ++changes;  // the path closes
        ASSERT_EQ(changes, path.inflections) << s.v << "/" << s.w << " " << s.l1 << " " << s.l2;
        (path.inflections > 0 ? withInflections : without) += 1;
    }
    EXPECT_GT(withInflections, 8);
    EXPECT_GT(without, 20);
}

TEST(KinematicsTest, ExternalPairWithEqualWheels) {
    // k = −1, l1 = 80: the pitch point 40 from the pivot, d = 20.
    const MechanismState s = Entered(-1, 1, 80, 20);
    const PointKinematics k = KinematicsAt(s, 0);
    EXPECT_EQ(*k.poleX, 40);
    EXPECT_EQ(*k.poleY, 0);
    const PathKinematics path = PathKinematicsOf(s);
    EXPECT_EQ(*path.fixedCentrodeRadius, 40);
    EXPECT_EQ(*path.movingCentrodeRadius, 40);
    EXPECT_EQ(*path.inflectionDiameter, 20);
    EXPECT_EQ(*k.inflectionEndX, 60);
    // T = 100, T′ = 120j, T″ = −160: radius of curvature 90, centre at 10.
    EXPECT_EQ(k.x, 100);
    EXPECT_EQ(k.vy, 120);
    EXPECT_EQ(k.ax, -160);
    EXPECT_DOUBLE_EQ(*k.curvature, 1.0 / 90);
    EXPECT_DOUBLE_EQ(*k.centreX, 10);
    EXPECT_EQ(path.minSpeed, 40);
    EXPECT_EQ(path.maxSpeed, 120);
}

TEST(KinematicsTest, ATranslationHasNoInstantCentre) {
    // k = 1: the arm keeps its direction and the path is a circle of radius |l1|.
    const MechanismState s = Entered(2, 2, -30, 20);
    const PointKinematics k = KinematicsAt(s, 1);
    EXPECT_FALSE(k.poleX || k.poleY || k.inflectionEndX);
    const PathKinematics path = PathKinematicsOf(s);
    EXPECT_FALSE(path.fixedCentrodeRadius || path.movingCentrodeRadius || path.inflectionDiameter);
    EXPECT_EQ(path.inflections, 0);
    EXPECT_DOUBLE_EQ(*k.curvature, 1.0 / 30);
    EXPECT_NEAR(*k.centreX, 20, 1e-12);
    EXPECT_NEAR(*k.centreY, 0, 1e-12);
}

TEST(KinematicsTest, CuspsLeaveTheCurvatureUndefined) {
    // |l1| = |(1 − k)·l2|: the deltoid and the cardioid stop at φ = 0.
    for (const MechanismState& s : {Entered(3, 1, 40, 20), Entered(-1, 1, 40, -20)}) {
        const PointKinematics k = KinematicsAt(s, 0);
        EXPECT_EQ(k.speed, 0);
        EXPECT_FALSE(k.curvature || k.centreX || k.centreY);
        EXPECT_TRUE(k.poleX.has_value());
        const PathKinematics path = PathKinematicsOf(s);
        EXPECT_EQ(path.minSpeed, 0);
        EXPECT_EQ(path.inflections, 0);
        // Next to the cusp the curvature is defined again.
        EXPECT_TRUE(KinematicsAt(s, 1e-3).curvature.has_value());
    }
}

TEST(KinematicsTest, AnInflectionHasNoCentreOfCurvature) {
    // k = 2, l1 = l2: the path is a straight line (|T′| = 0 only at its ends).
    const MechanismState s = Entered(2, 1, 50, 50);
    const PointKinematics k = KinematicsAt(s, 1);
    ASSERT_TRUE(k.curvature.has_value());
    EXPECT_EQ(*k.curvature, 0);
    EXPECT_FALSE(k.centreX || k.centreY);
    EXPECT_EQ(PathKinematicsOf(s).inflections, 0);
}

}  // namespace
}  // namespace zirkota
