#pragma once

#include <cstdint>

#include "outputs/Trochoid.h"

namespace zirkota {

// The number of points of the plane that the closed path passes through at
// two or more moments of one period: where it crosses itself, or touches
// itself, counted once however many passes meet there. A straight stroke
// (i = 2 with |l1| = |l2|) goes back over itself along its whole length and
// has no such isolated point: 0. Lengths equal within one part in 10^9 count
// as equal, as for the other facts.
//
// Derivation, with a = crank turns, b = arm turns, n = a - b (= v'):
// tracer(t) = l1·e^{iat} + l2·e^{ibt} is unchanged by t -> t + 2π/n up to a
// rotation, and tracer(2πk/n - t) is the mirror image of tracer(t) in the line
// through the pivot at the angle πak/n. tracer(t) = tracer(s) with t != s
// forces t + s to be such a multiple 2πk/n (compare |tracer|², which depends
// on cos(nt) alone), so away from the pivot every double point is a point of
// a mirror line paired with its mirror parameter, and no three passes meet.
// The mirror lines lie at the angles jπ/|n|, so the double points follow from
// how often the polar angle F(t) of the tracer meets that lattice: per lobe
// of 2π/|n| it climbs by 2πW/|n| (W = a when |l1| > |l2|, b when |l2| > |l1|),
// steadily unless |l2|/|l1| lies strictly between 1 and a/|b|; then it runs
// back once, symmetrically about a mirror line, through a height 2h, and every
// level within reaches three times instead of once. Counting gives
//     |n|·(|W| - 1)          steadily,
//     |n|·(|W| + 2m)         with a run-back, m = ceil(h·|n|/π) - 1,
// plus |n| touching points when h·|n|/π is a whole number. Through the pivot
// (|l1| = |l2|) the path is a rose; its lobes hold |a + b| - 1 lattice levels
// when a + b is odd, |a + b| - 2 when even, and the pivot itself is one more
// point when |n| >= 2 passes meet there.
std::uint64_t SelfCrossings(const Trochoid& path);

}  // namespace zirkota
