#pragma once

#include <optional>
#include <string>

#include "arithmetic/ExtendedMath.h"

namespace zirkota {

// A crank angle in degrees as the user wrote it, kept exactly as decimal
// digits, so that a large angle still names the crank position it means.
struct CrankAngle {
    bool negative = false;
    std::string whole = "0";  // the digits before the point, no leading zeros
    std::string fraction;     // the digits after it, no trailing zeros

    bool operator==(const CrankAngle&) const = default;
};

// An optional sign, digits with an optional point, and an optional exponent
// ("30", "-12.5", "1e2", ".5E-3"); "-0" is 0. Nothing for any other text or
// for a value beyond the arithmetic's range.
std::optional<CrankAngle> ParseCrankAngle(const std::string& text);

// The angle less whole periods of 360 × `turns` degrees, with its sign: the
// same position of a mechanism that repeats after `turns` crank turns.
Extended ReducedDegrees(const CrankAngle& angle, long long turns);

// A crank angle in radians as a run stores it, in degrees to the hundredth:
// the angle a window's cursor names for the frame on the screen.
CrankAngle CrankAngleOfRadians(double phi);

// The angle for a caption: "30°", "-12.5°"; from a whole turn on, also the
// turns and the crank's place within a turn: "999999° = 2777 turns + 279°".
std::string CrankAngleText(const CrankAngle& angle);

// The same where a caption has no room for the turns' digits: from a whole
// turn on, "a whole number of turns + 279°" alone.
std::string CrankPlaceText(const CrankAngle& angle);

}  // namespace zirkota
