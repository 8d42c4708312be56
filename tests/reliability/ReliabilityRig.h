#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "canvas/PixelCanvas.h"
#include "model/EntryForm.h"
#include "model/FrameDrawing.h"
#include "model/MechanismState.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"
#include "run/RunControl.h"
#include "run/RunPorts.h"

namespace zirkota::reliability {

// The drawing area: the pixel picture, with a count of the frames begun (the
// erase disc is the only white pen) and completed (the path's blue pen is a
// frame's last pen change).
class CountingCanvas final : public Canvas {
  public:
    void SetPenColor(PenColor color) override {
        if (color == PenColor::White) ++framesBegun;
        if (color == PenColor::Blue) ++pathsBegun;
        pixels.SetPenColor(color);
    }
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        pixels.Ellipse(x1, y1, x2, y2);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { pixels.MoveTo(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { pixels.LineTo(x, y); }

    PixelCanvas pixels;
    long framesBegun = 0;
    long pathsBegun = 0;
};

// Repainting the window leaves the drawing area white.
class FakeWindow final : public WindowSurface {
  public:
    explicit FakeWindow(CountingCanvas& canvas) : canvas_(canvas) {}
    void RepaintWindow() override { canvas_.pixels.Clear(); }

  private:
    CountingCanvas& canvas_;
};

struct EntryTexts {
    std::string v, w, l1, l2;
};

class FakeEntries final : public EntryForm {
  public:
    std::string EntryText(EntryField field) const override {
        switch (field) {
            case EntryField::V:
                return texts.v;
            case EntryField::W:
                return texts.w;
            case EntryField::L1:
                return texts.l1;
            case EntryField::L2:
                return texts.l2;
        }
        return {};
    }
    void SetDisplayText(DisplayField field, const std::string& text) override {
        (field == DisplayField::I ? ratio : lengthRatio) = text;
    }
    void ShowWarning(const std::string&) override { ++warnings; }

    EntryTexts texts{"3", "1", "80", "20"};
    std::string ratio, lengthRatio;
    long warnings = 0;
};

// The window as the handlers see it, activated, on a virtual clock.
struct Rig {
    Rig() {
        timer.SetOnTimer([this] { control.Tick(); });
        control.Activate();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    MechanismState state;
    FlagSwitch go{true};
    FlagSwitch stop{false};
    FlagSwitch refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    CountingCanvas canvas;
    FakeWindow window{canvas};
    FakeEntries entries;
    RunControl control{state, RunPorts{go, stop, refresh, timer, speed, window, entries, canvas}};
};

// The crank angle of frame k of a fresh run: the step added k times.
double FrameAngle(double step, int k);

// True when the two pictures agree on every pixel inside the erase disc, the
// area each frame paints afresh; outside it a frame may leave what it drew.
bool SameInsideEraseDisc(const PixelCanvas& a, const PixelCanvas& b, std::int32_t centerX,
                         std::int32_t centerY);

// The picture of one frame alone, as EraseFrame and DrawFrame paint it on a
// white area, for the state's entries and geometry at the given angle.
PixelCanvas ReferenceFrame(const MechanismState& state, double phi);

}  // namespace zirkota::reliability
