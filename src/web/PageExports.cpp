// The entry points the page's script calls: the window's five handlers and
// the picture buffer.
#include <cstdint>

#include "PageWindow.h"

namespace {

zirkota::PageWindow& Window() {
    static zirkota::PageWindow window;
    return window;
}

}  // namespace

extern "C" {

void zirkota_form_activate() {
    Window().FormActivate();
}
void zirkota_button1_click() {
    Window().Button1Click();
}
void zirkota_button2_click() {
    Window().Button2Click();
}
void zirkota_button3_click() {
    Window().Button3Click();
}
void zirkota_timer1_timer() {
    Window().Timer1Timer();
}

// The picture's screen pixels, picture_width x picture_height RGBA words.
const std::uint32_t* zirkota_picture() {
    return Window().ScreenPixels();
}
int zirkota_picture_width() {
    return Window().Width();
}
int zirkota_picture_height() {
    return Window().Height();
}

// Frames drawn since the last rewind, for the page's tests and measurements.
int zirkota_frame_count() {
    return Window().FrameCount();
}
}
