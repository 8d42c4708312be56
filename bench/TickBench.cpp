// A whole tick through run control, as the window's timer delivers it: erase,
// interval, draw with the cached path, advance. The run is the window-less one
// with the default entries on a pixel canvas; its timer is the virtual-clock
// one, so nothing waits.
#include "BenchSupport.h"
#include "canvas/LayeredPicture.h"
#include "canvas/PixelCanvas.h"
#include "model/ViewOverlay.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"

namespace zirkota::bench {
namespace {

// Position 10 is the default speed, 20 the fastest.
void BM_Tick(benchmark::State& state) {
    TextEntries entries("3", "1", "80", "20", nullptr);
    PixelCanvas canvas;
    HeadlessRun run(entries, canvas);
    run.SetSpeed(static_cast<int>(state.range(0)));
    run.Go();

    std::uint64_t goAllocations = 0;
    const AllocationProbe probe;
    for (auto _ : state) {
        run.Tick();
        if (!run.Running()) {
            // The run has ended: GO starts the next one, outside the measurement.
            state.PauseTiming();
            const std::uint64_t before = AllocationCount();
            run.Go();
            goAllocations += AllocationCount() - before;
            state.ResumeTiming();
        }
    }
    probe.Report(state, goAllocations);
}
BENCHMARK(BM_Tick)->Name("Tick/pixel")->Arg(10)->Arg(20);

// A tick as the screen gets it, the changed parts found afterwards: on the
// picture with its layer of constructions empty (1, the classic screen),
// with every construction shown (2), and with one of them alone: the arrows
// (3), the instant centre and the centrodes (4), the curvature circles (5),
// the growing trace (6).
// (0 was the bare picture's own change tracking, which no screen uses.)
void BM_TickOnScreen(benchmark::State& state) {
    TextEntries entries("3", "1", "80", "20", nullptr);
    LayeredPicture layers;
    HeadlessRun run(entries, layers.Picture());
    run.Go();
    const std::int64_t mode = state.range(0);
    // The modes of one construction alone keep their numbers whatever the
    // registry's order, so that figures of other days compare.
    constexpr ViewOption kAlone[] = {ViewOption::Velocity, ViewOption::Pole, ViewOption::Curvature,
                                     ViewOption::Trace};
    ViewOptions shown;
    for (ViewOption option : kAllViewOptions) shown.Set(option, mode == 2);
    if (mode >= 3) shown.Set(kAlone[mode - 3], true);
    for (auto _ : state) {
        run.Tick();
        if (shown.Any()) {
            layers.ClearOverlay();
            DrawViewOverlay(run.State(), run.State().phi, shown, layers.OverlayCanvas(),
                            &run.Paths());
        }
        benchmark::DoNotOptimize(layers.TakeChanges().size());
        if (!run.Running()) {
            state.PauseTiming();
            run.Go();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TickOnScreen)->Name("Tick/on-screen")->DenseRange(1, 6);

}  // namespace
}  // namespace zirkota::bench
