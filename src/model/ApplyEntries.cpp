#include "model/ApplyEntries.h"

#include <string>

#include "arithmetic/ExtendedMath.h"
#include "model/EntryConversion.h"
#include "model/Geometry.h"
#include "model/RatioFormat.h"

namespace zirkota {

namespace {
// Converts an integer entry and warns about its error position, if any.
IntegerEntry ReadInteger(EntryForm& form, EntryField field) {
    const IntegerEntry entry = ParseIntegerEntry(form.EntryText(field));
    if (entry.errorPosition != 0)
        form.ShowWarning(kPositionMessage + std::to_string(entry.errorPosition));
    return entry;
}

// A length keeps whatever value its text yields; only a value that does not
// fit a double is an error (raised by the store, so the field keeps its old value).
double ReadLength(const EntryForm& form, EntryField field) {
    return StoreDouble(ParseRealEntry(form.EntryText(field)).value);
}
}  // namespace

bool ApplyEntries(MechanismState& state, EntryForm& form) {
    const IntegerEntry v = ReadInteger(form, EntryField::V);
    state.v = v.value;
    const IntegerEntry w = ReadInteger(form, EntryField::W);
    state.w = w.value;
    state.l1 = ReadLength(form, EntryField::L1);
    state.l2 = ReadLength(form, EntryField::L2);
    if (state.w <= 0) form.ShowWarning(kWMessage);

    const bool accepted = v.errorPosition == 0 && w.errorPosition == 0 && state.v != 0 &&
                          state.w > 0 && state.l1 != 0 && state.l2 != 0;
    if (!accepted) return false;

    state.i = StoreDouble(Divide(state.v, state.w));
    form.SetDisplayText(DisplayField::I, FormatRatio(state.i));
    state.lambda = StoreDouble(Divide(state.l1, state.l2));
    form.SetDisplayText(DisplayField::Lambda, FormatRatio(state.lambda));
    ComputeGeometry(state);
    return true;
}

}  // namespace zirkota
