#pragma once

#include <string>

#include "model/EntryForm.h"
#include "model/MechanismState.h"

namespace zirkota::form {

// The status line under the picture after GO, in words: why GO did nothing
// ("v is 0", "l1 "0x50" reads as 0"), how an entry was read where that
// differs from its text ("l1 "8.5 " read as 85"), and i and lambda in full
// where the displays' four decimals cut them ("i = -39.80645161…"). Made
// from the entry texts GO read, read again with GO's own conversions, and
// from what GO left: `accepted` and the state's i and lambda. Empty when
// there is nothing to say. The boxes GO shows stay as they are; the line
// names their reasons too, so that it never tells of an earlier GO.
std::string GoReportText(const EntryForm& entries, bool accepted, const MechanismState& state);

// Why GO refuses these entry texts, as GoReportText says it, known before GO
// runs (so that the line can show before GO's boxes open); empty where the
// texts alone do not refuse GO.
std::string RefusalText(const EntryForm& entries);

// A ratio in full for reading: the shortest text that reads back as the
// double, cut after ten significant digits with "…" where it goes on.
std::string FullRatioText(double value);

}  // namespace zirkota::form
