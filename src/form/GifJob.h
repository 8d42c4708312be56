#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "form/AcceptedEntries.h"
#include "outputs/RunAnimation.h"

namespace zirkota {

// Writes the run of accepted entries as an animated GIF on a thread of its
// own, so the window goes on while the 301 frames are drawn and encoded. The
// file appears complete or not at all: a cancelled or failed job writes
// nothing.
class GifJob {
  public:
    static constexpr int kFrames = kRunFrames;

    // With constructions `shown`, each frame has them over it as the screen.
    GifJob(AcceptedEntries entries, std::string path, ViewOptions shown = {});
    ~GifJob();  // cancels, and waits for the thread
    GifJob(const GifJob&) = delete;
    GifJob& operator=(const GifJob&) = delete;

    const std::string& Path() const { return path_; }
    int FramesDone() const { return framesDone_.load(); }
    bool Finished() const { return finished_.load(); }
    void Cancel() { cancelled_.store(true); }
    bool Cancelled() const { return cancelled_.load(); }
    // True once the GIF is made and waits for a program to read its FIFO.
    bool WaitingForReader() const { return waiting_.load(); }
    // Once Finished: empty on success or after Cancel, otherwise the reason.
    const std::string& Failure() const { return failure_; }

  private:
    void Run(const AcceptedEntries& entries, ViewOptions shown);

    std::string path_;
    std::string failure_;
    std::atomic<int> framesDone_{0};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> waiting_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace zirkota
