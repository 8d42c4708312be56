/*
 * Checks the form's tables while compiling and adds nothing that runs: a control table with a
 * shared role or a broken tab order stops the build at a static_assert.
 */
#include "form/FormDescription.h"

#include <algorithm>

namespace zirkota::form {

namespace {

constexpr bool EveryRoleOnce() {
    for (const Control& control : kControls)
        if (std::count_if(kControls.begin(), kControls.end(),
                          [&](const Control& other) { return other.role == control.role; }) != 1)
            return false;
    return true;
}

// The controls that take the focus are numbered 1, 2, 3 ... without a gap.
constexpr bool TabOrderWithoutGaps() {
    // Tab orders 1, 2, 4 make three stops; the loop then looks for 1 to 3, finds no 3 and fails.
    int stops = 0;
    for (const Control& control : kControls) stops += control.tabOrder > 0 ? 1 : 0;
    for (int order = 1; order <= stops; ++order)
        if (std::count_if(kControls.begin(), kControls.end(),
                          [&](const Control& control) { return control.tabOrder == order; }) != 1)
            return false;
    return true;
}

static_assert(EveryRoleOnce(), "each role belongs to one control");
static_assert(TabOrderWithoutGaps(), "tab stops are numbered 1, 2, 3 ... once each");
// Also runs the lookup from field to role to control text at compile time.
static_assert(DefaultText(EntryField::V) == "3" && DefaultText(EntryField::L2) == "20");

}  // namespace

}  // namespace zirkota::form
