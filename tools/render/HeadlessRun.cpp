/*
 * Runs the program's run control without a window: TextEntries stands in for the form, and
 * HeadlessRun wires the ports and drives GO and the timer by hand.
 */
#include "HeadlessRun.h"

#include <utility>

#include "RecordingCanvas.h"

namespace zirkota {

TextEntries::TextEntries(std::string v, std::string w, std::string l1, std::string l2,
                         Report onWarning, Report onDisplay)
    : v_(std::move(v)),
      w_(std::move(w)),
      l1_(std::move(l1)),
      l2_(std::move(l2)),
      onWarning_(std::move(onWarning)),
      onDisplay_(std::move(onDisplay)) {}

std::string TextEntries::EntryText(EntryField field) const {
    switch (field) {
        case EntryField::Edit1:
            return v_;
        case EntryField::Edit2:
            return w_;
        case EntryField::Edit4:
            return l1_;
        case EntryField::Edit5:
            return l2_;
    }
    return {};
}

void TextEntries::SetDisplayText(DisplayField field, const std::string& text) {
    // An empty callback drops the text, so a caller passes only the reports it wants.
    if (onDisplay_) onDisplay_((field == DisplayField::Edit3 ? "edit3 " : "edit6 ") + text);
}

void TextEntries::ShowWarning(const std::string& text) {
    if (onWarning_) onWarning_(text);
}

HeadlessRun::HeadlessRun(EntryForm& entries, Canvas& canvas)
    : run_(state_, RunPorts{go_, stop_, refresh_, timer_, speed_, window_, entries, canvas}) {}

// Button1Click returns no verdict, so the timer is read instead: it is on only when GO has started
// a run.
bool HeadlessRun::Go() {
    run_.FormActivate();
    run_.Button1Click();
    return timer_.Enabled();
}

bool HeadlessRun::Tick() {
    // Makes Tick a loop condition: false once the run has ended.
    if (!timer_.Enabled()) return false;
    run_.Timer1Timer();
    return true;
}

AcceptedState ApplyEntryTexts(EntryForm& entries) {
    // GO needs a canvas, but only the state is wanted here.
    RecordingCanvas unused;
    HeadlessRun run(entries, unused);
    AcceptedState result;
    result.accepted = run.Go();
    result.state = run.State();
    return result;
}

}  // namespace zirkota
