// The kinematics of one frame (every quantity at one crank angle), the
// whole-path figures of --facts, and the kinematics table of a whole run, to
// set beside the frame's drawing time (EraseDraw/pixel/plain/default).
#include <string>

#include "AcceptedState.h"
#include "BenchSupport.h"
#include "arithmetic/ExtendedMath.h"
#include "model/Kinematics.h"
#include "outputs/KinematicsCsv.h"

namespace zirkota::bench {
namespace {

using test_support::AcceptedState;

// Every quantity of KinematicsAt, at the 301 crank angles of a run in turn.
void BM_KinematicsAt(benchmark::State& state) {
    const MechanismState s = AcceptedState(3, 1, 80, 20);
    double phi = 0;
    int frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KinematicsAt(s, phi));
        phi = StoreDouble(Extended{phi} + s.phiStep);
        if (++frame > s.framesPerRun) {
            frame = 0;
            phi = 0;
        }
    }
}
BENCHMARK(BM_KinematicsAt)->Name("Kinematics/frame/default");

void BM_PathKinematics(benchmark::State& state) {
    const MechanismState s = AcceptedState(3, 1, 80, 20);
    for (auto _ : state) benchmark::DoNotOptimize(PathKinematicsOf(s));
}
BENCHMARK(BM_PathKinematics)->Name("Kinematics/path/default");

// The 302 lines of --kinematics-csv, without writing them.
void BM_KinematicsCsv(benchmark::State& state) {
    const MechanismState s = AcceptedState(3, 1, 80, 20);
    for (auto _ : state) benchmark::DoNotOptimize(KinematicsCsvOfRun(s));
}
BENCHMARK(BM_KinematicsCsv)->Name("Kinematics/csv-run/default");

}  // namespace
}  // namespace zirkota::bench
