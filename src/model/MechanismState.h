#pragma once

#include <cstdint>

namespace zirkota {

// How the planet wheel is driven from the sun wheel, kept as the 32-bit
// number the state has always stored: nothing before the first GO, one wheel
// in external mesh (a negative ratio), or through an idler.
enum TrainMode : std::int32_t { kNoTrainYet = 0, kExternalPair = 1, kSunIdlerPlanet = 2 };

// The program's one store of data: the four entries, the two ratios, the train
// geometry with its drawing scale, the run counters and the scratch values of
// the frame being drawn. Seven 32-bit integers, then sixteen doubles; all zero
// when the program starts.
struct MechanismState {
    std::int32_t v = 0;        // numerator of the velocity ratio (Edit1)
    std::int32_t w = 0;        // denominator; also the crank turns of one run (Edit2)
    std::int32_t centerX = 0;  // fixed pivot on the drawing area, pixels
    std::int32_t centerY = 0;  // pixels downwards
    TrainMode trainMode = kNoTrainYet;
    std::int32_t framesPerRun = 0;  // 300: a run draws frames 0..300
    std::int32_t frameCount = 0;    // frames drawn since the last rewind

    double i = 0;        // angular velocity ratio v/w
    double lambda = 0;   // length ratio l1/l2, shown only
    double l1 = 0;       // crank length, user's unit
    double l2 = 0;       // arm length, user's unit
    double phi = 0;      // crank angle of the next frame, radians
    double planetX = 0;  // frame scratch, pixels from the pivot, y up
    double planetY = 0;
    double tracerX = 0;  // frame scratch: the tracer, then each path point
    double tracerY = 0;
    double r1 = 0;      // sun wheel radius, user's unit
    double r2 = 0;      // planet (and idler) wheel radius, user's unit
    double idlerX = 0;  // frame scratch: idler centre, briefly its radius line's end
    double idlerY = 0;
    double scale = 0;      // pixels per length unit
    double phiStep = 0;    // crank advance per frame, radians
    double pathAngle = 0;  // frame scratch: crank angle while tracing the path
};

}  // namespace zirkota
