// One frame: the erase disc, the mechanism and the 602-point path, drawn onto
// the recording and the pixel canvas, with the path from the cache and, as the
// reference, computed afresh point by point. Frames cycle through a whole run
// of 301 crank angles, so every pose of the mechanism is in the average.
#include <string>

#include "AcceptedState.h"
#include "BenchSupport.h"
#include "arithmetic/ExtendedMath.h"
#include "canvas/PixelCanvas.h"
#include "canvas/RecordingCanvas.h"
#include "model/DrawingArea.h"
#include "model/FrameDrawing.h"
#include "model/Geometry.h"

namespace zirkota::bench {
namespace {

using test_support::AcceptedState;

struct EntrySet {
    const char* name;
    std::int32_t v, w;
    double l1, l2;
};

// The default entries first; then the other train, w from 1 to the largest
// entry, and lengths at both ends of the double range.
constexpr EntrySet kEntrySets[] = {
    {"default", 3, 1, 80, 20},
    {"external", -3, 1, 80, 20},
    {"w7", 3, 7, 80, 20},
    {"w1000", 3, 1000, 80, 20},
    {"w2147483647", 3, 2147483647, 80, 20},
    {"tiny", 3, 1, 1e-300, 3e-300},
    {"huge", -1, 4, 1e300, 1e300},
    {"negativeArm", 3, 1, 80, -20},
};

// The crank advances as the tick advances it, and the run starts over after
// its 301st frame.
void NextFrame(MechanismState& s, int& frame) {
    s.phi = StoreDouble(Extended{s.phi} + s.phiStep);
    if (++frame > kFramesPerRun) {
        frame = 0;
        s.phi = 0;
    }
}

void Prepare(PixelCanvas&) {}
void Prepare(RecordingCanvas& canvas) {
    canvas.Clear();  // keeps its capacity: no allocation after the first frame
}

template <typename CanvasType, bool kCached>
void BM_EraseDraw(benchmark::State& state, EntrySet entries) {
    MechanismState s = AcceptedState(entries.v, entries.w, entries.l1, entries.l2);
    CanvasType canvas;
    PathCache cache;
    int frame = 0;
    // One warm-up run fills the cache and the recording's capacity.
    for (int k = 0; k <= kFramesPerRun; ++k) {
        Prepare(canvas);
        EraseFrame(s, canvas);
        DrawFrame(s, canvas, cache);
        NextFrame(s, frame);
    }
    const AllocationProbe probe;
    for (auto _ : state) {
        Prepare(canvas);
        EraseFrame(s, canvas);
        if constexpr (kCached) {
            DrawFrame(s, canvas, cache);
        } else {
            DrawFrame(s, canvas);
        }
        benchmark::ClobberMemory();
        NextFrame(s, frame);
    }
    probe.Report(state);
}

void BM_EraseFrame(benchmark::State& state) {
    const MechanismState s = AcceptedState(3, 1, 80, 20);
    PixelCanvas canvas;
    for (auto _ : state) {
        EraseFrame(s, canvas);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EraseFrame)->Name("EraseFrame/pixel");

// Tracing the path once, as the first frame after a GO with new entries does.
void BM_PathTrace(benchmark::State& state, EntrySet entries) {
    MechanismState s = AcceptedState(entries.v, entries.w, entries.l1, entries.l2);
    for (auto _ : state) {
        PathCache cache;
        benchmark::DoNotOptimize(cache.For(s));
    }
}

void BM_ComputeGeometry(benchmark::State& state) {
    const MechanismState entered = AcceptedState(3, 1, 80, 20);
    for (auto _ : state) {
        MechanismState s = entered;
        benchmark::DoNotOptimize(s);
        ComputeGeometry(s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ComputeGeometry)->Name("ComputeGeometry");

const bool kRegistered = [] {
    for (const EntrySet& e : kEntrySets) {
        const std::string set = e.name;
        benchmark::RegisterBenchmark(("EraseDraw/pixel/cached/" + set).c_str(),
                                     BM_EraseDraw<PixelCanvas, true>, e);
        benchmark::RegisterBenchmark(("EraseDraw/pixel/plain/" + set).c_str(),
                                     BM_EraseDraw<PixelCanvas, false>, e);
        benchmark::RegisterBenchmark(("EraseDraw/recording/cached/" + set).c_str(),
                                     BM_EraseDraw<RecordingCanvas, true>, e);
        benchmark::RegisterBenchmark(("EraseDraw/recording/plain/" + set).c_str(),
                                     BM_EraseDraw<RecordingCanvas, false>, e);
        benchmark::RegisterBenchmark(("PathTrace/" + set).c_str(), BM_PathTrace, e);
    }
    return true;
}();

}  // namespace
}  // namespace zirkota::bench
