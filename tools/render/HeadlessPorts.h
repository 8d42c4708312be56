#pragma once

#include <cstdio>
#include <string>

#include "EntryForm.h"
#include "RunPorts.h"

namespace zirkota {

// The window's parts as the renderer stands them in: buttons that only keep
// their flag, a speed bar at its middle position, a window whose repaint does
// nothing, and entry fields that report what the window would show.
class FlagSwitch final : public Switch {
  public:
    explicit FlagSwitch(bool enabled) : enabled_(enabled) {}
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }

  private:
    bool enabled_;
};

class MiddleSpeed final : public SpeedControl {
  public:
    int Position() const override { return 10; }
};

class NoWindow final : public WindowSurface {
  public:
    void RepaintWindow() override {}
};

// Entry texts from the command line. Warnings and display texts become trace
// lines on `trace` (when set) and warnings also go to `warnings` (when set).
class CommandLineEntries final : public EntryForm {
  public:
    CommandLineEntries(std::string v, std::string w, std::string l1, std::string l2,
                       std::FILE* trace, std::FILE* warnings);
    std::string EntryText(EntryField field) const override;
    void SetDisplayText(DisplayField field, const std::string& text) override;
    void ShowWarning(const std::string& text) override;

  private:
    std::string v_, w_, l1_, l2_;
    std::FILE* trace_;
    std::FILE* warnings_;
};

}  // namespace zirkota
