// A whole tick through run control, as the window's timer delivers it: erase,
// interval, draw with the cached path, advance. The run is the window-less one
// with the default entries on a pixel canvas; its timer is the virtual-clock
// one, so nothing waits.
#include "BenchSupport.h"
#include "canvas/PixelCanvas.h"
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

}  // namespace
}  // namespace zirkota::bench
