// A drag step as the window runs it through the form's scene: the pointer
// moved, the entry's text snapped and set, the curve derived, the path traced
// again, the frame on the screen and its constructions drawn, then the
// changes the screen gets. The tracer is dragged to and fro between two
// points a pixel-step apart, so every step gives a new l2 (Drag/step), or
// swept a pixel a step along 64 pixels and back, so that the steps' lengths
// are seldom those of the last few (Drag/sweep: what a hand does; the
// texts of the ratio that stays are kept, those of the one that moves are
// written anew). Arguments: w (the ratio is 3/w, or 1999/1000 for
// w = 1999), and every construction shown (1) or none (0).
#include <string>

#include "BenchScene.h"
#include "BenchSupport.h"

namespace zirkota::bench {
namespace {

void DragBench(benchmark::State& state, bool sweep) {
    BenchScene bench(state.range(1) == 1);
    form::Scene& scene = bench.scene;
    LayeredPicture& layers = bench.layers;
    const bool golden = state.range(0) == 1999;
    scene.SetEntryText(EntryField::V, golden ? "1999" : "3");
    scene.SetEntryText(EntryField::W, golden ? "1000" : std::to_string(state.range(0)));
    scene.Go();
    for (int k = 0; k < 40; ++k) scene.Tick();
    scene.Stop();
    const auto at = [&scene] {
        return form::HandlePoint(scene.ShownState(), scene.Shown()->phi, form::DragHandle::Tracer);
    };
    const form::PicturePoint grabbed = at();
    if (!scene.BeginDrag(form::DragHandle::Tracer)) state.SkipWithError("no tracer to grab");
    const form::PicturePoint away{grabbed.x + 6, grabbed.y + 6};
    benchmark::DoNotOptimize(layers.TakeChanges().size());

    bool there = false;
    int along = 0, by = 1;
    const AllocationProbe probe;
    for (auto _ : state) {
        there = !there;
        if (sweep) {
            if (along + by < 0 || along + by > 64) by = -by;
            along += by;
        }
        const form::PicturePoint to =
            sweep ? form::PicturePoint{grabbed.x + along, grabbed.y + along / 2}
                  : (there ? away : grabbed);
        benchmark::DoNotOptimize(scene.DragTo(to));
        benchmark::DoNotOptimize(layers.TakeChanges().size());
    }
    probe.Report(state);
    scene.EndDrag();
}
void BM_DragStep(benchmark::State& state) {
    DragBench(state, false);
}
void BM_DragSweep(benchmark::State& state) {
    DragBench(state, true);
}
BENCHMARK(BM_DragStep)
    ->Name("Drag/step")
    ->ArgNames({"w", "constructions"})
    ->ArgsProduct({{1, 7, 60, 1000, 1999}, {0, 1}});
BENCHMARK(BM_DragSweep)
    ->Name("Drag/sweep")
    ->ArgNames({"w", "constructions"})
    ->ArgsProduct({{1, 7, 60, 1000, 1999}, {0, 1}});

}  // namespace
}  // namespace zirkota::bench
