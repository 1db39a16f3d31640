/*
 * Builds a finished race by hand, runs SettleRace on it and checks what the settlement leaves in
 * the race and in the world. Each test calls Field to seat the runners, fills the finish arrays
 * through Finish or FinishInOrder, and then settles; where SetRace is used, it comes before Field.
 * Values a test wants to see changed or kept are written after Field and before SettleRace. Table
 * tests run their cases on one shared game, so each case has to put back the state that the
 * settlement before it altered.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "race_fixture.h"
#include "raceday/settlement.h"

namespace brn::testing {
namespace {

// Five runners on horses 1 to 5 (jockeys 1 to 5) in the race at week slot 20, race slot 0.
class SettlementTest : public RaceFixture {
  protected:
    // The runner is a 0-based index into the field, so runner k is on horse k + 1 with jockey k +
    // 1. The position is where the runner stood at the end of the step in which it crossed.
    struct Crossing {
        int32_t runner;
        int32_t tick;
        int32_t position;
    };

    // The class earnings of 100 are a starting value for the tests that don't measure them; a test
    // that does must overwrite them after this call.
    void Field() {
        SetField({1, 2, 3, 4, 5});
        for (int32_t slot = 1; slot <= 5; ++slot) horse(slot).classEarnings() = 100;
    }

    // The runners as CheckFinish left them, in the order they crossed.
    void Finish(std::initializer_list<Crossing> crossings) {
        // Counts the places as they are filled and ends as finishedCount, so the length of the
        // list decides how many runners count as home. Places beyond the list keep their old
        // contents.
        int32_t place = 0;
        for (const Crossing& c : crossings) {
            race().finishOrder[place] = c.runner;
            race().finishTick[place] = c.tick;
            race().runners[c.runner].finished = true;
            race().runners[c.runner].finishPosition = c.position;
            race().runners[c.runner].position = c.position;
            ++place;
        }
        race().finishedCount = place;
    }

    // Runner 2 wins, then 0, 4, 1 and 3, one step apart.
    void FinishInOrder() {
        // The horses come in as 3, 1, 5, 2, 4. Runner 1 is fourth although its 480120 is the
        // greatest position, so ordering by position without regard to the tick would fail the
        // tests built on this finish.
        Finish({{2, 900, 480100}, {0, 901, 480050}, {4, 902, 480010}, {1, 903, 480120}, {3, 904, 480000}});
    }

    // A place leads to a runner index and that to the field entry. SettleRace may reorder
    // finishOrder, so calls made after it see the settled places.
    int32_t horseOfPlace(int32_t place) { return race().field[race().finishOrder[place]].horse; }
    int32_t jockeyOfPlace(int32_t place) { return race().field[race().finishOrder[place]].jockey; }
};

TEST_F(SettlementTest, RunnersOfTheSameStepArePlacedByHowFarTheyGot) {
    Field();
    // Tick 600 holds runners 0, 1 and 2, and the two at 480050 go ahead of the one at 480010. Tick
    // 601 holds 3 and 4, which swap because 480200 beats 480100. Runner 4 got farthest of all but
    // stays behind the earlier step.
    Finish({{0, 600, 480010}, {1, 600, 480050}, {2, 600, 480050}, {3, 601, 480100}, {4, 601, 480200}});
    SettleRace(*game);
    const int32_t expected[] = {1, 2, 0, 4, 3};  // equal positions keep index order
    for (int32_t place = 0; place < 5; ++place) {
        EXPECT_EQ(race().finishOrder[place], expected[place]) << place;
        // Histories are indexed by horse, hence the + 1. This shows that the place written there
        // is the one after reordering, not the order of crossing.
        EXPECT_EQ(world().histories[expected[place] + 1].place[0], place + 1) << place;
    }
    EXPECT_EQ(race().finishTick[0], 600);
    EXPECT_EQ(race().finishTick[3], 601);
}

struct RecordCase {
    int32_t recordTime;
    int32_t winnerTick;
    int32_t recordAfter;
    int32_t flag;
};

TEST_F(SettlementTest, AFasterWinnerSetsTheCourseRecord) {
    // The record has to be beaten outright: 2999 against 3000 sets it, while 1000 against 1000
    // leaves both the time and the holder alone.
    const RecordCase cases[] = {{3000, 2999, 2999, 1}, {1000, 1000, 1000, 0}, {1000, 1001, 1000, 0}};
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.winnerTick);
        Field();
        world().recordTimes[3].time() = c.recordTime;  // the 1,600 m row
        CopyText(world().recordHolderNames[3], "OldHolderName");
        // Starts the flag at the opposite of the expected result, so the settlement has to write
        // it in both directions and a stale value can't pass.
        race().newRecord = c.flag == 0;
        Finish({{2, c.winnerTick, 480100},
                {0, c.winnerTick + 1, 480050},
                {4, c.winnerTick + 2, 480010},
                {1, c.winnerTick + 3, 480120},
                {3, c.winnerTick + 4, 480000}});
        SettleRace(*game);
        EXPECT_EQ(world().recordTimes[3].time(), c.recordAfter);
        EXPECT_EQ(race().newRecord, c.flag == 1);
        const HorseName& holder = world().recordHolderNames[3];
        EXPECT_EQ(Text(holder), c.flag ? "Horse3" : "OldHolderName");
        EXPECT_EQ(world().recordTimes[2].time(), 3000);  // other distances keep theirs
    }
}

TEST_F(SettlementTest, TheHolderNameIsCopiedAsText) {
    Field();
    CopyText(world().recordHolderNames[3], "OldHolderName");
    FinishInOrder();
    SettleRace(*game);
    const HorseName& holder = world().recordHolderNames[3];
    // "Horse3" and its NUL cover the first 7 of the 13 old characters, which leaves "erName". The
    // explicit length is needed because a string_view made from the bare literal would stop at the
    // NUL.
    EXPECT_EQ(std::string_view(holder.data(), 13), std::string_view("Horse3\0erName", 13));
}

struct PrizeCase {
    int32_t purse;
    int32_t raceClass;
    int32_t winner;  // totalPrize shares of the first three
    int32_t second;
    int32_t third;
    int32_t winnersClassEarnings;
    int32_t secondsClassEarnings;
};

TEST_F(SettlementTest, PrizesAndClassEarningsGoToTheFirstThree) {
    // The shares match a tenth, a twenty-fifth and a fiftieth of the purse, rounded down: 1234
    // gives 123, 49 and 24. The winner's class earnings in these rows are the share up to 40 for
    // purses below 1000, and half the share from 1000 on, so 999 gives 40 and 1234 gives 61. The
    // second earns half its share in classes 10 and 20 and nothing in the others.
    const PrizeCase cases[] = {
        {399, 3, 39, 15, 7, 39, 0},     {400, 3, 40, 16, 8, 40, 0},        {999, 3, 99, 39, 19, 40, 0},
        {1000, 3, 100, 40, 20, 50, 0},  {1234, 10, 123, 49, 24, 61, 24},   {1234, 20, 123, 49, 24, 61, 24},
        {1234, 15, 123, 49, 24, 61, 0}, {8000, 30, 800, 320, 160, 400, 0},
    };
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "purse " << c.purse << " class " << c.raceClass);
        SetRace(1600, c.raceClass, c.purse, 0);
        Field();
        // Starting from values other than zero shows that the settlement adds to a horse's totals
        // instead of replacing them.
        for (int32_t slot = 1; slot <= 5; ++slot) {
            horse(slot).totalPrize() = 5;
            horse(slot).classEarnings() = 7;
            horse(slot).wins() = 2;
        }
        // The jockeys' totals would otherwise carry over from the case before, and the checks
        // below expect exactly one race's worth.
        for (int32_t j = 1; j <= 5; ++j) world().jockeys[j] = JockeyRecord{};
        FinishInOrder();
        SettleRace(*game);

        const int32_t shares[] = {c.winner, c.second, c.third, 0, 0};
        for (int32_t place = 0; place < 5; ++place) {
            SCOPED_TRACE(place);
            const HorseRecord& h = horse(horseOfPlace(place));
            const JockeyRecord& j = world().jockeys[jockeyOfPlace(place)];
            EXPECT_EQ(h.totalPrize(), 5 + shares[place]);
            EXPECT_EQ(j.yearPrize(), shares[place]);
            EXPECT_EQ(h.wins(), place == 0 ? 3 : 2);
            EXPECT_EQ(j.yearWins(), place == 0 ? 1 : 0);
            EXPECT_EQ(j.careerWins(), place == 0 ? 1 : 0);
            const int32_t earned = place == 0 ? c.winnersClassEarnings : place == 1 ? c.secondsClassEarnings : 0;
            EXPECT_EQ(h.classEarnings(), 7 + earned);
        }
    }
}

TEST_F(SettlementTest, EveryRunnerCountsAStartAndARide) {
    Field();
    // Horse 3 and jockey 3 start with earlier counts to show that one is added to them; the others
    // go from 0 to 1. Jockey 6 has no ride here and must stay at 0.
    world().jockeys[3].careerRides() = 50;
    world().jockeys[3].yearRides() = 4;
    horse(3).starts() = 9;
    FinishInOrder();
    SettleRace(*game);
    for (int32_t slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(horse(slot).starts(), slot == 3 ? 10 : 1) << slot;
        EXPECT_EQ(world().jockeys[slot].yearRides(), slot == 3 ? 5 : 1) << slot;
        EXPECT_EQ(world().jockeys[slot].careerRides(), slot == 3 ? 51 : 1) << slot;
    }
    EXPECT_EQ(world().jockeys[6].careerRides(), 0);
}

// A horse's eleventh race pushes its oldest out; a horse with one race keeps -1 behind.
TEST_F(SettlementTest, HistoriesShiftWithTheNewestFirst) {
    Field();
    RaceHistory& full = world().histories[3];
    // Gives each entry its own values, so that a shift by the wrong amount shows. Old entry e - 1
    // had place e and jockey e - 1, which is what entry e must hold afterwards.
    for (int32_t e = 0; e < RaceHistory::kEntries; ++e) {
        full.raceId[e] = MakeRaceId(e, 1);
        full.place[e] = e + 1;
        full.jockey[e] = e;
    }
    RaceHistory& one = world().histories[1];
    one.raceId[0] = 4711;
    one.place[0] = 7;
    one.jockey[0] = 9;
    FinishInOrder();
    SettleRace(*game);

    // 2000 is the id of week slot 20, race slot 0. Horse 3 is runner 2, the winner, with jockey 3.
    EXPECT_EQ(full.raceId[0], 2000);
    EXPECT_EQ(full.place[0], 1);
    EXPECT_EQ(full.jockey[0], 3);
    for (int32_t e = 1; e < RaceHistory::kEntries; ++e) {
        EXPECT_EQ(full.raceId[e], MakeRaceId(e - 1, 1)) << e;
        EXPECT_EQ(full.place[e], e) << e;
        EXPECT_EQ(full.jockey[e], e - 1) << e;
    }

    EXPECT_EQ(one.raceId[0], 2000);
    EXPECT_EQ(one.place[0], 2);
    EXPECT_EQ(one.jockey[0], 1);
    EXPECT_EQ(one.raceId[1], 4711);
    EXPECT_EQ(one.place[1], 7);
    EXPECT_EQ(one.jockey[1], 9);
    for (int32_t e = 2; e < RaceHistory::kEntries; ++e) {
        EXPECT_EQ(one.raceId[e], -1) << e;
        EXPECT_EQ(one.place[e], -1) << e;
        EXPECT_EQ(one.jockey[e], -1) << e;
    }
}

TEST_F(SettlementTest, LastWeeksResultsListTheFinishInOrder) {
    world().clock.raceNumber = 3;
    SetRace(1600, 10, 1000, 0);
    Field();
    // Being a reference, this shows the settled name later on. "Horse3" and its NUL fill indexes 0
    // to 6, so index 7 is the first character that has to survive.
    HorseName& first = world().lastWeekNames[2][0];
    first.fill('z');
    world().lastWeekNames[2][7].fill('q');  // beyond this field: kept
    FinishInOrder();
    SettleRace(*game);
    EXPECT_EQ(world().lastWeek[2].count(), 5);
    const char* expected[] = {"Horse3", "Horse1", "Horse5", "Horse2", "Horse4"};
    for (int32_t place = 0; place < 5; ++place) {
        EXPECT_EQ(Text(world().lastWeekNames[2][place]), expected[place]) << place;
    }
    EXPECT_EQ(first[7], 'z');  // a C-string copy leaves what follows the NUL
    EXPECT_EQ(world().lastWeekNames[2][7][0], 'q');
    EXPECT_EQ(world().lastWeek[0].count(), 0);
    // Race number 3 counts from 1 and so means race slot 2, which gives id 2002 and also explains
    // the index 2 into the results above.
    EXPECT_EQ(world().histories[3].raceId[0], 2002);
}

// The race is for four-year-olds only; two open races follow in week slots 22 and 23.
// Runners of four look from three weeks on, older runners from two, entrants left out
// from next week; a retired entrant is given no plan.
TEST_F(SettlementTest, RunnersAndEntrantsLeftOutPlanTheirNextRace) {
    SetRace(1600, 10, 1000, 0, 0, 104);
    for (int32_t week : {22, 23}) {
        // The race slot is 1 in week 22 and 2 in week 23, so a planned race that doesn't fit its
        // planned week would be noticed.
        RaceDefinition& next = world().calendar[week][week - 21];
        next.distance() = 1600;
        next.condition() = 203;
        next.raceClass() = 10;
        next.prize() = 1000;
    }
    Field();
    horse(5).age() = 5;
    AddHorse(40, 6, 7).classEarnings() = 100;
    AddHorse(41, 6, 7).age() = -1;
    FinishInOrder();
    SettleRace(*game);

    struct Plan {
        int32_t slot;
        int32_t week;
        int32_t race;
    };
    // From week slot 20, three weeks on is 23 and two weeks on is 22. Horse 40 may look from 21,
    // but the first open race set up here is in 22.
    const Plan plans[] = {{1, 23, 2}, {2, 23, 2}, {3, 23, 2}, {4, 23, 2}, {5, 22, 1}, {40, 22, 1}, {41, -1, -1}};
    for (const Plan& p : plans) {
        EXPECT_EQ(horse(p.slot).plannedWeek(), p.week) << p.slot;
        EXPECT_EQ(horse(p.slot).plannedRace(), p.race) << p.slot;
    }
}

struct SkillCase {
    int32_t gameLevel;
    bool playerWins;
    int32_t raceClass;
    int32_t purse;
    int32_t skill;
    int32_t skillAfter;
};

TEST_F(SettlementTest, BigWinsRaiseThePlayersSkillAtTheHardestLevel) {
    // With class 3 and a purse of 8000, the results match one point for each of the limits 5, 10
    // and 15 that the skill is still below: 4 becomes 7, 9 becomes 11 and 15 stays. Class 10
    // raises 4 to 5 but leaves 5 alone, even at 8000. A purse of 7999, a lower level or a second
    // place gives nothing.
    const SkillCase cases[] = {
        {3, true, 10, 1000, 4, 5},  {3, true, 10, 1000, 5, 5},   {3, true, 10, 8000, 4, 5},  {3, true, 3, 8000, 4, 7},
        {3, true, 3, 8000, 5, 7},   {3, true, 3, 8000, 9, 11},   {3, true, 3, 8000, 10, 11}, {3, true, 3, 8000, 14, 15},
        {3, true, 3, 8000, 15, 15}, {3, true, 20, 9000, 12, 13}, {3, true, 3, 7999, 0, 0},   {3, true, -1, 500, 0, 0},
        {2, true, 10, 8000, 0, 0},  {1, true, 10, 8000, 0, 0},   {3, false, 10, 8000, 0, 0},
    };
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.gameLevel << " class " << c.raceClass << " purse " << c.purse
                                          << " skill " << c.skill);
        world().gameLevel = c.gameLevel;
        SetRace(1600, c.raceClass, c.purse, 0);
        Field();
        // Must come after Field, which seats the usual jockeys again for each case. Putting the
        // player on the second horse shows that a good place without the win isn't enough.
        race().field[c.playerWins ? 2 : 0].jockey = kPlayerJockey;  // runner 2 wins, runner 0 is second
        world().jockeys[kPlayerJockey].skill() = c.skill;
        FinishInOrder();
        SettleRace(*game);
        EXPECT_EQ(world().jockeys[kPlayerJockey].skill(), c.skillAfter);
    }
}

}  // namespace
}  // namespace brn::testing
