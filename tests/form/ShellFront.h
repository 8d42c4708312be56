#pragma once

// The form's shell on plain ports, as a front-end without a screen has it:
// entry texts that a test sets, a speed bar it moves, and what the shell
// asks of the front-end in its order (warnings, error boxes, the lines).

#include <string>
#include <utility>
#include <vector>

#include "form/FormShell.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"
#include "run/TextEntries.h"

namespace zirkota::form::test {

class EventList final : public FormPort {
  public:
    void ShowErrorBox(const std::string&, const std::string& text) override {
        events.push_back("box: " + text);
    }
    void ShowLines() override { events.push_back("line: " + shell->GoLine()); }
    const FormShell* shell = nullptr;
    std::vector<std::string> events;
};

struct ShellFront {
    ShellFront(std::string v, std::string w, std::string l1, std::string l2)
        : entries(std::move(v), std::move(w), std::move(l1), std::move(l2), Warnings()),
          shell(RunPorts{go, stop, refresh, timer, speed, window, entries, canvas}, port) {
        port.shell = &shell;
    }
    TextEntries::Report Warnings() {
        return [this](const std::string& text) { port.events.push_back("warning: " + text); };
    }

    FlagSwitch go{true}, stop{false}, refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    NoWindow window;
    EventList port;
    TextEntries entries;
    NullCanvas canvas;
    FormShell shell;
};

}  // namespace zirkota::form::test
