// A drag step as the window runs it through the form's scene: the pointer
// moved, the entry's text snapped and set, the curve derived, the path traced
// again, the frame on the screen and its constructions drawn, then the
// changes the screen gets. The tracer is dragged to and fro between two
// points a pixel-step apart, so every step gives a new l2. Arguments: w (the
// ratio is 3/w, or 1999/1000 for w = 1999), and every construction shown (1)
// or none (0).
#include <string>

#include "BenchScene.h"
#include "BenchSupport.h"

namespace zirkota::bench {
namespace {

void BM_DragStep(benchmark::State& state) {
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
    const AllocationProbe probe;
    for (auto _ : state) {
        there = !there;
        benchmark::DoNotOptimize(scene.DragTo(there ? away : grabbed));
        benchmark::DoNotOptimize(layers.TakeChanges().size());
    }
    probe.Report(state);
    scene.EndDrag();
}
BENCHMARK(BM_DragStep)
    ->Name("Drag/step")
    ->ArgNames({"w", "constructions"})
    ->ArgsProduct({{1, 7, 60, 1000, 1999}, {0, 1}});

}  // namespace
}  // namespace zirkota::bench
