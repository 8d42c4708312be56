// The entry points the page's script calls: the form's five handlers, the
// picture buffer, the step keys and the view options.
#include <cstdint>
#include <string>

#include "PageWindow.h"
#include "form/ViewOptionList.h"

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

// The constructions over the picture, as the bits of ViewOptions::Bits().
void zirkota_set_view_options(std::uint32_t bits) {
    Window().SetViewOptions(zirkota::ViewOptions::FromBits(bits));
}
std::uint32_t zirkota_view_options() {
    return Window().Options().Bits();
}
// A list as the address and the command lines write it ("velocity,pole",
// "none"): its bits, or -1 when the list is refused.
int zirkota_parse_view_options(const char* list) {
    const auto options = zirkota::form::ParseViewOptionList(list);
    return options ? static_cast<int>(options->Bits()) : -1;
}
// The list that names these bits, valid until the next call.
const char* zirkota_view_option_list(std::uint32_t bits) {
    static std::string list;
    list = zirkota::form::ViewOptionList(zirkota::ViewOptions::FromBits(bits));
    return list.c_str();
}

// A frame forward (+1) or back (-1) while the run is paused; 1 when one was drawn.
int zirkota_step(int direction) {
    return Window().Step(direction) ? 1 : 0;
}
// The number of the frame on the screen, -1 for none.
int zirkota_shown_frame() {
    return Window().ShownFrame();
}
}
