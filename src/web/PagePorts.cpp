/*
 * Connects the run control's ports to the page through the zirkota_page hooks. The buttons and the
 * timer keep their own copy of the state and call a hook when a value differs from it, while the
 * speed and the entry texts are read from the page at each call.
 */
#include "PagePorts.h"

#include "PageHooks.h"

namespace zirkota {

void PageButton::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    zirkota_page_enable_button(number_, enabled ? 1 : 0);
}

void PageTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void PageTimer::SetInterval(std::uint32_t milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

// An interval of 0 sends the run flag as 0 even while enabled_ stays true.
void PageTimer::Restart() const {
    zirkota_page_restart_timer(enabled_ && interval_ != 0 ? 1 : 0, interval_);
}

int PageSpeed::Position() const {
    return zirkota_page_speed();
}

namespace {

// 3 and 6 are left out because SetDisplayText uses them for the displays.
int EditNumber(EntryField field) {
    switch (field) {
        case EntryField::V:
            return 1;
        case EntryField::W:
            return 2;
        case EntryField::L1:
            return 4;
        case EntryField::L2:
            return 5;
    }
    return 0;
}

}  // namespace

std::string PageEntries::EntryText(EntryField field) const {
    const int edit = EditNumber(field);
    // Most entries are short: one try with a small buffer, a second with the
    // whole length otherwise.
    std::string text(32, '\0');
    int length = zirkota_page_entry_text(edit, text.data(), static_cast<int>(text.size()));
    // A length of 40 exceeds the 32 characters offered, so the buffer grows to 40 and the text is
    // fetched again; exactly 32 needs no second call.
    if (length > static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length));
        length = zirkota_page_entry_text(edit, text.data(), length);
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void PageEntries::SetDisplayText(DisplayField field, const std::string& text) {
    zirkota_page_set_display(field == DisplayField::I ? 3 : 6, text.c_str());
}

void PageEntries::ShowWarning(const std::string& text) {
    zirkota_page_message(0, "Warning", text.c_str());
}

}  // namespace zirkota
