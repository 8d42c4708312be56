#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/EntryForm.h"
#include "run/TextEntries.h"

namespace zirkota {

// The entry texts by field (EntryField's order), as the entries hold
// them or as the last accepted GO read them.
struct AcceptedEntries {
    EntryTexts texts;

    const std::string& Text(EntryField field) const { return texts[EntryIndex(field)]; }
    std::string& Text(EntryField field) { return texts[EntryIndex(field)]; }

    bool operator==(const AcceptedEntries&) const = default;

    // The texts as entries that report nothing: GO accepted them already.
    // The outputs go through GO again with these texts, exactly as
    // zirkota-render takes its command line, so both programs write the same
    // files.
    TextEntries Entries() const { return TextEntries(texts, nullptr); }
};

}  // namespace zirkota
