#pragma once

#include "run/RunPorts.h"
#include "run/SpeedBar.h"

namespace zirkota {

// Ports for driving run control without a window: the renderer, benchmarks
// and tests use them where nothing is shown.

// A button that only keeps its enabled flag.
class FlagSwitch final : public Switch {
  public:
    explicit FlagSwitch(bool enabled) : enabled_(enabled) {}
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

  private:
    bool enabled_;
};

// A speed bar standing at one position, by default where the window's starts.
class FixedSpeed final : public SpeedControl {
  public:
    explicit FixedSpeed(int position = kSpeedBar.start) : position_(position) {}
    int Position() const override { return position_; }
    void MoveTo(int position) { position_ = position; }

  private:
    int position_;
};

// A canvas that draws nothing, for runs whose pictures nobody looks at.
class NullCanvas final : public Canvas {
  public:
    void SetPenColor(PenColor) override {}
    void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void MoveTo(std::int32_t, std::int32_t) override {}
    void LineTo(std::int32_t, std::int32_t) override {}
};

// A window whose repaint has nothing to clear.
class NoWindow final : public WindowSurface {
  public:
    void RepaintWindow() override {}
};

}  // namespace zirkota
