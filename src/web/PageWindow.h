#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PagePorts.h"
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

    // The picture as the page's canvas takes it: RGBA bytes row by row, white
    // left transparent so that the bevel frame beneath shows through, as it
    // does where the window's drawing area has nothing drawn.
    const std::uint32_t* ScreenPixels() const { return screen_.data(); }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    std::int32_t FrameCount() const { return shell_.Mechanism().frameCount; }
    // The lines under the picture, as the form's shell makes them.
    const std::string& GoLine() const { return shell_.GoLine(); }
    std::string ReadoutLine() const { return shell_.ReadoutLine(); }

  private:
    void RepaintWindow() override;
    void ShowErrorBox(const std::string& title, const std::string& text) override;
    void ShowChanges();

    PixelCanvas picture_;
    std::vector<std::uint32_t> screen_;
    PageButton go_{1, true}, stop_{2, false}, refresh_{3, false};
    PageTimer timer_;
    PageSpeed speed_;
    PageEntries entries_;
    form::FormShell shell_;
};

}  // namespace zirkota
