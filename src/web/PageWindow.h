#pragma once

#include <cstdint>
#include <vector>

#include "MechanismState.h"
#include "PagePorts.h"
#include "PixelCanvas.h"
#include "RunControl.h"

namespace zirkota {

// The window on the page: the state, the picture and run control, with the
// page's controls as ports. The page's script calls the five handlers; each
// runs to completion and reports what changed through the page hooks.
class PageWindow final : private WindowSurface {
  public:
    // The program's title, which heads the error box.
    static constexpr const char* kProgramTitle = "Zirkota";

    PageWindow();

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Timer1Timer();

    // The picture as the page's canvas takes it: RGBA bytes row by row, white
    // left transparent so that the bevel frame beneath shows through, as it
    // does where the window's drawing area has nothing drawn.
    const std::uint32_t* ScreenPixels() const { return screen_.data(); }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    std::int32_t FrameCount() const { return state_.frameCount; }

  private:
    void Dispatch(void (RunControl::*handler)());
    void RepaintWindow() override;
    void ShowChanges();

    MechanismState state_;
    PixelCanvas picture_;
    std::vector<std::uint32_t> screen_;
    PageButton go_{1, true}, stop_{2, false}, refresh_{3, false};
    PageTimer timer_;
    PageSpeed speed_;
    PageEntries entries_;
    RunControl run_;
};

}  // namespace zirkota
