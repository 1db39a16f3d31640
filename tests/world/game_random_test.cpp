/*
 * Checks the generator's recurrence, state * 214013 + 2531011 modulo 2^32, through known results,
 * wraparound and range.
 */
#include <gtest/gtest.h>

#include "world/game_random.h"

namespace brn {
namespace {

TEST(GameRandom, SeedOneGivesTheKnownSequence) {
    GameRandom random;
    random.Seed(1);
    // From state 1 the next state is 2745024, and 2745024 >> 16 = 41, the first value.
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int32_t value : expected) EXPECT_EQ(random.Next(), value);
}

TEST(GameRandom, StateWrapsAroundAt32Bits) {
    GameRandom random;
    random.Seed(0xFFFFFFFFu);
    // 0xFFFFFFFF * 214013 + 2531011 = 2316998 (mod 2^32): result bits 16 to 30.
    EXPECT_EQ(random.Next(), static_cast<int32_t>((2316998u >> 16) & 0x7FFF));
    EXPECT_EQ(random.State(), 0xFFFFFFFFu * 214013u + 2531011u);
}

TEST(GameRandom, ResultsStayBelow32768) {
    GameRandom random;
    random.Seed(12345);
    for (int i = 0; i < 100000; ++i) {
        // ASSERT ends the long loop at the first bad value.
        int32_t r = random.Next();
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 32768);
    }
}

}  // namespace
}  // namespace brn
