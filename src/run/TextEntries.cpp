/*
 * Holds four entry texts in memory and passes the form's output to two callbacks, so code without
 * a window can still work through the EntryForm interface.
 */
#include "run/TextEntries.h"

#include <utility>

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
        case EntryField::V:
            return v_;
        case EntryField::W:
            return w_;
        case EntryField::L1:
            return l1_;
        case EntryField::L2:
            return l2_;
    }
    return {};
}

void TextEntries::SetDisplayText(DisplayField field, const std::string& text) {
    if (onDisplay_) onDisplay_((field == DisplayField::I ? "edit3 " : "edit6 ") + text);
}

void TextEntries::ShowWarning(const std::string& text) {
    if (onWarning_) onWarning_(text);
}

}  // namespace zirkota
