#include "outputs/RunAnimation.h"

#include <memory>

#include "arithmetic/ExtendedMath.h"
#include "canvas/LayeredPicture.h"
#include "canvas/PixelCanvas.h"
#include "outputs/Animation.h"
#include "outputs/FileOutput.h"
#include "run/HeadlessRun.h"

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
// layer, as the screen's scene draws them.
void DrawConstructions(HeadlessRun& run, ViewOptions shown, LayeredPicture& layers) {
    layers.ClearOverlay();
    const std::optional<RunControl::ShownFrame> frame = run.Shown();
    if (!frame) return;
    try {
        DrawViewOverlay(run.State(), frame->phi, shown, layers.OverlayCanvas(), &run.Paths());
    } catch (const FloatingPointError&) {
        layers.ClearOverlay();
    }
}

}  // namespace

AnimationOutcome WriteRunAnimation(EntryForm& entries, AnimationKind kind, const std::string& path,
                                   const AnimationWatch& watch, ViewOptions shown) {
    LayeredPicture layers;
    HeadlessRun run(entries, layers.Picture());
    if (!run.Go()) return {Result::Refused, {}, run.State()};
    const PixelCanvas& pixels = shown.Any() ? layers.Shown() : layers.Picture();

    const bool gif = kind == AnimationKind::Gif;
    GifAnimation animation(pixels.Width(), pixels.Height(), AnimationPaletteWith(shown));
    std::unique_ptr<FolderOutput> folder;
    if (!gif) {
        folder = std::make_unique<FolderOutput>(path);
        if (!folder->Ready()) return Failed(Result::CannotWrite, folder->Ready());
    }
    for (int frame = 0; !Cancelled(watch) && run.Tick(); ++frame) {
        if (shown.Any()) {
            DrawConstructions(run, shown, layers);
            layers.TakeChanges();
        }
        if (gif) {
            if (const Status added = animation.AddFrame(pixels); !added)
                return Failed(Result::CannotEncode, added);
        } else if (const Status written = WritePng(pixels, *folder, FrameFileName(frame));
                   !written) {
            return Failed(Result::CannotWrite, written);
        }
        if (watch.progress) watch.progress(frame + 1);
    }
    if (Cancelled(watch)) return {Result::Cancelled, {}, {}};
    if (!gif) {
        const Status committed = folder->Commit();
        return committed ? AnimationOutcome{} : Failed(Result::CannotWrite, committed);
    }
    if (const Status finished = animation.Finish(); !finished)
        return Failed(Result::CannotEncode, finished);
    if (Cancelled(watch)) return {Result::Cancelled, {}, {}};
    // A slow destination (a FIFO no program reads yet) is waited for only
    // until the cancel.
    const Status written =
        WriteFileAtomically(path, animation.Bytes(), {watch.cancelled, watch.waiting});
    if (Cancelled(watch)) return {Result::Cancelled, {}, {}};
    return written ? AnimationOutcome{} : Failed(Result::CannotWrite, written);
}

}  // namespace zirkota
