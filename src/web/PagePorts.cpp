#include "PagePorts.h"

#include "PageHooks.h"

namespace zirkota {

void PageButton::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    zirkota_page_enable_button(id_.c_str(), enabled ? 1 : 0);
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

// The element ids of the entry that holds `field` and of a display.
std::string EditId(EntryField field) {
    for (const form::EntryOption& entry : form::kEntryOptions)
        if (entry.field == field) return std::string(form::ControlFor(entry.role).name);
    return {};
}

std::string DisplayId(DisplayField field) {
    return std::string(
        form::ControlFor(field == DisplayField::I ? form::Role::I : form::Role::Lambda).name);
}

}  // namespace

std::string PageEntries::EntryText(EntryField field) const {
    const std::string edit = EditId(field);
    // Most entries are short: one try with a small buffer, a second with the
    // whole length otherwise.
    std::string text(32, '\0');
    int length = zirkota_page_entry_text(edit.c_str(), text.data(), static_cast<int>(text.size()));
    if (length > static_cast<int>(text.size())) {
        text.resize(static_cast<std::size_t>(length));
        length = zirkota_page_entry_text(edit.c_str(), text.data(), length);
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void PageEntries::SetDisplayText(DisplayField field, const std::string& text) {
    zirkota_page_set_display(DisplayId(field).c_str(), text.c_str());
}

void PageEntries::ShowWarning(const std::string& text) {
    zirkota_page_message(0, "Warning", text.c_str());
}

}  // namespace zirkota
