/*
 * Replays accepted entries without a window on a worker thread, encodes the picture after each
 * tick into a GIF held in memory, and writes the file only once the animation is finished.
 */
#include "form/GifJob.h"

#include <exception>
#include <utility>

#include "canvas/PixelCanvas.h"
#include "outputs/Animation.h"
#include "outputs/FileOutput.h"
#include "run/ErrorText.h"
#include "run/HeadlessRun.h"

namespace zirkota {

// thread_ is declared last in the class, so everything Run touches is constructed before the
// thread starts.
GifJob::GifJob(AcceptedEntries entries, std::string path)
    : path_(std::move(path)), thread_([this, entries = std::move(entries)] { Run(entries); }) {}

GifJob::~GifJob() {
    // Without the cancel, join would wait for the whole run.
    Cancel();
    thread_.join();
}

// The picture after each of the run's ticks, as the window shows it.
void GifJob::Run(const AcceptedEntries& entries) {
    try {
        TextEntries texts = entries.Entries();
        PixelCanvas pixels;
        HeadlessRun run(texts, pixels);
        GifAnimation animation(pixels.Width(), pixels.Height());
        if (!run.Go()) {
            failure_ = "the entries were refused";
        } else {
            Status status;
            // Cancellation is checked before each tick, so a frame already begun is completed.
            while (status && !cancelled_.load() && run.Tick()) {
                status = animation.AddFrame(pixels);
                framesDone_.fetch_add(1);
            }
            if (status && !cancelled_.load()) status = animation.Finish();
            if (status && !cancelled_.load())
                status = WriteFileAtomically(path_, animation.Bytes());
            if (!status) failure_ = status.Error();
        }
    } catch (const std::exception& error) {
        failure_ = ErrorBoxText(error.what());
    }
    if (cancelled_.load()) failure_.clear();
    // Stored last, so whoever sees true also sees the final failure_.
    finished_.store(true);
}

}  // namespace zirkota
