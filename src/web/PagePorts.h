#pragma once

#include <cstdint>
#include <string>

#include "form/FormDescription.h"
#include "model/EntryForm.h"
#include "run/RunPorts.h"

namespace zirkota {

// The run-control ports as the page provides them: each forwards to the
// page's script through the hooks of PageHooks.h.

// The page's button of the control with `role` in the form's description.
class PageButton final : public Switch {
  public:
    explicit PageButton(form::Role role)
        : id_(form::ControlFor(role).name), enabled_(form::ControlFor(role).enabled) {}
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }

  private:
    std::string id_;  // the element's id
    bool enabled_;
};

// The frame timer: the page keeps one countdown, restarted only when the
// enabled flag or the interval takes a new value. A browser always has a
// timer to give, so starting never fails.
class PageTimer final : public FrameTimer {
  public:
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return enabled_; }
    void SetInterval(std::uint32_t milliseconds) override;
    std::uint32_t Interval() const override { return interval_; }

  private:
    void Restart() const;

    bool enabled_ = false;
    std::uint32_t interval_ = 100;
};

// The speed track bar, read from the page at every call.
class PageSpeed final : public SpeedControl {
  public:
    int Position() const override;
};

// The entry fields, the ratio displays and the warning box of the page.
class PageEntries {
  public:
    std::string EntryText(EntryField field) const;
    void SetDisplayText(DisplayField field, const std::string& text);
    void ShowWarning(const std::string& text);
};

}  // namespace zirkota
