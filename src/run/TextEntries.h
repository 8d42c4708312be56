#pragma once

#include <functional>
#include <string>

#include "model/EntryForm.h"

namespace zirkota {

// Entry texts from anywhere (the command line, a line of a list file). Each
// warning GO would show goes to `onWarning`, and each text it would show in a
// ratio display to `onDisplay` as "edit3 TEXT" or "edit6 TEXT"; either may be
// left empty.
class TextEntries final : public EntryForm {
  public:
    using Report = std::function<void(const std::string&)>;
    TextEntries(EntryTexts texts, Report onWarning, Report onDisplay = nullptr);
    // The four texts of a list line, "v w l1 l2".
    TextEntries(std::string v, std::string w, std::string l1, std::string l2, Report onWarning,
                Report onDisplay = nullptr);
    std::string EntryText(EntryField field) const override;
    void SetDisplayText(DisplayField field, const std::string& text) override;
    void ShowWarning(const std::string& text) override;

  private:
    EntryTexts texts_;
    Report onWarning_;
    Report onDisplay_;
};

}  // namespace zirkota
