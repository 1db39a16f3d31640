// The race divides by its distance through a multiplier; the quotient must be the one a
// truncating division gives, for every distance and every 32-bit value, and the one the
// race's earlier 128-bit formula gave, so that no race runs differently.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "raceday/distance_divisor.h"

namespace brn {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

#if defined(__SIZEOF_INT128__)
// The formula the race used before, on the compilers that have 128-bit integers: the
// high half of the magnitude times ceil(2^64 / d).
int32_t FormerDivide(int32_t n, int32_t d) {
    __extension__ using Wide = unsigned __int128;
    if (d <= 1) return n / d;
    const uint64_t reciprocal = UINT64_MAX / static_cast<uint64_t>(d) + 1;
    auto quotient = [&](uint32_t m) { return static_cast<uint32_t>((static_cast<Wide>(reciprocal) * m) >> 64); };
    if (n >= 0) return static_cast<int32_t>(quotient(static_cast<uint32_t>(n)));
    return -static_cast<int32_t>(quotient(0u - static_cast<uint32_t>(n)));
}
#endif

void ExpectQuotient(const DistanceDivisor& divisor, int32_t n, int32_t d) {
    ASSERT_EQ(divisor.Divide(n), n / d) << n << " / " << d;
#if defined(__SIZEOF_INT128__)
    ASSERT_EQ(divisor.Divide(n), FormerDivide(n, d)) << n << " / " << d;
#endif
}

// Every course distance and the divisors at the edges (powers of two, the largest
// int32), against the edges of the dividends: 0, +-1, the extremes, and either side of
// multiples of the distance.
TEST(DistanceDivisor, QuotientIsTheTruncatingDivisionAtTheEdges) {
    const int32_t distances[] = {1,        2,    3,    4,     5,     7,     1000,    1200,          1400,
                                 1600,     1800, 2000, 2200,  2400,  2500,  3000,    3200,          3600,
                                 4095,     4096, 4097, 65535, 65536, 65537, 1 << 30, (1 << 30) + 1, 1000000007,
                                 kMax - 1, kMax};
    for (int32_t d : distances) {
        const DistanceDivisor divisor(d);
        std::vector<int32_t> dividends = {0, 1, -1, 2, -2, kMax, kMin, kMin + 1, kMax - 1};
        for (int64_t k : {1, 2, 3, 1200, 100000, 1 << 20}) {
            const int64_t multiple = int64_t{d} * k;
            for (int64_t n : {multiple - 1, multiple, multiple + 1, -multiple - 1, -multiple, -multiple + 1})
                if (n >= kMin && n <= kMax) dividends.push_back(static_cast<int32_t>(n));
        }
        // The largest multiples below the extremes, and their neighbours.
        for (int64_t top : {int64_t{kMax} / d * d, int64_t{kMin} / d * d})
            for (int64_t n : {top - 1, top, top + 1})
                if (n >= kMin && n <= kMax) dividends.push_back(static_cast<int32_t>(n));
        for (int32_t n : dividends) ExpectQuotient(divisor, n, d);
    }
}

// The race's own distances against random values of every size, then random distances.
TEST(DistanceDivisor, QuotientIsTheTruncatingDivisionOnRandomInputs) {
    std::mt19937 random(20260426);
    std::uniform_int_distribution<int32_t> anyInt(kMin, kMax);
    std::uniform_int_distribution<int32_t> anyDistance(1, kMax);
    std::uniform_int_distribution<int> bits(0, 31);
    for (int i = 0; i < 3000; ++i) {
        const int32_t d = i < 12 ? 1000 + 200 * i : (i % 2 ? anyDistance(random) : anyDistance(random) % 5000 + 1);
        const DistanceDivisor divisor(d);
        for (int j = 0; j < 300; ++j) {
            const int32_t n = anyInt(random);
            ExpectQuotient(divisor, n, d);
            // Small values too, as the race's stride shares are.
            ExpectQuotient(divisor, n >> bits(random), d);
        }
    }
}

}  // namespace
}  // namespace brn
