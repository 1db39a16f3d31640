#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fixtures/small_world.h"
#include "season/calendar.h"

namespace brn {
namespace {

using fixtures::MakeSmallGame;
using fixtures::PutHorse;

// The clock, race by race.
struct AdvanceCase {
    int32_t racesPerDay;
    GameClock before;
    GameClock after;
    bool weekAdvanced;
};

class CalendarAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(CalendarAdvance, MovesToTheNextRace) {
    const AdvanceCase& c = GetParam();
    auto game = MakeSmallGame();
    World& world = game->world;
    world.racesPerDay = c.racesPerDay;
    world.clock = c.before;
    AdvanceCalendar(*game);
    EXPECT_EQ(world.clock.year, c.after.year);
    EXPECT_EQ(world.clock.month, c.after.month);
    EXPECT_EQ(world.clock.week, c.after.week);
    EXPECT_EQ(world.clock.raceNumber, c.after.raceNumber);
    EXPECT_EQ(world.weekAdvancedFlag, c.weekAdvanced ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ByPlaceInTheDay, CalendarAdvance,
                         ::testing::Values(AdvanceCase{12, {1995, 6, 1, 1}, {1995, 6, 1, 2}, false},
                                           AdvanceCase{12, {1995, 6, 1, 11}, {1995, 6, 1, 12}, false},
                                           AdvanceCase{12, {1995, 6, 1, 12}, {1995, 6, 2, 1}, true},
                                           AdvanceCase{8, {1995, 6, 3, 8}, {1995, 6, 4, 1}, true},
                                           AdvanceCase{8, {1995, 6, 4, 8}, {1995, 7, 1, 1}, true},
                                           AdvanceCase{12, {1996, 11, 4, 12}, {1996, 12, 1, 1}, true},
                                           // The last race of December leads to the year end, not to January.
                                           AdvanceCase{12, {1996, 12, 4, 12}, {1996, 13, 1, 1}, true}));

TEST(CalendarAdvance, GrowsTheHorsesOnlyWhenTheMonthTurns) {
    auto game = MakeSmallGame();
    World& world = game->world;
    PutHorse(world, 0, 4).growth() = 30;
    world.clock = GameClock{1996, 2, 4, 11};

    uint32_t state = game->random.State();
    AdvanceCalendar(*game);
    EXPECT_EQ(game->random.State(), state);
    EXPECT_EQ(world.horses[0].distanceRating(1), 0);

    AdvanceCalendar(*game);
    ASSERT_EQ(world.clock.month, 3);
    // A four-year-old in March gains at least the row's addends 3, 9 and 5.
    EXPECT_GE(world.horses[0].distanceRating(0), 3);
    EXPECT_GE(world.horses[0].distanceRating(1), 9);
    EXPECT_GE(world.horses[0].distanceRating(2), 5);
    EXPECT_NE(game->random.State(), state);
}

TEST(CalendarAdvance, YearEndBringsTheGrowthOfMonthThirteen) {
    auto game = MakeSmallGame();
    World& world = game->world;
    PutHorse(world, 0, 3).growth() = 30;
    world.clock = GameClock{1995, 12, 4, 12};
    AdvanceCalendar(*game);
    ASSERT_EQ(world.clock.month, 13);
    // The three-year-old gets the row from July on: +3 and 0 to 2 more on the short distance.
    EXPECT_GE(world.horses[0].distanceRating(0), 3);
    EXPECT_LE(world.horses[0].distanceRating(0), 5);
}

// The growth table: for a horse of the age in the new month, each rating changes by
// r * growth / divisor + addend with its own draw, in the order [0], [1], [2].
struct GrowthCase {
    int32_t age;
    int32_t month;
    std::array<int32_t, 3> divisors;  // 0: the addend alone, no draw
    std::array<int32_t, 3> addends;
};

std::string GrowthCaseName(const ::testing::TestParamInfo<GrowthCase>& info) {
    std::string age = info.param.age < 0 ? "Retired" : "Age" + std::to_string(info.param.age);
    return age + "Month" + std::to_string(info.param.month);
}

class GrowthRows : public ::testing::TestWithParam<GrowthCase> {};

// A growth far above any bred horse's makes the divisor show in the result, while the
// product still fits in 32 bits.
constexpr int32_t kWideGrowth = 60000;
constexpr int32_t kRating = 1600;

TEST_P(GrowthRows, ChangeEachRatingByTheRow) {
    const GrowthCase& c = GetParam();
    auto game = MakeSmallGame(77);
    HorseRecord& horse = PutHorse(game->world, 250, c.age);
    horse.growth() = kWideGrowth;
    for (int band = 0; band < 3; ++band) horse.distanceRating(band) = kRating;

    GameRandom expected;
    expected.Seed(77);
    MonthlyGrowth(*game, c.month);
    for (int band = 0; band < 3; ++band) {
        int32_t change = c.addends[band];
        if (c.divisors[band] != 0) change += expected.Next() * kWideGrowth / c.divisors[band];
        EXPECT_EQ(horse.distanceRating(band), kRating + change) << "rating " << band;
    }
    EXPECT_EQ(game->random.State(), expected.State());
}

constexpr std::array<int32_t, 3> kNoDraw = {0, 0, 0};
constexpr std::array<int32_t, 3> kNoChange = {0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    ByAgeAndMonth, GrowthRows,
    ::testing::Values(
        // Three-year-olds grow from July, the year end included.
        GrowthCase{3, 6, kNoDraw, kNoChange}, GrowthCase{3, 7, {700000, 700000, 600000}, {3, 1, 1}},
        GrowthCase{3, 13, {700000, 700000, 600000}, {3, 1, 1}},
        // Four-year-olds grow most in February and March.
        GrowthCase{4, 2, {650000, 755000, 600000}, {3, 9, 5}}, GrowthCase{4, 3, {650000, 755000, 600000}, {3, 9, 5}},
        GrowthCase{4, 4, {650000, 820000, 660000}, {2, 3, 8}}, GrowthCase{4, 6, {650000, 820000, 660000}, {2, 3, 8}},
        GrowthCase{4, 7, {650000, 900000, 660000}, {1, 1, 4}}, GrowthCase{4, 10, {650000, 900000, 660000}, {1, 1, 4}},
        GrowthCase{4, 11, {650000, 900000, 660000}, {1, 1, 2}}, GrowthCase{4, 13, {650000, 900000, 660000}, {1, 1, 2}},
        // Five-year-olds level off, then fade from October.
        GrowthCase{5, 2, {800000, 1050000, 805000}, {0, 0, 0}}, GrowthCase{5, 9, {800000, 1050000, 805000}, {0, 0, 0}},
        GrowthCase{5, 10, {550000, 500000, 450000}, {-1, -1, -1}},
        GrowthCase{5, 13, {550000, 500000, 450000}, {-1, -1, -1}},
        // Six-year-olds fade in five months of the year.
        GrowthCase{6, 2, {580000, 530000, 480000}, {-1, -1, -1}},
        GrowthCase{6, 4, {580000, 530000, 480000}, {-1, -1, -1}},
        GrowthCase{6, 6, {580000, 530000, 480000}, {-1, -1, -1}},
        GrowthCase{6, 9, {580000, 530000, 480000}, {-1, -1, -1}},
        GrowthCase{6, 12, {580000, 530000, 480000}, {-1, -1, -1}}, GrowthCase{6, 3, kNoDraw, kNoChange},
        GrowthCase{6, 13, kNoDraw, kNoChange},
        // Seven-year-olds lose one point in April and August, without a draw.
        GrowthCase{7, 4, kNoDraw, {-1, -1, -1}}, GrowthCase{7, 8, kNoDraw, {-1, -1, -1}},
        GrowthCase{7, 5, kNoDraw, kNoChange}, GrowthCase{7, 13, kNoDraw, kNoChange},
        // Retired horses and empty slots never change.
        GrowthCase{-1, 7, kNoDraw, kNoChange}, GrowthCase{-1, 3, kNoDraw, kNoChange},
        GrowthCase{0, 3, kNoDraw, kNoChange}),
    GrowthCaseName);

// A bred horse's growth of 25 to 39 adds at most 2 to the row's addend.
TEST(MonthlyGrowth, BredHorsesGainZeroToTwoOverTheAddend) {
    auto game = MakeSmallGame(5);
    World& world = game->world;
    for (int32_t slot = 0; slot < 100; ++slot) {
        HorseRecord& horse = PutHorse(world, slot, 4);
        horse.growth() = slot % 2 == 0 ? 25 : 39;
        for (int band = 0; band < 3; ++band) horse.distanceRating(band) = kRating;
    }
    MonthlyGrowth(*game, 3);
    for (int32_t slot = 0; slot < 100; ++slot) {
        const HorseRecord& horse = world.horses[slot];
        constexpr std::array<int32_t, 3> kAddends = {3, 9, 5};
        for (int band = 0; band < 3; ++band) {
            EXPECT_GE(horse.distanceRating(band), kRating + kAddends[band]);
            EXPECT_LE(horse.distanceRating(band), kRating + kAddends[band] + 2);
        }
    }
}

// Horses are grown in slot order, each taking its three draws before the next.
TEST(MonthlyGrowth, DrawsInSlotOrder) {
    auto game = MakeSmallGame(11);
    World& world = game->world;
    constexpr std::array<int32_t, 3> kSlots = {3, 130, 599};
    constexpr std::array<int32_t, 3> kAges = {3, 4, 6};
    for (int i = 0; i < 3; ++i) PutHorse(world, kSlots[i], kAges[i]).growth() = kWideGrowth;
    PutHorse(world, 400, 7).growth() = kWideGrowth;  // no draw in December
    MonthlyGrowth(*game, 12);

    GameRandom expected;
    expected.Seed(11);
    constexpr std::array<std::array<int32_t, 3>, 3> kDivisors = {
        {{700000, 700000, 600000}, {650000, 900000, 660000}, {580000, 530000, 480000}}};
    constexpr std::array<std::array<int32_t, 3>, 3> kAddends = {{{3, 1, 1}, {1, 1, 2}, {-1, -1, -1}}};
    for (int i = 0; i < 3; ++i)
        for (int band = 0; band < 3; ++band)
            EXPECT_EQ(world.horses[kSlots[i]].distanceRating(band),
                      expected.Next() * kWideGrowth / kDivisors[i][band] + kAddends[i][band])
                << "slot " << kSlots[i] << " rating " << band;
    EXPECT_EQ(world.horses[400].distanceRating(0), 0);
    EXPECT_EQ(game->random.State(), expected.State());
}

// A damaged saved game may hold any growth; the game must not overflow on it.
TEST(MonthlyGrowth, SurvivesAnyGrowthValue) {
    auto game = MakeSmallGame(2);
    HorseRecord& horse = PutHorse(game->world, 0, 4);
    horse.growth() = INT32_MAX;
    horse.distanceRating(0) = INT32_MAX;
    MonthlyGrowth(*game, 2);
    GameRandom expected;
    expected.Seed(2);
    int64_t gain = int64_t{expected.Next()} * INT32_MAX / 650000 + 3;
    EXPECT_EQ(horse.distanceRating(0),
              static_cast<int32_t>(static_cast<uint32_t>(INT32_MAX) + static_cast<uint32_t>(gain)));
}

}  // namespace
}  // namespace brn
