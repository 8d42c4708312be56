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

// Frames drawn since the last rewind, for the page's tests and measurements.
int zirkota_frame_count() {
    return Window().FrameCount();
}

// The lines under the picture as UTF-8 texts, valid until the next call.
const char* zirkota_go_line() {
    static std::string line;
    line = Window().GoLine();
    return line.c_str();
}
const char* zirkota_readout_line() {
    static std::string line;
    line = Window().ReadoutLine();
    return line.c_str();
}
}
