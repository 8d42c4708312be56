/*
 * Answers the form's questions from command-line texts and prints what the window would display or
 * warn about.
 */
#include "HeadlessPorts.h"

#include <utility>

namespace zirkota {

// The streams are borrowed: either may be null, which silences it, and no method here closes them.
CommandLineEntries::CommandLineEntries(std::string v, std::string w, std::string l1, std::string l2,
                                       std::FILE* trace, std::FILE* warnings)
    : v_(std::move(v)),
      w_(std::move(w)),
      l1_(std::move(l1)),
      l2_(std::move(l2)),
      trace_(trace),
      warnings_(warnings) {}

std::string CommandLineEntries::EntryText(EntryField field) const {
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

void CommandLineEntries::SetDisplayText(DisplayField field, const std::string& text) {
    if (trace_)
        std::fprintf(trace_, "%s %s\n", field == DisplayField::Edit3 ? "edit3" : "edit6",
                     text.c_str());
}

// With both streams set, a warning is printed twice, once in each stream's own wording.
void CommandLineEntries::ShowWarning(const std::string& text) {
    if (trace_) std::fprintf(trace_, "warning %s\n", text.c_str());
    if (warnings_) std::fprintf(warnings_, "zirkota-render: warning: %s\n", text.c_str());
}

}  // namespace zirkota
