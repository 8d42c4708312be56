// A whole tick through run control, as the window's timer delivers it: erase,
// interval, draw with the cached path, advance. The ports are plain flags and
// a pixel canvas; the timer is the virtual-clock one, so nothing waits.
#include <string>

#include "BenchSupport.h"
#include "EntryForm.h"
#include "ManualTimer.h"
#include "PixelCanvas.h"
#include "PlainPorts.h"
#include "RunControl.h"

namespace zirkota::bench {
namespace {

class DefaultEntries final : public EntryForm {
  public:
    std::string EntryText(EntryField field) const override {
        switch (field) {
            case EntryField::Edit1:
                return "3";
            case EntryField::Edit2:
                return "1";
            case EntryField::Edit4:
                return "80";
            case EntryField::Edit5:
                return "20";
        }
        return {};
    }
    void SetDisplayText(DisplayField, const std::string&) override {}
    void ShowWarning(const std::string&) override {}
};

// Position 10 is the default speed, 20 the fastest.
void BM_Tick(benchmark::State& state) {
    MechanismState s;
    FlagSwitch go{true}, stop{false}, refresh{false};
    ManualTimer timer;
    const FixedSpeed speed{static_cast<int>(state.range(0))};
    NoWindow window;
    DefaultEntries entries;
    PixelCanvas canvas;
    RunControl control{s, RunPorts{go, stop, refresh, timer, speed, window, entries, canvas}};
    timer.SetOnTimer([&control] { control.Timer1Timer(); });
    control.FormActivate();
    control.Button1Click();

    std::uint64_t goAllocations = 0;
    const AllocationProbe probe;
    for (auto _ : state) {
        control.Timer1Timer();
        if (!timer.Enabled()) {
            // The run has ended: GO starts the next one, outside the measurement.
            state.PauseTiming();
            const std::uint64_t before = AllocationCount();
            control.Button1Click();
            goAllocations += AllocationCount() - before;
            state.ResumeTiming();
        }
    }
    probe.Report(state, goAllocations);
}
BENCHMARK(BM_Tick)->Name("Tick/pixel")->Arg(10)->Arg(20);

}  // namespace
}  // namespace zirkota::bench
