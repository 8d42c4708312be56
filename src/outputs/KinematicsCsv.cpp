#include "outputs/KinematicsCsv.h"

#include <charconv>
#include <numeric>
#include <optional>

#include "arithmetic/ExtendedMath.h"
#include "model/Kinematics.h"

namespace zirkota {

namespace {

// The shortest text that reads back as the double. std::to_chars gives the
// same text as ShortestText (tests/arithmetic checks that the two agree) a
// hundred times faster, which a table of thousands of numbers notices; the
// C++ library of the WebAssembly build has no to_chars for doubles yet and
// takes the arithmetic's own.
void AppendShortest(std::string& out, double value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, static_cast<std::size_t>(end - text));
#else
    out += ShortestText(value);
#endif
}

void AddRow(std::string& out, long long row, const PointKinematics& k) {
    const auto field = [&out](const std::optional<double>& value) {
        out += ',';
        // A zero is written "0" whatever its sign: −0 from −l1·sin 0 means nothing.
        if (value) AppendShortest(out, *value == 0 ? 0.0 : *value);
    };
    out += std::to_string(row);
    for (double value : {k.phi, k.x, k.y, k.vx, k.vy, k.speed, k.ax, k.ay, k.acceleration})
        field(value);
    for (const std::optional<double>& value : {k.curvature, k.centreX, k.centreY, k.poleX, k.poleY})
        field(value);
    out += '\n';
}

}  // namespace

std::string KinematicsCsvOfRun(const MechanismState& state) {
    std::string out = kKinematicsCsvHeader;
    double phi = 0;
    for (int frame = 0; frame <= state.framesPerRun; ++frame) {
        AddRow(out, frame, KinematicsAt(state, phi));
        phi = StoreDouble(static_cast<Extended>(phi) + state.phiStep);
    }
    return out;
}

std::string KinematicsCsvOfSamples(const MechanismState& state, int samples) {
    const std::int64_t v = state.v, w = state.w;
    const Extended span = static_cast<Extended>(w / std::gcd(v, w)) * kTwoPi;
    std::string out = kKinematicsCsvHeader;
    for (int j = 0; j < samples; ++j)
        AddRow(out, j, KinematicsAt(state, StoreDouble(Divide(j * span, samples))));
    return out;
}

}  // namespace zirkota
