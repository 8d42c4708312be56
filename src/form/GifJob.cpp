#include "form/GifJob.h"

#include <exception>
#include <utility>

#include "outputs/RunAnimation.h"
#include "run/ErrorText.h"
#include "run/TextEntries.h"
#include "text/Texts.h"

namespace zirkota {

GifJob::GifJob(AcceptedEntries entries, std::string path, ViewOptions shown)
    : path_(std::move(path)),
      thread_([this, entries = std::move(entries), shown] { Run(entries, shown); }) {}

GifJob::~GifJob() {
    // Without the cancel, join would wait for the whole run.
    Cancel();
    thread_.join();
}

// The picture after each of the run's ticks, as the window shows it.
void GifJob::Run(const AcceptedEntries& entries, ViewOptions shown) {
    try {
        TextEntries texts = entries.Entries();
        const AnimationWatch watch{[this] { return cancelled_.load(); },
                                   [this](int frames) { framesDone_.store(frames); },
                                   [this] { waiting_.store(true); }};
        const AnimationOutcome outcome =
            WriteRunAnimation(texts, AnimationKind::Gif, path_, watch, shown);
        if (outcome.result == AnimationOutcome::Result::Refused)
            failure_ = text::Get(text::Id::EntriesRefused);
        else
            failure_ = outcome.failure;
    } catch (const std::exception& error) {
        failure_ = ErrorBoxText(error.what());
    }
    if (cancelled_.load()) failure_.clear();
    finished_.store(true);
}

}  // namespace zirkota
