#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "model/MechanismState.h"
#include "run/HeadlessRun.h"
#include "run/TextEntries.h"

namespace zirkota::test_support {

// The shortest decimal text that names the double exactly ("80", "1e-300").
inline std::string DecimalText(double value) {
    char text[32];
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (digits == 17 || std::strtod(text, nullptr) == value) return text;
    }
}

// The state as the first activation and an accepted GO leave it for the
// entries v, w, l1 and l2, typed as decimal texts into the window-less run;
// the crank at `phi`. A FloatingPointError from GO reaches the caller. Entries
// GO refuses, or lengths whose texts the entry conversion does not read back
// bit for bit, are a mistake in the test and throw std::invalid_argument.
inline MechanismState AcceptedState(int v, int w, double l1, double l2, double phi = 0) {
    TextEntries texts(std::to_string(v), std::to_string(w), DecimalText(l1), DecimalText(l2),
                      nullptr);
    const zirkota::AcceptedState applied = ApplyEntryTexts(texts);
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (!applied.accepted || !same(applied.state.l1, l1) || !same(applied.state.l2, l2))
        throw std::invalid_argument("GO does not accept these entries as given");
    MechanismState state = applied.state;
    state.phi = phi;
    return state;
}

}  // namespace zirkota::test_support
