// The entry points the page's script calls: the form's five handlers and
// the picture buffer.
#include <cstdint>
#include <string>

#include "PageWindow.h"

namespace {

zirkota::PageWindow& Window() {
    static zirkota::PageWindow window;
    return window;
}

}  // namespace

extern "C" {

void zirkota_activate() {
    Window().Activate();
}
void zirkota_go() {
    Window().Go();
}
void zirkota_stop() {
    Window().Stop();
}
void zirkota_refresh() {
    Window().Refresh();
}
void zirkota_tick() {
    Window().Tick();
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

// The last frame's canvas calls, zirkota_frame_call_count() x 5 words (see
// PageWindow::FrameCalls), valid until the next call of a handler.
const std::int32_t* zirkota_frame_calls() {
    return Window().FrameCalls();
}
int zirkota_frame_call_count() {
    return Window().FrameCallCount();
}

// Frames drawn since the last rewind, for the page's tests and measurements.
int zirkota_frame_count() {
    return Window().FrameCount();
}

// What the picture shows, in words, for the page's text alternative; valid
// until the next call.
const char* zirkota_picture_text() {
    static std::string text;
    text = Window().PictureText();
    return text.c_str();
}
}
