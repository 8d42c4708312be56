#pragma once

#include <cstddef>
#include <vector>

#include "form/AcceptedEntries.h"

namespace zirkota::form {

// The entries' undo and redo: each accepted change of the four texts (an
// accepted GO, a whole drag, a step of a control) is one step. Recording
// after an undo forgets the steps that were undone.
class EntryHistory {
  public:
    // The texts after a change; the same texts as the current step add nothing.
    void Record(const AcceptedEntries& entries);
    // The step before (Undo) or after (Redo) the current one, which becomes
    // current; null when there is none.
    const AcceptedEntries* Undo();
    const AcceptedEntries* Redo();
    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < steps_.size(); }

  private:
    std::vector<AcceptedEntries> steps_;
    std::size_t at_ = 0;  // the current step, when there is one
};

}  // namespace zirkota::form
