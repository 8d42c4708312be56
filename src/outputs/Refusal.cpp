/*
 * Finds why entries were refused by testing v, w, l1 and l2 in that order and naming the first
 * that fails, so several bad entries still give one reason.
 */
#include "outputs/Refusal.h"

namespace zirkota {

namespace {
std::string IsZero(const char* name, const std::string& text) {
    std::string reason = std::string(name) + " is 0";
    // The typed text is quoted only when it differs from a plain 0, as "0.0" does.
    if (text != "0") reason += " (\"" + text + "\" reads as 0)";
    return reason;
}
}  // namespace

std::string RefusalReason(const MechanismState& refused, const EntryForm& texts) {
    if (refused.v == 0) return IsZero("v", texts.EntryText(EntryField::V));
    if (refused.w <= 0) return "w is not above 0";
    if (refused.l1 == 0) return IsZero("l1", texts.EntryText(EntryField::L1));
    if (refused.l2 == 0) return IsZero("l2", texts.EntryText(EntryField::L2));
    return "an entry is not a number";
}

}  // namespace zirkota
