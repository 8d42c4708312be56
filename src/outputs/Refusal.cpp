#include "outputs/Refusal.h"
#include "text/Texts.h"

namespace zirkota {

namespace {
std::string IsZero(const char* name, const std::string& text) {
    return text == "0" ? text::Format(text::Id::RefusedIsZero, {name})
                       : text::Format(text::Id::RefusedReadsAsZero, {name, text});
}
}  // namespace

std::string RefusalReason(const MechanismState& refused, const EntryForm& texts) {
    if (refused.v == 0) return IsZero("v", texts.EntryText(EntryField::V));
    if (refused.w <= 0) return std::string(text::Get(text::Id::RefusedWNotAboveZero));
    if (refused.l1 == 0) return IsZero("l1", texts.EntryText(EntryField::L1));
    if (refused.l2 == 0) return IsZero("l2", texts.EntryText(EntryField::L2));
    return std::string(text::Get(text::Id::RefusedNotANumber));
}

}  // namespace zirkota
