#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zirkota {

// A natural number of any size, for the few exact computations of the
// arithmetic that outgrow 128 bits (powers of ten, decimal text).
class BigNatural {
  public:
    explicit BigNatural(std::uint64_t value = 0);

    void MultiplyBy(std::uint32_t factor);
    void Add(std::uint32_t value);
    void ShiftLeft(int bits);
    void ShiftRight(int bits);
    // Divides in place and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;
    bool Bit(int index) const;
    // Whether any bit below `index` is set.
    bool AnyBitBelow(int index) const;
    // The 64 bits from `low` up (bits below 0 read as zero).
    std::uint64_t BitsFrom(int low) const;
    std::string Decimal() const;
    // -1, 0 or 1 as this is below, equal to or above `other`.
    int Compare(const BigNatural& other) const;

  private:
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zeros
};

}  // namespace zirkota
