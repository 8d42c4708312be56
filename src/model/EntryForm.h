#pragma once

#include <string>

namespace zirkota {

enum class EntryField { Edit1, Edit2, Edit4, Edit5 };  // v, w, l1, l2
enum class DisplayField { Edit3, Edit6 };              // i, lambda

// What applying the entries needs of the window: the four entry texts, the two
// read-only ratio displays, and the modal warning box (returns once closed).
// Entry texts are single-byte characters; positions count them from 1.
class EntryForm {
  public:
    virtual ~EntryForm() = default;
    virtual std::string EntryText(EntryField field) const = 0;
    virtual void SetDisplayText(DisplayField field, const std::string& text) = 0;
    virtual void ShowWarning(const std::string& text) = 0;
};

}  // namespace zirkota
