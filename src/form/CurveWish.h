#pragma once

#include <string_view>

#include "model/Expected.h"
#include "outputs/CurveDesign.h"

namespace zirkota::form {

// The wished curve from words parted by blanks or commas, each at most once:
//   NAME             a named curve ("astroid", "rose"; see NamedCurveKey)
//   lobes=N          N lobes, a whole number from 1 to 1000
//   curtate | cusped | looped
//   inflections | no-inflections
//   radius=R         the outer radius |l1| + |l2|, a decimal number above 0
//                    up to 10^9 (default 100)
//   turns=N          at most N crank turns until the path closes, 1 to 12
//                    (default 3)
// A name or lobes=N is needed. The numbers are read by the grammar both
// command lines share (NumberGrammar.h); a refusal says what is wrong.
Expected<CurveWish> ReadCurveWish(std::string_view text);

}  // namespace zirkota::form
