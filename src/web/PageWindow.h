#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PagePorts.h"
#include "canvas/FrameRecorder.h"
#include "canvas/PixelCanvas.h"
#include "form/FormShell.h"

namespace zirkota {

// The window on the page: the picture and the page's controls as ports of the
// form's shell. The page's script calls the five handlers; each runs to
// completion and reports what changed through the page hooks.
class PageWindow final : private WindowSurface, private form::FormPort {
  public:
    PageWindow();

    void Activate();
    void Go();
    void Stop();
    void Refresh();
    void Tick();

    // The picture as the page's canvas takes it: opaque RGBA bytes row by row
    // (the page shows the bevel frame over its white edge, as the window does).
    const std::uint32_t* ScreenPixels() const { return screen_.data(); }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    std::int32_t FrameCount() const { return shell_.Mechanism().frameCount; }
    // What the picture shows, in words (PictureText.h).
    std::string PictureText() const;
    // The canvas calls of the frame on the screen, five words each: the kind
    // (0 pen, 1 ellipse, 2 move, 3 line) and the call's four arguments (unused
    // ones 0), a pen's colour as 0xRRGGBB; the page draws them smooth at the
    // screen's density.
    const std::int32_t* FrameCalls();
    int FrameCallCount() const { return static_cast<int>(recorder_.Calls().size()); }

  private:
    void RepaintWindow() override;
    void ShowErrorBox(const std::string& title, const std::string& text) override;
    void ShowChanges();

    PixelCanvas picture_;
    FrameRecorder recorder_{picture_};
    std::vector<std::int32_t> calls_;  // FrameCalls()' words
    std::vector<std::uint32_t> screen_;
    PageButton go_{1, true}, stop_{2, false}, refresh_{3, false};
    PageTimer timer_;
    PageSpeed speed_;
    PageEntries entries_;
    form::FormShell shell_;
    int shownFrame_ = -1;  // the frame on the picture; -1 while it is blank
};

}  // namespace zirkota
