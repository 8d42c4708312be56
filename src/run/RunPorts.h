#pragma once

#include <cstdint>
#include <stdexcept>

#include "model/Canvas.h"
#include "model/EntryForm.h"

namespace zirkota {

// The enabled flag of a button. Setting the value it already has does nothing.
class Switch {
  public:
    virtual ~Switch() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// Raised by a frame timer that cannot get a system timer when it is started.
class TimerUnavailableError : public std::runtime_error {
  public:
    TimerUnavailableError() : std::runtime_error("Not enough timers available") {}
};

// The frame timer. It ticks exactly while enabled with a nonzero interval.
// Setting Enabled or Interval to the value it has changes nothing and leaves a
// running countdown alone; a different value restarts the countdown, so the
// next tick comes one full interval later. Ticks never pile up: at most one is
// pending, and a late tick is not made up. A setter that would start the timer
// throws TimerUnavailableError when no system timer can be had.
class FrameTimer {
  public:
    virtual ~FrameTimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetInterval(std::uint32_t milliseconds) = 0;
    virtual std::uint32_t Interval() const = 0;
};

// The speed track bar: a position kept within 0..20.
class SpeedControl {
  public:
    virtual ~SpeedControl() = default;
    virtual int Position() const = 0;
};

// The whole window: repainting it clears the picture in the drawing area.
class WindowSurface {
  public:
    virtual ~WindowSurface() = default;
    virtual void RepaintWindow() = 0;
};

// Everything run control drives, as the window (or a test) provides it.
struct RunPorts {
    Switch& go;                 // Button1
    Switch& stop;               // Button2
    Switch& refresh;            // Button3
    FrameTimer& timer;          // Timer1
    const SpeedControl& speed;  // TrackBar1
    WindowSurface& window;
    EntryForm& entries;
    Canvas& canvas;
};

}  // namespace zirkota
