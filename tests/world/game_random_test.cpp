/*
 * Pins down a linear congruential generator: each draw replaces the state by state * 214013 +
 * 2531011, modulo 2^32, and returns bits 16 to 30 of it.
 */
#include <gtest/gtest.h>

#include <array>

#include "world/game_random.h"

namespace brn {
namespace {

TEST(GameRandom, SeedOneGivesTheKnownSequence) {
    GameRandom random;
    random.Seed(1);
    // The first by hand: 1 * 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41.
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int32_t value : expected) EXPECT_EQ(random.Next(), value);
}

TEST(GameRandom, StateWrapsAroundAt32Bits) {
    GameRandom random;
    random.Seed(0xFFFFFFFFu);
    // 0xFFFFFFFF * 214013 + 2531011 = 2316998 (mod 2^32): result bits 16 to 30.
    EXPECT_EQ(random.Next(), static_cast<int32_t>((2316998u >> 16) & 0x7FFF));
    // The state keeps all 32 bits, not just the 15 returned.
    EXPECT_EQ(random.State(), 0xFFFFFFFFu * 214013u + 2531011u);
}

// Four at once are the next four, and leave the state where four draws leave it.
TEST(GameRandom, FourAtOnceAreTheNextFour) {
    // The last two seeds have the top bit set, where signed arithmetic could go wrong.
    for (uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu, 0x80000000u}) {
        GameRandom one;
        GameRandom four;
        one.Seed(seed);
        four.Seed(seed);
        for (int block = 0; block < 50; ++block) {
            const std::array<int32_t, 4> drawn = four.NextFour();
            for (int32_t value : drawn) EXPECT_EQ(value, one.Next()) << seed << " block " << block;
            EXPECT_EQ(four.State(), one.State());
        }
    }
}

// Fifteen bits hold at most 0x7FFF, 32767.
TEST(GameRandom, ResultsStayBelow32768) {
    GameRandom random;
    random.Seed(12345);
    for (int i = 0; i < 100000; ++i) {
        int32_t r = random.Next();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 32768);
    }
}

}  // namespace
}  // namespace brn
