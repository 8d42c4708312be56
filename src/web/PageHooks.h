#pragma once

#include <cstdint>

// What the page's script provides to the core (web/src/page-hooks.js). The
// core calls these from inside a handler; each returns at once. Controls are
// named by their element ids, the names the form's description gives them.
extern "C" {
// Enables or disables a button.
void zirkota_page_enable_button(const char* button, int enabled);
// Stops the frame timer's countdown and, when `running`, starts it anew so
// that the next tick comes `interval` milliseconds from now.
void zirkota_page_restart_timer(int running, std::uint32_t interval);
// The speed track bar's position, 0 to 20.
int zirkota_page_speed();
// Copies up to `capacity` bytes of an entry's text, one byte a character, to
// `buffer`; returns the text's whole length.
int zirkota_page_entry_text(const char* edit, char* buffer, int capacity);
// Sets the text of a ratio display.
void zirkota_page_set_display(const char* edit, const char* text);
// Queues a modal box: a warning, or (`error` set) the error box with `title`.
// The page shows the queued boxes one after the other once the handler has
// returned; the window takes no input until the last is closed.
void zirkota_page_message(int error, const char* title, const char* text);
// The whole window is repainted: the picture on the page is gone.
void zirkota_page_clear_picture();
// The picture's pixels in this rectangle have changed; the page copies them
// from the picture buffer to the screen.
void zirkota_page_show_rect(int x, int y, int width, int height);
}
