// A tick as the window's timer runs it through the form's scene: the frame
// drawn and kept for saving, the constructions drawn again on their layer,
// then the changes the screen gets. Without constructions (0), with every
// one shown (1) and with the growing trace alone (2).
#include "BenchScene.h"
#include "BenchSupport.h"

namespace zirkota::bench {
namespace {

void BM_SceneTick(benchmark::State& state) {
    BenchScene bench(state.range(0) == 1);
    if (state.range(0) == 2) {
        ViewOptions trace;
        trace.Set(ViewOption::Trace, true);
        bench.scene.SetViewOptions(trace);
    }
    form::Scene& scene = bench.scene;
    LayeredPicture& layers = bench.layers;
    scene.Go();

    std::uint64_t goAllocations = 0;
    const AllocationProbe probe;
    for (auto _ : state) {
        scene.Tick();
        benchmark::DoNotOptimize(layers.TakeChanges().size());
        if (!bench.timer.Enabled()) {
            // The run has ended: GO starts the next one, outside the measurement.
            state.PauseTiming();
            const std::uint64_t before = AllocationCount();
            scene.Go();
            goAllocations += AllocationCount() - before;
            state.ResumeTiming();
        }
    }
    probe.Report(state, goAllocations);
}
BENCHMARK(BM_SceneTick)->Name("Tick/scene")->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace zirkota::bench
