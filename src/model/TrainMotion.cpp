/*
 * Evaluates the train at one crank angle, widening the state's doubles to Extended before
 * subtracting.
 */
#include "model/TrainMotion.h"

namespace zirkota {

MovingTrain::MovingTrain(const MechanismState& state, Extended phi)
    : crank(state.l1, phi, 1),
      arm(state.l2, (1 - Extended{state.i}) * phi, 1 - Extended{state.i}),
      idlerDistance(Extended{state.l1} - 2 * Extended{state.r2}) {}

}  // namespace zirkota
