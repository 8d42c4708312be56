#include "form/FormShell.h"

#include <exception>
#include <utility>

#include "arithmetic/ExtendedMath.h"
#include "form/GoReport.h"
#include "form/Readouts.h"
#include "run/ErrorText.h"

namespace zirkota::form {

FormShell::FormShell(RunPorts ports, FormPort& port, std::string programTitle)
    : run_(state_, ports),
      entries_(ports.entries),
      speed_(ports.speed),
      port_(port),
      programTitle_(std::move(programTitle)) {}

void FormShell::Activate() {
    Dispatch(&RunControl::Activate);
}

bool FormShell::Go() {
    // Texts that GO refuses are told before its warnings open; an error that
    // ends GO is told before its box.
    SetGoLine(RefusalText(entries_));
    Guarded([&] { run_.Go(); },
            [&] { SetGoLine(GoReportText(entries_, /*accepted=*/false, state_)); });
    const bool accepted = run_.State() == RunState::Running;
    SetGoLine(GoReportText(entries_, accepted, state_));
    if (!accepted) return false;
    accepted_ =
        AcceptedEntries{entries_.EntryText(EntryField::V), entries_.EntryText(EntryField::W),
                        entries_.EntryText(EntryField::L1), entries_.EntryText(EntryField::L2)};
    return true;
}

void FormShell::Stop() {
    Dispatch(&RunControl::Stop);
}

void FormShell::Refresh() {
    Dispatch(&RunControl::Refresh);
    RedrawOverlay();
}

void FormShell::Tick() {
    Dispatch(&RunControl::Tick);
    RedrawOverlay();
}

void FormShell::AttachOverlay(OverlaySurface& surface) {
    overlay_ = &surface;
    overlayDrawn_ = true;  // unknown: cleared with the first redraw
    RedrawOverlay();
}

void FormShell::SetViewOptions(ViewOptions options) {
    options_ = options;
    RedrawOverlay();
}

void FormShell::RedrawOverlay() {
    if (overlay_ == nullptr) return;
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    const bool wanted = options_.Any() && shown.has_value();
    if (!wanted && !overlayDrawn_) return;  // nothing there, nothing to add: no work per tick
    overlay_->ClearOverlay();
    overlayDrawn_ = wanted;
    if (!wanted) return;
    try {
        DrawViewOverlay(state_, shown->phi, options_, overlay_->OverlayCanvas());
    } catch (const FloatingPointError&) {
        // A construction whose values overflow a double is not drawn at all,
        // rather than drawn from an infinity; the frame itself stands.
        overlay_->ClearOverlay();
    }
}

bool FormShell::Step(int direction) {
    bool stepped = false;
    Guarded([&] { stepped = run_.Step(direction); });
    RedrawOverlay();
    return stepped;
}

std::string FormShell::ReadoutLine() const {
    const std::optional<RunControl::ShownFrame> shown = run_.Shown();
    if (!shown) return {};
    try {
        return ReadoutText(ReadoutsAt(state_, shown->number, shown->phi, speed_.Position()));
    } catch (const FloatingPointError&) {
        return "frame " + std::to_string(shown->number) + ": readouts beyond the number range";
    }
}

void FormShell::Dispatch(void (RunControl::*handler)()) {
    Guarded([&] { (run_.*handler)(); });
}

template <typename Handler>
void FormShell::Guarded(Handler&& handler) {
    Guarded(std::forward<Handler>(handler), [] {});
}

template <typename Handler, typename BeforeBox>
void FormShell::Guarded(Handler&& handler, BeforeBox&& beforeBox) {
    try {
        // Set up before anything else runs, also where the window never
        // becomes active (no window manager); later calls do nothing.
        run_.Activate();
        handler();
    } catch (const std::exception& error) {
        beforeBox();
        port_.ShowErrorBox(programTitle_, ErrorBoxText(error.what()));
    }
}

void FormShell::SetGoLine(std::string line) {
    if (line == goLine_) return;
    goLine_ = std::move(line);
    port_.ShowLines();
}

}  // namespace zirkota::form
