// A tick as the window's timer runs it through the form's scene: the frame
// drawn and kept for saving, the constructions drawn again on their layer,
// then the changes the screen gets. Without constructions (0) and with every
// one shown (1).
#include "BenchSupport.h"
#include "canvas/LayeredPicture.h"
#include "form/Scene.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"

namespace zirkota::bench {
namespace {

class QuietPort final : public form::FormPort {
  public:
    void ShowErrorBox(const std::string&, const std::string&) override {}
    void ShowWarning(const std::string&) override {}
};

void BM_SceneTick(benchmark::State& state) {
    FlagSwitch go{true}, stop{false}, refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    NoWindow window;
    QuietPort port;
    LayeredPicture layers;
    form::Scene scene(form::ScenePorts{go, stop, refresh, timer, speed, window, layers.Picture()},
                      port);
    scene.AttachOverlay(layers);
    ViewOptions shown;
    for (ViewOption option : kAllViewOptions) shown.Set(option, state.range(0) == 1);
    scene.SetViewOptions(shown);
    scene.Go();

    std::uint64_t goAllocations = 0;
    const AllocationProbe probe;
    for (auto _ : state) {
        scene.Tick();
        benchmark::DoNotOptimize(layers.TakeChanges().size());
        if (!timer.Enabled()) {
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
BENCHMARK(BM_SceneTick)->Name("Tick/scene")->Arg(0)->Arg(1);

}  // namespace
}  // namespace zirkota::bench
