#pragma once

#include <string>

#include "model/MechanismState.h"

namespace zirkota {

// The header line of the kinematics table: the tracer T, its velocity T′
// and speed, its acceleration T″ and its length, the signed curvature, the
// centre of curvature and the instant centre P, per radian of the crank.
inline constexpr const char* kKinematicsCsvHeader =
    "frame,phi,x,y,vx,vy,speed,ax,ay,acceleration,curvature,centre_x,centre_y,pole_x,pole_y\n";

// The most rows --samples asks for.
inline constexpr int kMostKinematicsSamples = 100000;

// The kinematics of the run of an accepted state: one row per frame, 0 to
// framesPerRun, at the crank angle the run has at that frame (each step added
// to the stored angle, as the timer does). Every number is the shortest
// decimal that reads back as its double (a zero of either sign as "0"); an
// undefined value is an empty field. Throws FloatingPointError when a value overflows a double.
std::string KinematicsCsvOfRun(const MechanismState& state);

// The same for `samples` (2 or more) crank angles evenly over the closed path:
// sample j at j·w'·2π/samples, w' the crank turns until the path closes.
std::string KinematicsCsvOfSamples(const MechanismState& state, int samples);

}  // namespace zirkota
