#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PagePorts.h"
#include "canvas/FrameRecorder.h"
#include "canvas/LayeredPicture.h"
#include "form/Scene.h"
#include "model/ViewOverlay.h"

namespace zirkota {

// The window on the page: the picture and the page's controls as ports of the
// form's scene. The page's script calls the five handlers, the step keys and
// the view options; each runs to completion and reports what changed through
// the page hooks. GO takes the entries' texts from the page into the scene
// first, as typing them into the window's entries does.
class PageWindow final : private WindowSurface, private form::FormPort {
  public:
    PageWindow();

    void Activate();
    void Go();
    void Stop();
    void Refresh();
    void Tick();
    // A frame forward (+1) or back (-1) while paused; true when one was drawn.
    bool Step(int direction);
    // The constructions shown over the picture, redrawn at once.
    void SetViewOptions(ViewOptions options);
    ViewOptions Options() const { return shell_.Options(); }
    // The number of the frame on the screen; -1 for none.
    std::int32_t ShownFrame() const;

    // The entries' texts as the scene holds them; the page hands its typed
    // texts over before a change of the entries that is not GO.
    void SetEntryText(EntryField field, std::string text) {
        shell_.SetEntryText(field, std::move(text));
    }
    const std::string& EntryText(EntryField field) const { return shell_.Entry(field); }
    // The pixel of the picture where a handle's marker lies in the frame on
    // the screen; none without a frame of an accepted curve.
    std::optional<form::PicturePoint> HandlePlace(form::DragHandle handle) const;
    // A drag through the scene, as the window's pointer drives it: grab
    // (false with no frame on the screen), the pointer at a pixel of the
    // picture, let go. Each shows what it changed at once.
    bool BeginDrag(form::DragHandle handle);
    void DragTo(form::PicturePoint point);
    void EndDrag();
    // The handle's length `steps` steps of the drawing further (a negative
    // count back), one change to undo; false when it stays.
    bool Nudge(form::DragHandle handle, int steps);
    // The ratio control: v/w of the accepted curve to its neighbour below
    // (-1) or above (+1) among the fractions with denominators up to
    // `maxDenominator`, both entries in one change; false when it stays.
    bool StepRatio(int direction, std::int32_t maxDenominator);
    // A click or a drag's move at a pixel of the family map's picture
    // (form::FamilyMapPick): v, w and l2 of the accepted curve set as it
    // says, in one change; false when it stays.
    bool PickOnFamilyMap(double x, double y, std::int32_t maxDenominator);
    // The accepted curve's entries set to these, in one change; false when
    // they stay.
    bool ExploreEntries(const AcceptedEntries& entries);
    // A slider of the explore strip: the entry's text explored as it stands
    // (one change to undo, or a step of the gesture around it); false when
    // the scene refuses it or it stays.
    bool ExploreEntry(EntryField field, std::string_view text);
    // The crank turns that close the accepted curve's path; 0 before one.
    std::int32_t ClosingTurns() const;
    // A sweep of a control: its changes are one step of undo.
    void BeginGesture() { shell_.BeginGesture(); }
    void EndGesture() { shell_.EndGesture(); }
    bool Undo();
    bool Redo();
    bool CanUndo() const { return shell_.CanUndo(); }
    bool CanRedo() const { return shell_.CanRedo(); }

    // The picture as the page's canvas takes it (the shown picture: the frame
    // with the chosen constructions over it): opaque RGBA bytes row by row
    // (the page shows the bevel frame over its white edge, as the window does).
    const std::uint32_t* ScreenPixels() const { return screen_.data(); }
    const PixelCanvas& ShownPicture() const { return picture_.Shown(); }
    // The picture with its layer of constructions, as the screen shows it.
    const LayeredPicture& Picture() const { return picture_; }
    int Width() const { return picture_.Shown().Width(); }
    int Height() const { return picture_.Shown().Height(); }
    std::int32_t FrameCount() const { return shell_.Mechanism().frameCount; }
    // What the picture shows, in words (PictureText.h).
    std::string PictureText() const;
    // The calls of the constructions shown over the frame on the screen, for
    // the smooth picture; their ellipses are outlines alone.
    const std::vector<CanvasCall>& OverlayCallList() const { return picture_.OverlayCalls(); }
    // The scene itself, for what the picture menu makes of the accepted curve.
    const form::Scene& Shell() const { return shell_; }
    // The lines under the picture, as the form's scene makes them.
    const std::string& GoLine() const { return shell_.GoLine(); }
    std::string ReadoutLine() const { return shell_.ReadoutLine(); }
    // The GO line again, in the language now in force.
    void RetellGoLine() { shell_.RetellGoLine(); }

  private:
    void RepaintWindow() override;
    void ShowErrorBox(const std::string& title, const std::string& text) override;
    void ShowWarning(const std::string& text) override { entries_.ShowWarning(text); }
    void ShowDisplay(DisplayField field, const std::string& text) override {
        entries_.SetDisplayText(field, text);
    }
    void ShowChanges();

    LayeredPicture picture_;
    std::vector<std::uint32_t> screen_;
    PageButton go_{form::Role::Go}, stop_{form::Role::Stop}, refresh_{form::Role::Refresh};
    PageTimer timer_;
    PageSpeed speed_;
    PageEntries entries_;
    form::Scene shell_;
};

}  // namespace zirkota
