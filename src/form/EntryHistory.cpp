#include "form/EntryHistory.h"

namespace zirkota::form {

void EntryHistory::Record(const AcceptedEntries& entries) {
    if (!steps_.empty()) {
        if (steps_[at_] == entries) return;
        steps_.resize(at_ + 1);
    }
    steps_.push_back(entries);
    at_ = steps_.size() - 1;
}

const AcceptedEntries* EntryHistory::Undo() {
    if (!CanUndo()) return nullptr;
    return &steps_[--at_];
}

const AcceptedEntries* EntryHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return &steps_[++at_];
}

}  // namespace zirkota::form
