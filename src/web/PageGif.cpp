#include "PageGif.h"

#include <exception>

#include "run/ErrorText.h"
#include "text/Texts.h"

namespace zirkota {

bool PageGif::Begin() {
    job_.reset();
    failure_.clear();
    const std::optional<form::AcceptedGo>& accepted = shell_.Accepted();
    if (!accepted) {
        failure_ = text::Get(text::Id::EntriesRefused);
        return false;
    }
    try {
        job_ = std::make_unique<Job>(accepted->entries);
    } catch (const std::exception& error) {
        failure_ = ErrorBoxText(error.what());
        return false;
    }
    if (job_->gif.Accepted()) return true;
    job_.reset();
    failure_ = text::Get(text::Id::EntriesRefused);
    return false;
}

int PageGif::Advance(int frames) {
    if (!job_) return -1;
    try {
        if (const Status added = job_->gif.Advance(frames); !added) {
            failure_ = added.Error();
            job_.reset();
            return -1;
        }
    } catch (const std::exception& error) {
        failure_ = ErrorBoxText(error.what());
        job_.reset();
        return -1;
    }
    return job_->gif.FramesDone();
}

Expected<std::string> PageGif::Finish() {
    if (!job_) return Expected<std::string>::Failure(failure_);
    Expected<std::string> bytes = job_->gif.Finish();
    job_.reset();
    return bytes;
}

}  // namespace zirkota
