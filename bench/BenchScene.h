#pragma once

#include <string>

#include "canvas/LayeredPicture.h"
#include "form/Scene.h"
#include "model/ViewOverlay.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"

namespace zirkota::bench {

// The form's scene on plain controls, drawing into a layered picture as the
// screens do, its boxes closed unseen: what the scene's benchmarks drive.
struct BenchScene {
    class QuietPort final : public form::FormPort {
      public:
        void ShowErrorBox(const std::string&, const std::string&) override {}
        void ShowWarning(const std::string&) override {}
    };

    // Every construction shown over the frame, or none.
    explicit BenchScene(bool everyConstruction) {
        scene.AttachOverlay(layers);
        ViewOptions shown;
        for (ViewOption option : kAllViewOptions) shown.Set(option, everyConstruction);
        scene.SetViewOptions(shown);
    }

    FlagSwitch go{true}, stop{false}, refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    NoWindow window;
    QuietPort port;
    LayeredPicture layers;
    form::Scene scene{form::ScenePorts{go, stop, refresh, timer, speed, window, layers.Picture()},
                      port};
};

}  // namespace zirkota::bench
