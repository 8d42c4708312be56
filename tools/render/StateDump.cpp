/*
 * Turns a mechanism state into text by appending one line per value to a single string, through
 * one helper for integers and one for doubles.
 */
#include "render/StateDump.h"

#include <cinttypes>
#include <cstdio>

namespace zirkota {

namespace {
void AppendInteger(std::string& out, const char* name, std::int32_t value) {
    // The fixed text, sign, ten digits and terminator take 20 bytes, leaving 44 for the name;
    // snprintf would cut a longer line, losing its newline.
    char line[64];
    std::snprintf(line, sizeof line, "state %s %" PRId32 "\n", name, value);
    out += line;
}
void AppendDouble(std::string& out, const char* name, double value) {
    char line[80];
    // Shortest form is not sought: 0.1 prints as 0.10000000000000001.
    std::snprintf(line, sizeof line, "state %s %.17g\n", name, value);
    out += line;
}
}  // namespace

std::string StateDump(const MechanismState& s) {
    std::string out;
    // Labels are plain literals, so a field added to MechanismState stays out of the dump until it
    // gets a line here.
    AppendInteger(out, "v", s.v);
    AppendInteger(out, "w", s.w);
    AppendInteger(out, "centerX", s.centerX);
    AppendInteger(out, "centerY", s.centerY);
    AppendInteger(out, "trainMode", s.trainMode);
    AppendInteger(out, "framesPerRun", s.framesPerRun);
    AppendInteger(out, "frameCount", s.frameCount);
    AppendDouble(out, "i", s.i);
    AppendDouble(out, "lambda", s.lambda);
    AppendDouble(out, "l1", s.l1);
    AppendDouble(out, "l2", s.l2);
    AppendDouble(out, "phi", s.phi);
    AppendDouble(out, "planetX", s.planetX);
    AppendDouble(out, "planetY", s.planetY);
    AppendDouble(out, "tracerX", s.tracerX);
    AppendDouble(out, "tracerY", s.tracerY);
    AppendDouble(out, "r1", s.r1);
    AppendDouble(out, "r2", s.r2);
    AppendDouble(out, "idlerX", s.idlerX);
    AppendDouble(out, "idlerY", s.idlerY);
    AppendDouble(out, "scale", s.scale);
    AppendDouble(out, "phiStep", s.phiStep);
    AppendDouble(out, "pathAngle", s.pathAngle);
    return out;
}

}  // namespace zirkota
