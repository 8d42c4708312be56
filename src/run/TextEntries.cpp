#include "run/TextEntries.h"

#include <utility>

namespace zirkota {

TextEntries::TextEntries(EntryTexts texts, Report onWarning, Report onDisplay)
    : texts_(std::move(texts)),
      onWarning_(std::move(onWarning)),
      onDisplay_(std::move(onDisplay)) {}

TextEntries::TextEntries(std::string v, std::string w, std::string l1, std::string l2,
                         Report onWarning, Report onDisplay)
    : TextEntries(EntryTexts{std::move(v), std::move(w), std::move(l1), std::move(l2)},
                  std::move(onWarning), std::move(onDisplay)) {}

std::string TextEntries::EntryText(EntryField field) const {
    return texts_[EntryIndex(field)];
}

void TextEntries::SetDisplayText(DisplayField field, const std::string& text) {
    if (onDisplay_) onDisplay_((field == DisplayField::I ? "edit3 " : "edit6 ") + text);
}

void TextEntries::ShowWarning(const std::string& text) {
    if (onWarning_) onWarning_(text);
}

}  // namespace zirkota
