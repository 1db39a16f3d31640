#include <gtest/gtest.h>

#include <vector>

#include "race_fixture.h"
#include "raceday/odds.h"

namespace brn::testing {
namespace {

class OddsTest : public RaceFixture {
  protected:
    // A field of n equal runners on horses 0 to n - 1, all ridden by jockey 0 of skill 0,
    // so that every score term starts at 0 and a test changes only what it looks at.
    void Field(int n) {
        RaceState& r = race();
        SetField({});
        r.fieldSize = n;
        for (int k = 0; k < n; ++k) {
            AddHorse(k, 1, 2);
            r.field[k] = FieldEntry{k, 0};
            r.runners[k].weight = 55;
            r.raceRating[k] = 1600;
        }
        world().jockeys[0].skill() = 0;
    }
    std::vector<double> Odds() const {
        return {game->race.odds.begin(), game->race.odds.begin() + game->race.fieldSize};
    }
};

struct EqualCase {
    int runners;
    int weight;  // sets the common score: 55 gives 1, 54 gives 4 (race card) or 20 (table)
    bool table;  // TableOdds instead of ComputeOdds
    double odds;
};

// Equal scores share the pool equally: trunc(0.75 * n * s) * 10 / s tenths each.
TEST_F(OddsTest, EqualScoresShareThePoolInWholeTenths) {
    const EqualCase cases[] = {
        {12, 55, false, 9.0},                       // 12 runners: 9.0 whatever the score
        {12, 54, false, 9.0}, {5, 55, false, 3.0},  // score 1: pool trunc(3.75) = 3
        {5, 54, false, 3.7},                        // score 4: pool 15, 150 / 4 = 37 tenths
        {5, 55, true, 3.6},                         // table score 5: pool trunc(18.75) = 18, 180 / 5
        {12, 55, true, 9.0},  {8, 60, true, 6.0},   // every table score below 1 becomes 1: 60 / 1 tenths
    };
    for (const EqualCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.runners << " runners, " << c.weight << " kg, table " << c.table);
        Field(c.runners);
        for (int k = 0; k < c.runners; ++k) race().runners[k].weight = c.weight;
        if (c.table) {
            TableOdds(*game);
        } else {
            ComputeOdds(*game);
        }
        for (double odds : Odds()) EXPECT_EQ(odds, c.odds);
    }
}

TEST_F(OddsTest, ScoreBelowOneGetsTheLongestOdds) {
    Field(5);
    race().runners[3].weight = 60;  // (55 - 60) * 3 = -15: score 1
    for (int k = 0; k < 5; ++k) {
        if (k != 3) race().runners[k].weight = 53;  // score 7
    }
    ComputeOdds(*game);
    // total 29, pool 21: 210 / 7 = 30 tenths, 210 / 1.
    EXPECT_EQ(race().odds[0], 3.0);
    EXPECT_EQ(race().odds[3], 21.0);
}

TEST_F(OddsTest, DominantFavouritePaysLessThanTheStake) {
    Field(5);
    race().raceRating[2] = 1700;  // 100 * 30 + 1 = 3001; the others score 1
    ComputeOdds(*game);
    // total 3005, pool 2253: 22530 / 3001 = 7 tenths.
    EXPECT_EQ(race().odds[2], 0.7);
    EXPECT_EQ(race().odds[0], 2253.0);
    race().finishOrder[0] = 2;
    EXPECT_EQ(WinPayout(race()), 70);
}

TEST_F(OddsTest, RaceCardScoresEveryTerm) {
    Field(5);
    world().jockeys[3].skill() = 14;  // 14 / 5 = 2
    race().field[1].jockey = 3;
    horse(1).totalPrize() = 100;  // 100 / 5 = 20, * 2 / 5 = 8
    horse(1).starts() = 4;
    race().runners[1].weight = 54;  // + 3
    race().raceRating[1] = 1601;    // + 30
    ComputeOdds(*game);
    // score 1 + 30 + 2 + 8 + 3 = 44, the others 1: total 48, pool 36.
    EXPECT_EQ(race().odds[1], 0.8);  // 360 / 44 = 8 tenths
    EXPECT_EQ(race().odds[0], 36.0);
}

TEST_F(OddsTest, OddsTableScoresEveryTerm) {
    Field(5);
    world().jockeys[3].skill() = 14;  // + 14
    race().field[1].jockey = 3;
    horse(1).totalPrize() = 100;  // 2 * (100 / 5) = 40
    horse(1).starts() = 4;
    race().runners[1].weight = 54;  // + 15
    race().raceRating[1] = 1601;    // + 90
    race().runners[0].weight = 57;  // 5 - 30: below 1, becomes 1
    TableOdds(*game);
    // scores 1, 5 + 90 + 14 + 40 + 15 = 164, 5, 5, 5: total 180, pool 135.
    EXPECT_EQ(race().odds[0], 135.0);
    EXPECT_EQ(race().odds[1], 0.8);  // 1350 / 164 = 8 tenths
    EXPECT_EQ(race().odds[2], 27.0);
}

// The race card finds the weakest runner comparing unsigned, so a negative rating is
// never the lowest there; the odds table compares signed.
TEST_F(OddsTest, NegativeRatingIsTheLowestOnlyForTheTable) {
    Field(5);
    race().raceRating[4] = -5;
    race().raceRating[0] = 1610;
    ComputeOdds(*game);
    // lowest 1600: runner 0 scores 301, runners 1 to 3 score 1, runner 4 below 1 -> 1.
    // total 305, pool 228.
    EXPECT_EQ(race().odds[0], 0.7);
    EXPECT_EQ(race().odds[4], 228.0);
    TableOdds(*game);
    // lowest -5: runner 4 scores 5, runners 1 to 3 score 1605 * 90 + 5 = 144455.
    EXPECT_LT(race().odds[0], race().odds[1]);
    EXPECT_GT(race().odds[4], 1000.0);
}

TEST_F(OddsTest, TableOddsRepeatAndPayoutFollowsThem) {
    Field(8);
    race().raceRating[5] = 1601;  // card 0.9, table 1.0
    race().finishOrder[0] = 5;
    ComputeOdds(*game);
    const int32_t cardPayout = WinPayout(race());
    TableOdds(*game);
    const std::vector<double> first = Odds();
    TableOdds(*game);
    EXPECT_EQ(Odds(), first);
    EXPECT_EQ(WinPayout(race()), static_cast<int32_t>(first[5] * 10.0) * 10);
    EXPECT_NE(WinPayout(race()), cardPayout);
}

TEST_F(OddsTest, PayoutIsTenYenPerTenth) {
    race().odds[3] = 34 / 10.0;
    race().finishOrder[0] = 3;
    EXPECT_EQ(WinPayout(race()), 340);
    race().odds[3] = 123 / 10.0;
    EXPECT_EQ(WinPayout(race()), 1230);
}

}  // namespace
}  // namespace brn::testing
