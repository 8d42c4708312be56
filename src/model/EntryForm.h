#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zirkota {

// The window's four entries (Edit1, Edit2, Edit4, Edit5) and its two ratio
// displays (Edit3, Edit6).
enum class EntryField { V, W, L1, L2 };
inline constexpr std::size_t kEntryFieldCount = 4;
constexpr std::size_t EntryIndex(EntryField field) {
    return static_cast<std::size_t>(field);
}
// The entries' texts by field, in EntryField's order.
using EntryTexts = std::array<std::string, kEntryFieldCount>;
enum class DisplayField { I, Lambda };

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
