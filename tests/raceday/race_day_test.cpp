/*
 * Runs one complete race on nine horses and pins its outcome. The constructor sets up the race and
 * the horses, then the test builds the field, computes the odds and fast-forwards to the finish,
 * in that order because each step works on the state the previous one left in the game. General
 * rules about order and finish are checked first, then exact horses, ticks, payout and record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "race_fixture.h"
#include "raceday/field_building.h"
#include "raceday/odds.h"
#include "raceday/simulation.h"
#include "scripted_ui.h"

namespace brn::testing {
namespace {

// A whole race day on a small field: entries, field, odds, every step of the race and the
// settlement. The clock is fixed, so the day repeats exactly.
class RaceDayTest : public RaceFixture {
  protected:
    // AddHorse comes first in each pass because it writes default paces and ratings that the
    // following lines replace. For s = 4, slot 44 gets paces 68, 80 and 74 and a middle rating of
    // 1580.
    RaceDayTest() {
        SetRace(2000, 10, 3000, 0);
        for (int32_t s = 1; s <= 9; ++s) {
            HorseRecord& h = AddHorse(s * 11, s, s + 3);
            h.paceEarly() = 40 + 7 * s;
            h.paceMiddle() = 100 - 5 * s;
            h.paceLate() = 30 + 11 * (s % 5);
            h.distanceRating(1) = 1560 + 13 * (s % 4) + 5 * s;
            h.runningStyle() = s % 4;
            h.formAndDirt() = 100 * (s % 8);
            h.whipResponse() = 6 + s % 5;
            h.whipTolerance() = 1 + s % 4;
            h.classEarnings() = 50 + s;
            h.sex() = s % 3 == 0 ? 1 : 0;
        }
    }

    // finishOrder holds runner indexes, so each goes through field to reach a horse slot.
    std::vector<int32_t> FinishedHorses() {
        std::vector<int32_t> horses;
        for (int32_t place = 0; place < race().fieldSize; ++place) {
            horses.push_back(race().field[race().finishOrder[place]].horse);
        }
        return horses;
    }

    ScriptedRaceDayUi ui;
};

TEST_F(RaceDayTest, AWholeRaceIsPinnedForAFixedClock) {
    ASSERT_EQ(BuildField(*game, ui), 0);
    ComputeOdds(*game);
    FastForwardRace(*game);

    ASSERT_EQ(race().finishedCount, 9);
    for (int32_t place = 0; place < 9; ++place) {
        const RunnerState& runner = race().runners[race().finishOrder[place]];
        EXPECT_TRUE(runner.finished);
        EXPECT_GE(runner.finishPosition, kFinishLine);
        if (place > 0) {
            // Equal ticks are allowed: the first two runners both finish at 1179.
            EXPECT_GE(race().finishTick[place], race().finishTick[place - 1]);
        }
    }
    EXPECT_EQ(race().raceTick, race().finishTick[8]);
    EXPECT_EQ(world().lastWeek[0].count(), 9);
    EXPECT_EQ(world().histories[race().field[race().finishOrder[0]].horse].place[0], 1);

    EXPECT_EQ(FinishedHorses(), (std::vector<int32_t>{99, 77, 33, 66, 88, 22, 55, 44, 11}));
    EXPECT_EQ(std::vector<int32_t>(race().finishTick.begin(), race().finishTick.begin() + 9),
              (std::vector<int32_t>{1179, 1179, 1189, 1194, 1200, 1209, 1211, 1216, 1225}));
    EXPECT_EQ(WinPayout(race()), 400);
    EXPECT_TRUE(race().newRecord);
    // The fixture starts every record at 3000, so the winner's 1179 replaces it.
    EXPECT_EQ(world().recordTimes[5].time(), 1179);
}

}  // namespace
}  // namespace brn::testing
