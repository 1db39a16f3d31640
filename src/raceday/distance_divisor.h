#pragma once
// Truncating division by the race distance, which is the same for every runner and step:
// one 64-bit multiplication and a shift give the exact quotient of any 32-bit value, where
// a division instruction would cost tens of cycles per runner.

#include <bit>
#include <cstdint>

namespace brn {

// For a distance d of 2 or more, with k = 31 + ceil(log2 d) and R = ceil(2^k / d), the
// quotient of a magnitude m up to 2^31 is (m * R) >> k. R is at most 2^32, so the product
// stays below 2^63. It is exact because R * d exceeds 2^k by less than d, and m times that
// excess is below 2^31 * d <= 2^k: the error never reaches the next whole quotient.
class DistanceDivisor {
  public:
    explicit DistanceDivisor(int32_t distance)
        : distance_(distance),
          shift_(distance > 1 ? 31 + std::bit_width(static_cast<uint32_t>(distance - 1)) : 0),
          multiplier_(distance > 1 ? ((uint64_t{1} << shift_) + static_cast<uint64_t>(distance) - 1) /
                                         static_cast<uint64_t>(distance)
                                   : 0) {}

    // n / distance, truncating toward zero: the quotient of |n| with the sign of n.
    int32_t Divide(int32_t n) const {
        if (multiplier_ == 0) return n / distance_;
        if (n >= 0) return static_cast<int32_t>(Quotient(static_cast<uint32_t>(n)));
        return -static_cast<int32_t>(Quotient(0u - static_cast<uint32_t>(n)));
    }

  private:
    // magnitude / distance == (magnitude * R) >> k.
    uint32_t Quotient(uint32_t magnitude) const { return static_cast<uint32_t>((magnitude * multiplier_) >> shift_); }

    int32_t distance_;
    int shift_;
    uint64_t multiplier_;
};

}  // namespace brn
