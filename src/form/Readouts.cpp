#include "form/Readouts.h"

#include <limits>

#include "arithmetic/ExtendedMath.h"
#include "model/Kinematics.h"
#include "model/ShownKinematics.h"
#include "run/SpeedBar.h"
#include "text/Texts.h"

namespace zirkota::form {

namespace {

constexpr int kShownDigits = 6;

bool Opposite(double a, double b) {
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

}  // namespace

Readouts ReadoutsAt(const MechanismState& state, std::int32_t frame, double phi,
                    int speedPosition) {
    const PointKinematics here = KinematicsAt(state, phi);
    Readouts out;
    out.frame = frame;
    out.degrees = StoreDouble(Divide(static_cast<Extended>(phi) * 360, kTwoPi));
    // The crank turns phiStep a frame, one frame every interval.
    const Extended perSecond =
        Divide(static_cast<Extended>(state.phiStep) * 1000, FrameIntervalAt(speedPosition));
    // Values below the rounding of their terms read as 0, as everywhere.
    const ShownKinematics shown = ShownKinematicsOf(state, here);
    out.speedPerRadian = shown.speed;
    out.speedPerSecond = StoreDouble(shown.speed * perSecond);
    out.accelerationPerRadian = shown.acceleration;
    out.accelerationPerSecond = StoreDouble(shown.acceleration * perSecond * perSecond);
    if (shown.bend == PathBend::Straight) out.radius = std::numeric_limits<double>::infinity();
    if (shown.bend == PathBend::Curved) out.radius = shown.radius;

    // What lies within half a step either side: the velocity turning round is
    // a cusp on a path that has cusps, the curvature changing sign an
    // inflection on a path that has inflections.
    const Extended half = Divide(Extended{state.phiStep}, 2);
    const PointKinematics before = KinematicsAt(state, phi - half);
    const PointKinematics after = KinematicsAt(state, phi + half);
    const PathKinematics path = PathKinematicsOf(state);
    const bool hasCusps = path.minSpeed <= kSameLengthTolerance * path.maxSpeed;
    const Extended turning = Extended{before.vx} * after.vx + Extended{before.vy} * after.vy;
    out.cusp = shown.bend == PathBend::Cusp || (hasCusps && turning < 0);
    out.inflection = !out.cusp && path.inflections > 0 && before.curvature && after.curvature &&
                     Opposite(*before.curvature, *after.curvature);
    return out;
}

std::string ReadoutText(const Readouts& r) {
    const auto number = [](double value) { return SignificantText(value, kShownDigits); };
    std::string radius(text::Get(text::Id::ReadoutNoRadius));
    if (r.radius)
        radius = *r.radius == std::numeric_limits<double>::infinity()
                     ? std::string(text::Get(text::Id::ReadoutInfiniteRadius))
                     : number(*r.radius);
    std::string line =
        text::Format(text::Id::ReadoutLine,
                     {std::to_string(r.frame), number(r.degrees), number(r.speedPerSecond),
                      number(r.speedPerRadian), number(r.accelerationPerSecond),
                      number(r.accelerationPerRadian), radius});
    if (r.cusp) line = text::Format(text::Id::ReadoutAtCusp, {line});
    if (r.inflection) line = text::Format(text::Id::ReadoutAtInflection, {line});
    return line;
}

}  // namespace zirkota::form
