#pragma once

#include <memory>
#include <optional>
#include <string>

#include "form/Scene.h"
#include "model/Expected.h"
#include "outputs/RunAnimation.h"
#include "run/TextEntries.h"

namespace zirkota {

// The run of the accepted curve saved as GIF by the page, the window's GIF
// job in slices: the page's script asks for a few frames at a time between
// its own work, so that the page answers while the 301 frames are drawn.
// The file is the renderer's --gif of the same entries, byte for byte.
class PageGif {
  public:
    explicit PageGif(const form::Scene& shell) : shell_(shell) {}

    // Starts over with the accepted curve; false (and the reason in
    // Failure) without one.
    bool Begin();
    // Draws up to `frames` more; the frames done, -1 on a failure.
    int Advance(int frames);
    bool Drawn() const { return job_ && job_->gif.Drawn(); }
    // The file once Drawn, or the reason it cannot be had; the job ends.
    Expected<std::string> Finish();
    // Drops the job and what it has drawn.
    void Cancel() { job_.reset(); }
    const std::string& Failure() const { return failure_; }

  private:
    struct Job {
        explicit Job(const AcceptedEntries& entries) : texts(entries.Entries()), gif(texts) {}
        TextEntries texts;
        GifOfRun gif;
    };
    const form::Scene& shell_;
    std::unique_ptr<Job> job_;
    std::string failure_;
};

}  // namespace zirkota
