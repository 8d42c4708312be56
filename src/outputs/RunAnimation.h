#pragma once

#include <functional>
#include <string>

#include "canvas/LayeredPicture.h"
#include "canvas/PixelCanvas.h"
#include "model/EntryForm.h"
#include "model/Expected.h"
#include "model/MechanismState.h"
#include "model/ViewOverlay.h"
#include "outputs/Animation.h"
#include "run/HeadlessRun.h"

namespace zirkota {

// The pictures of a run: the one after each of the timer's ticks.
inline constexpr int kRunFrames = 301;

enum class AnimationKind {
    Gif,     // one animated GIF file
    Frames,  // a folder of PNG files, frame-000.png to frame-300.png
};

// What the writer of an animation asks and tells while it works; either
// may be empty.
struct AnimationWatch {
    // Asked before each frame and before the file is written: true stops the
    // work and leaves nothing.
    std::function<bool()> cancelled;
    // Told the number of frames drawn so far, after each one.
    std::function<void(int frames)> progress;
    // Told once the file waits for a program to read it (a FIFO).
    std::function<void()> waiting;
};

struct AnimationOutcome {
    enum class Result { Written, Refused, Cancelled, CannotEncode, CannotWrite };
    Result result = Result::Written;
    std::string failure;   // why, for CannotEncode and CannotWrite
    MechanismState state;  // as GO left it, for Refused
};

// The GIF of a run made a few frames at a time, for a caller that has other
// work between them (the page, on its one thread): GO on `entries` (which
// must outlive it) at once, then each tick's picture as the next frame,
// with the constructions `shown` over it as the screen shows them.
// A FloatingPointError of GO or of a tick reaches the caller.
class GifOfRun {
  public:
    explicit GifOfRun(EntryForm& entries, ViewOptions shown = {});

    // False when GO refused the entries; State() then says how it left them.
    bool Accepted() const { return accepted_; }
    const MechanismState& State() const { return run_.State(); }
    // Draws and adds up to `frames` more frames; stops early at the run's end.
    Status Advance(int frames);
    int FramesDone() const { return animation_.Frames(); }
    // True once the run has ended and every frame is in.
    bool Drawn() const { return drawn_ || !accepted_; }
    // The file's bytes, once Drawn.
    Expected<std::string> Finish();

  private:
    LayeredPicture layers_;
    HeadlessRun run_;
    ViewOptions shown_;
    GifAnimation animation_;
    bool accepted_;
    bool drawn_ = false;
};

// Runs GO on `entries` and then the run's ticks, as the window does, and
// writes the picture after each tick as the next frame of the animation at
// `path`, with the constructions `shown` over it as the screen shows them
// (those whose values overflow left out, as there). The GIF or the folder
// appears whole or not at all. A FloatingPointError of GO or of a tick
// reaches the caller.
AnimationOutcome WriteRunAnimation(EntryForm& entries, AnimationKind kind, const std::string& path,
                                   const AnimationWatch& watch = {}, ViewOptions shown = {});

}  // namespace zirkota
