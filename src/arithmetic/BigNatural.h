#pragma once

#include <array>
#include <cstddef>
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
    // The limbs, least significant first: inline up to a size that holds
    // the decimal texts of every ordinary value, on the heap beyond, so that
    // a text worked out while a drag goes on asks for no memory.
    class Limbs {
      public:
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        std::uint32_t* begin() { return Data(); }
        std::uint32_t* end() { return Data() + size_; }
        std::uint32_t& operator[](std::size_t i) { return Data()[i]; }
        std::uint32_t operator[](std::size_t i) const { return Data()[i]; }
        std::uint32_t back() const { return Data()[size_ - 1]; }
        void push_back(std::uint32_t limb);
        void pop_back() { --size_; }
        void clear() { size_ = 0; }
        void EraseFront(std::size_t count);
        void InsertZerosFront(std::size_t count);

      private:
        static constexpr std::size_t kInline = 40;
        std::uint32_t* Data() { return onHeap_ ? heap_.data() : inline_.data(); }
        const std::uint32_t* Data() const { return onHeap_ ? heap_.data() : inline_.data(); }
        void Reserve(std::size_t count);

        std::array<std::uint32_t, kInline> inline_{};
        std::vector<std::uint32_t> heap_;  // the capacity once beyond inline_
        std::size_t size_ = 0;
        bool onHeap_ = false;
    };

    void Trim();

    Limbs limbs_;  // no leading zeros
};

}  // namespace zirkota
