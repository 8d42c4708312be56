#pragma once

#include "arithmetic/ExtendedBits.h"

namespace zirkota {

// Cosine and sine of an extended value, computed in integer arithmetic so
// that every platform gets the same bits: the argument is reduced exactly
// (to well beyond the 64 bits of the result) by a multiple of pi/2 and the
// result rounded once to nearest. For a magnitude of 2^63 or more, and for an
// infinity, both give 0; a NaN gives itself, made quiet.
ExtendedBits CosineBits(ExtendedBits x);
ExtendedBits SineBits(ExtendedBits x);

}  // namespace zirkota
