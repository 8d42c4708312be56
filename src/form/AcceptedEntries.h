#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/EntryForm.h"
#include "run/TextEntries.h"

namespace zirkota {

// The four entry texts by field (EntryField's order), as the entries hold
// them or as the last accepted GO read them.
struct AcceptedEntries {
    std::array<std::string, 4> texts;

    static constexpr std::size_t IndexOf(EntryField field) {
        return static_cast<std::size_t>(field);
    }
    const std::string& Text(EntryField field) const { return texts[IndexOf(field)]; }
    std::string& Text(EntryField field) { return texts[IndexOf(field)]; }

    bool operator==(const AcceptedEntries&) const = default;

    // The texts as entries that report nothing: GO accepted them already.
    // The outputs go through GO again with these texts, exactly as
    // zirkota-render takes its command line, so both programs write the same
    // files.
    TextEntries Entries() const {
        return TextEntries(Text(EntryField::V), Text(EntryField::W), Text(EntryField::L1),
                           Text(EntryField::L2), nullptr);
    }
};

}  // namespace zirkota
