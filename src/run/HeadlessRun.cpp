/*
 * Wires run control to plain ports and a manual timer; since RunControl::Go returns nothing,
 * acceptance is read from the timer it enables.
 */
#include "run/HeadlessRun.h"

namespace zirkota {

HeadlessRun::HeadlessRun(EntryForm& entries, Canvas& canvas)
    : run_(state_, RunPorts{go_, stop_, refresh_, timer_, speed_, window_, entries, canvas}) {}

bool HeadlessRun::Go() {
    run_.Activate();
    run_.Go();
    return timer_.Enabled();
}

bool HeadlessRun::Tick() {
    if (!timer_.Enabled()) return false;
    run_.Tick();
    return true;
}

AcceptedState ApplyEntryTexts(EntryForm& entries) {
    NullCanvas unused;
    HeadlessRun run(entries, unused);
    AcceptedState result;
    result.accepted = run.Go();
    // Copied after a refusal too, so accepted must be checked first.
    result.state = run.State();
    return result;
}

}  // namespace zirkota
