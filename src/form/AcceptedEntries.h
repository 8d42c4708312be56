#pragma once

#include <string>

#include "run/TextEntries.h"

namespace zirkota {

// The four entry texts as the last accepted GO read them. The outputs go
// through GO again with these texts, exactly as zirkota-render takes its
// command line, so both programs write the same files.
struct AcceptedEntries {
    std::string v, w, l1, l2;

    bool operator==(const AcceptedEntries&) const = default;

    // The texts as entries that report nothing: GO accepted them already.
    TextEntries Entries() const { return TextEntries(v, w, l1, l2, nullptr); }
};

}  // namespace zirkota
