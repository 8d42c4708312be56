#include "outputs/RunAnimation.h"

#include "arithmetic/ExtendedMath.h"
#include "outputs/FileOutput.h"

namespace zirkota {

namespace {

using Result = AnimationOutcome::Result;

bool Cancelled(const AnimationWatch& watch) {
    return watch.cancelled && watch.cancelled();
}

AnimationOutcome Failed(Result result, const Status& status) {
    return {result, status.Error(), {}};
}

// The picture after a tick with the constructions drawn over it on their
// layer, as the screen's scene draws them; those whose values overflow are
// left out, as there.
const PixelCanvas& PictureShown(HeadlessRun& run, ViewOptions shown, LayeredPicture& layers) {
    if (!shown.Any()) return layers.Picture();
    layers.ClearOverlay();
    if (const std::optional<RunControl::ShownFrame> frame = run.Shown()) {
        try {
            DrawViewOverlay(run.State(), frame->phi, shown, layers.OverlayCanvas(), &run.Paths());
        } catch (const FloatingPointError&) {
            layers.ClearOverlay();
        }
    }
    layers.TakeChanges();
    return layers.Shown();
}

}  // namespace

GifOfRun::GifOfRun(EntryForm& entries, ViewOptions shown)
    : run_(entries, layers_.Picture()),
      shown_(shown),
      animation_(layers_.Picture().Width(), layers_.Picture().Height(),
                 AnimationPaletteWith(shown)),
      accepted_(run_.Go()) {}

Status GifOfRun::Advance(int frames) {
    for (int k = 0; k < frames && !Drawn(); ++k) {
        if (!run_.Tick()) {
            drawn_ = true;
            break;
        }
        const PixelCanvas& picture = PictureShown(run_, shown_, layers_);
        if (const Status added = animation_.AddFrame(picture); !added) return added;
    }
    return {};
}

Expected<std::string> GifOfRun::Finish() {
    if (!drawn_) return Expected<std::string>::Failure("cannot make the GIF: the run is not over");
    if (const Status finished = animation_.Finish(); !finished)
        return Expected<std::string>::Failure(finished.Error());
    return animation_.Bytes();
}

namespace {

// The frames folder: each tick's picture as a PNG file.
AnimationOutcome WriteFrames(EntryForm& entries, const std::string& path,
                             const AnimationWatch& watch, ViewOptions shown) {
    LayeredPicture layers;
    HeadlessRun run(entries, layers.Picture());
    if (!run.Go()) return {Result::Refused, {}, run.State()};
    FolderOutput folder(path);
    if (!folder.Ready()) return Failed(Result::CannotWrite, folder.Ready());
    for (int frame = 0; !Cancelled(watch) && run.Tick(); ++frame) {
        const PixelCanvas& picture = PictureShown(run, shown, layers);
        if (const Status written = WritePng(picture, folder, FrameFileName(frame)); !written)
            return Failed(Result::CannotWrite, written);
        if (watch.progress) watch.progress(frame + 1);
    }
    if (Cancelled(watch)) return {Result::Cancelled, {}, {}};
    const Status committed = folder.Commit();
    return committed ? AnimationOutcome{} : Failed(Result::CannotWrite, committed);
}

}  // namespace

AnimationOutcome WriteRunAnimation(EntryForm& entries, AnimationKind kind, const std::string& path,
                                   const AnimationWatch& watch, ViewOptions shown) {
    if (kind == AnimationKind::Frames) return WriteFrames(entries, path, watch, shown);
    GifOfRun gif(entries, shown);
    if (!gif.Accepted()) return {Result::Refused, {}, gif.State()};
    while (!Cancelled(watch) && !gif.Drawn()) {
        if (const Status added = gif.Advance(1); !added) return Failed(Result::CannotEncode, added);
        if (watch.progress && !gif.Drawn()) watch.progress(gif.FramesDone());
    }
    if (Cancelled(watch)) return {Result::Cancelled, {}, {}};
    const Expected<std::string> bytes = gif.Finish();
    if (!bytes) return {Result::CannotEncode, bytes.Error(), {}};
    // A slow destination (a FIFO no program reads yet) is waited for only
    // until the cancel.
    const Status written = WriteFileAtomically(path, *bytes, {watch.cancelled, watch.waiting});
    if (Cancelled(watch)) return {Result::Cancelled, {}, {}};
    return written ? AnimationOutcome{} : Failed(Result::CannotWrite, written);
}

}  // namespace zirkota
