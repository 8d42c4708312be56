#include "arithmetic/BigNatural.h"

#include <algorithm>
#include <bit>

namespace zirkota {

void BigNatural::Limbs::Reserve(std::size_t count) {
    if (!onHeap_ && count > kInline) {
        heap_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(size_));
        onHeap_ = true;
    }
    if (onHeap_ && count > heap_.size()) heap_.resize(std::max(count, 2 * heap_.size()));
}

void BigNatural::Limbs::push_back(std::uint32_t limb) {
    Reserve(size_ + 1);
    Data()[size_++] = limb;
}

void BigNatural::Limbs::EraseFront(std::size_t count) {
    std::uint32_t* data = Data();
    std::copy(data + count, data + size_, data);
    size_ -= count;
}

void BigNatural::Limbs::InsertZerosFront(std::size_t count) {
    if (count == 0) return;
    Reserve(size_ + count);
    std::uint32_t* data = Data();
    std::copy_backward(data, data + size_, data + size_ + count);
    std::fill(data, data + count, 0u);
    size_ += count;
}

BigNatural::BigNatural(std::uint64_t value) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    limbs_.push_back(static_cast<std::uint32_t>(value >> 32));
    Trim();
}

void BigNatural::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigNatural::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: at most (2^32-1)^2 + (2^32-1), which is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Only a factor of 0 needs this, since it leaves nothing but zero limbs.
    Trim();
}

void BigNatural::Add(std::uint32_t value) {
    std::uint64_t carry = value;
    for (std::size_t i = 0; carry != 0; ++i) {
        if (i == limbs_.size()) limbs_.push_back(0);
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

void BigNatural::ShiftRight(int bits) {
    if (bits <= 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return;
    }
    limbs_.EraseFront(whole);
    const int part = bits % 32;
    if (part != 0) {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t next = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
            limbs_[i] = limbs_[i] >> part | next << (32 - part);
        }
    }
    Trim();
}

void BigNatural::ShiftLeft(int bits) {
    if (IsZero() || bits <= 0) return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = limb << part | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.InsertZerosFront(whole);
}

std::uint32_t BigNatural::DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t current = remainder << 32 | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

int BigNatural::BitLength() const {
    if (IsZero()) return 0;
    return static_cast<int>(32 * limbs_.size()) - std::countl_zero(limbs_.back());
}

bool BigNatural::Bit(int index) const {
    if (index < 0) return false;
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && (limbs_[limb] >> (index % 32) & 1) != 0;
}

bool BigNatural::AnyBitBelow(int index) const {
    // Clamping to the stored bits keeps limbs_[wholeLimbs] in range whenever rest is not 0. The
    // index must be 0 or more.
    const int top = std::min(index, static_cast<int>(32 * limbs_.size()));
    const auto wholeLimbs = static_cast<std::size_t>(top / 32);
    for (std::size_t i = 0; i < wholeLimbs; ++i)
        if (limbs_[i] != 0) return true;
    const int rest = top % 32;
    return rest != 0 && (limbs_[wholeLimbs] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

std::uint64_t BigNatural::BitsFrom(int low) const {
    std::uint64_t bits = 0;
    // A number shorter than 64 bits comes out left-aligned when low is its BitLength minus 64: 5
    // with low = -61 gives 5 * 2^61.
    for (int i = 63; i >= 0; --i) bits = bits << 1 | (Bit(low + i) ? 1 : 0);
    return bits;
}

int BigNatural::Compare(const BigNatural& other) const {
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;)
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    return 0;
}

std::string BigNatural::Decimal() const {
    if (IsZero()) return "0";
    BigNatural rest = *this;
    std::string digits;
    while (!rest.IsZero()) {
        // Nine digits per division, lowest first. The highest chunk is padded with zeros, which
        // end up at the back and are dropped before the reversal: 1000000005 gives chunks 5 and 1.
        std::uint32_t chunk = rest.DivideBy(1'000'000'000);
        for (int i = 0; i < 9; ++i) {
            digits += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace zirkota
