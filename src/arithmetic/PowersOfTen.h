#pragma once

#include "arithmetic/ExtendedBits.h"

namespace zirkota {

// The largest power of ten that stays finite in the extended format.
inline constexpr int kMaxPowerOfTen = 4932;

// The extended value nearest to 10^k (k >= 0), ties to even, computed
// exactly in integers, once; beyond kMaxPowerOfTen it overflows to infinity.
ExtendedBits PowerOfTenBits(int k);

}  // namespace zirkota
