#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "arithmetic/ExtendedMath.h"
#include "model/Kinematics.h"
#include "model/MechanismState.h"
#include "outputs/NamedCurve.h"

namespace zirkota {

// What a teacher asks about the path of accepted entries, derived from the
// mechanism rather than from a drawing.
//
// Over one closed period the crank turns a = w' times and the arm b = w' - v'
// times (v'/w' the reduced ratio), and the tracer moves as
// l1·e^{iat} + l2·e^{ibt} for t from 0 to 2π. Its velocity
// i·(a·l1·e^{iat} + b·l2·e^{ibt}) vanishes only when |a·l1| = |b·l2|, that is
// |l1| = |1 - i|·|l2|, and then once each time e^{i(a-b)t} comes round to the
// one direction that cancels the two terms: |a - b| = |v'| cusps.
//
// Otherwise the term with the larger speed leads: the tangent turns as it
// does, `turning` times around. Of the two circular motions, the one with
// fewer turns carries the path around the pivot and the other adds |v'|
// lobes; when the faster motion also has the larger speed it runs backwards
// against the carrier in every lobe, and each lobe gets a loop: the prolate
// rule, |v'| loops when the tracer lies outside the rolling circle. An
// ellipse (a = -b) and a circle (the arm not turning, i = 1) have none. The
// prolate loops are not all the loops a reader sees: a path that winds more
// than once around the pivot crosses itself into inner loops as well, which
// the count of self-crossing points takes in (see SelfCrossings.h).
struct CurveFacts {
    std::int64_t ratioV = 0, ratioW = 1;  // v and w over their greatest common divisor
    TrainMode trainMode = kNoTrainYet;
    double r1 = 0, r2 = 0;          // the wheel radii as the model stores them
    std::int64_t closingTurns = 1;  // crank turns until the path first closes: w'
    bool retraces = false;          // w > w': the later turns go over it again
    std::int64_t cusps = 0;
    std::int64_t prolateLoops = 0;
    std::uint64_t selfCrossings = 0;
    std::int64_t turning = 0;      // the tangent's turns along the closed path; 0 with cusps
    bool throughPivot = false;     // |l1| = |l2|
    PathKinematics kinematics;     // speeds, inflections, centrodes, inflection circle
    CurveRecognition recognition;  // class, lobes, name and the second train
};

// The facts of the state that an accepted GO leaves.
CurveFacts FactsOf(const MechanismState& state);

// The same with the curve recognised from the length texts as typed, exactly.
CurveFacts FactsOf(const MechanismState& state, std::string_view l1Text, std::string_view l2Text);

// One "name value" line per fact, in the order of the record.
std::string FactsText(const CurveFacts& facts);

// The shortest decimal that reads back as the same double ("40", "13.333333333333334").
std::string ShortestDecimal(double value);

}  // namespace zirkota
