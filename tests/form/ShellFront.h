#pragma once

// The form's scene on plain ports, as a front-end without a screen has it:
// entry texts that a test types, a speed bar it moves, and what the scene
// asks of the front-end in its order (warnings, error boxes, the lines).

#include <string>
#include <utility>
#include <vector>

#include "canvas/RecordingCanvas.h"
#include "form/Scene.h"
#include "run/ManualTimer.h"
#include "run/PlainPorts.h"

namespace zirkota::form::test {

class EventList final : public FormPort {
  public:
    void ShowErrorBox(const std::string& title, const std::string& text) override {
        events.push_back("box: " + text);
        boxes.push_back(title + ": " + text);
    }
    void ShowWarning(const std::string& text) override { events.push_back("warning: " + text); }
    void ShowDisplay(DisplayField field, const std::string& text) override {
        events.push_back((field == DisplayField::I ? "edit3: " : "edit6: ") + text);
    }
    void ShowEntry(EntryField field, const std::string& text) override {
        static constexpr const char* kNames[] = {"v", "w", "l1", "l2"};
        events.push_back(std::string("entry ") + kNames[static_cast<int>(field)] + ": " + text);
    }
    void ShowLines() override { events.push_back("line: " + shell->GoLine()); }
    const Scene* shell = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> boxes;  // "title: text"
};

// A layer that records what is drawn on it since it was last cleared.
class RecordedLayer final : public OverlaySurface {
  public:
    void ClearOverlay() override {
        calls.Clear();
        ++clears;
    }
    Canvas& OverlayCanvas() override { return calls; }
    RecordingCanvas calls;
    int clears = 0;
};

struct ShellFront {
    explicit ShellFront(std::string title = std::string(kProgramTitle))
        : shell(ScenePorts{go, stop, refresh, timer, speed, window, canvas}, port,
                std::move(title)) {
        port.shell = &shell;
    }
    ShellFront(std::string v, std::string w, std::string l1, std::string l2) : ShellFront() {
        Type(std::move(v), std::move(w), std::move(l1), std::move(l2));
    }
    // The four texts typed into the entries, replacing theirs.
    void Type(std::string v, std::string w, std::string l1, std::string l2) {
        shell.SetEntryText(EntryField::V, std::move(v));
        shell.SetEntryText(EntryField::W, std::move(w));
        shell.SetEntryText(EntryField::L1, std::move(l1));
        shell.SetEntryText(EntryField::L2, std::move(l2));
    }
    // The events but the displays', which most tests leave aside.
    std::vector<std::string> Events() const {
        std::vector<std::string> kept;
        for (const std::string& event : port.events)
            if (event.rfind("edit", 0) != 0) kept.push_back(event);
        return kept;
    }

    FlagSwitch go{true}, stop{false}, refresh{false};
    ManualTimer timer;
    FixedSpeed speed;
    NoWindow window;
    EventList port;
    NullCanvas canvas;
    Scene shell;
};

}  // namespace zirkota::form::test
