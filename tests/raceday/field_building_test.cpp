#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "race_fixture.h"
#include "raceday/field_building.h"
#include "raceday/field_steps.h"
#include "raceday/mount_offer.h"
#include "raceday/simulation.h"
#include "scripted_ui.h"

namespace brn::testing {
namespace {

class FieldBuildingTest : public RaceFixture {
  protected:
    int32_t Build() { return BuildField(*game, ui); }

    std::vector<int32_t> FieldHorses() {
        std::vector<int32_t> horses;
        for (int32_t k = 0; k < race().fieldSize; ++k) horses.push_back(race().field[k].horse);
        std::sort(horses.begin(), horses.end());
        return horses;
    }

    // The jockey riding the given horse, or -1 when the horse does not run.
    int32_t RiderOf(int32_t horse) {
        for (int32_t k = 0; k < race().fieldSize; ++k) {
            if (race().field[k].horse == horse) return race().field[k].jockey;
        }
        return -1;
    }

    void ExpectDistinctJockeys() {
        std::set<int32_t> jockeys;
        for (int32_t k = 0; k < race().fieldSize; ++k) jockeys.insert(race().field[k].jockey);
        EXPECT_EQ(static_cast<int32_t>(jockeys.size()), race().fieldSize);
    }

    ScriptedRaceDayUi ui;
};

TEST_F(FieldBuildingTest, FourEntriesCallTheRaceOffAndPlanAgain) {
    AddHorses({3, 10, 200, 350});
    // A maiden race two weeks on that all four may enter.
    RaceDefinition& later = world().calendar[22][3];
    later.distance() = 1600;
    later.condition() = 204;
    later.raceClass() = -2;
    later.prize() = 500;
    // What the previous race left behind stays.
    race().fieldSize = 7;
    race().playerRunner = 2;
    race().runners[0].position = 12345;
    race().raceRating[1] = 1777;
    race().raceDistance = 3600;
    world().lastWeek[0].count() = 9;

    EXPECT_EQ(Build(), 1);
    EXPECT_EQ(ui.notHeldShown, 1);
    EXPECT_TRUE(ui.choices.empty());
    EXPECT_TRUE(ui.announcements.empty());
    EXPECT_EQ(world().lastWeek[0].count(), 0);
    EXPECT_EQ(race().raceDistance, 1600);
    EXPECT_EQ(race().fieldSize, 7);
    EXPECT_EQ(race().playerRunner, 2);
    EXPECT_EQ(race().runners[0].position, 12345);
    EXPECT_EQ(race().raceRating[1], 1777);
    for (int32_t slot : {3, 10, 200, 350}) {
        EXPECT_EQ(horse(slot).plannedWeek(), 22) << slot;
        EXPECT_EQ(horse(slot).plannedRace(), 3) << slot;
        EXPECT_EQ(horse(slot).regularJockey(), slot % 14 + 1) << slot;
    }
}

TEST_F(FieldBuildingTest, RetiredAndEmptySlotsAreNotEntered) {
    AddHorses({1, 2, 3, 4, 5});
    horse(2).age() = -1;
    EXPECT_EQ(Build(), 1);
    AddHorses({1, 2, 3, 4, 5, 6});  // the four called off have planned elsewhere meanwhile
    horse(6).age() = 0;
    EXPECT_EQ(Build(), 0);
    EXPECT_EQ(FieldHorses(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(FieldBuildingTest, FiveEntriesRunInADebutRace) {
    SetRace(1200, -1, 400, 0);
    AddHorses({7, 8, 9, 130, 599});
    EXPECT_EQ(Build(), 0);
    EXPECT_EQ(ui.notHeldShown, 0);
    EXPECT_EQ(FieldHorses(), (std::vector<int32_t>{7, 8, 9, 130, 599}));
}

struct MaxFieldCase {
    int32_t raceClass;
    int32_t maxField;
};

TEST_F(FieldBuildingTest, TheClassSetsHowManyStart) {
    const MaxFieldCase cases[] = {{-1, 6}, {-2, 8}, {0, 8}, {1, 10}, {2, 10}, {3, 10}, {10, 12}, {15, 12}, {30, 12}};
    for (const MaxFieldCase& c : cases) {
        SCOPED_TRACE(c.raceClass);
        // Distinct jockeys, so that only the cut decides.
        for (int32_t slot = 1; slot <= 13; ++slot) AddHorse(slot, slot, slot % 13 + 1);
        SetRace(1600, c.raceClass, 500, 0);
        EXPECT_EQ(Build(), 0);
        EXPECT_EQ(race().fieldSize, c.maxField);
    }
}

// Six clear leaders get in; a six-year-old whose earnings halve in June falls behind
// three equal four-year-olds, two of which are drawn.
TEST_F(FieldBuildingTest, TheCutGoesByStandingWithEqualsDrawn) {
    SetRace(1600, 0, 500, 0);
    AddHorses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int32_t slot = 1; slot <= 6; ++slot) horse(slot).classEarnings() = 100 * slot;
    horse(7).classEarnings() = 40;  // standing 20 at six
    for (int32_t slot : {8, 9, 10}) horse(slot).classEarnings() = 30;

    std::set<int32_t> leftOut;
    for (int64_t seconds = 1; seconds <= 40; ++seconds) {
        AddHorses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // plans and jockeys as before
        horse(7).age() = 6;
        game->timeSource = [seconds] { return seconds; };
        ASSERT_EQ(Build(), 0);
        std::vector<int32_t> horses = FieldHorses();
        ASSERT_EQ(horses.size(), 8u);
        EXPECT_EQ(std::vector<int32_t>(horses.begin(), horses.begin() + 6), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(std::count(horses.begin(), horses.end(), 7), 0);
        for (int32_t slot : {8, 9, 10}) {
            if (std::count(horses.begin(), horses.end(), slot) == 0) leftOut.insert(slot);
        }
    }
    EXPECT_EQ(leftOut, (std::set<int32_t>{8, 9, 10}));
}

struct ShuffleCase {
    const char* what;
    int32_t entries;    // horses 1 to n, jockeys all different
    int32_t equalFrom;  // horses from this slot on share one standing; the rest differ
    int32_t fieldSize;
    int32_t shuffleDraws;
};

// Every draw of a race day is accounted for: 601 passes draw once for each pair of equal
// neighbours, only when the list is cut; then 40 for the gates and two per runner.
TEST_F(FieldBuildingTest, TheShuffleDrawsOnlyForEqualNeighboursOfACutList) {
    const ShuffleCase cases[] = {
        {"cut, three equal at the end", 10, 8, 8, 601 * 2},
        {"cut, all equal", 10, 1, 8, 601 * 9},
        {"cut, all different", 10, 11, 8, 0},
        {"no cut, all equal", 8, 1, 8, 0},
    };
    for (const ShuffleCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetRace(1600, 0, 500, 0);
        for (int32_t slot = 1; slot <= 12; ++slot) horse(slot).plannedWeek() = -1;
        for (int32_t slot = 1; slot <= c.entries; ++slot) {
            AddHorse(slot, slot, slot % 12 + 1).classEarnings() = slot >= c.equalFrom ? 30 : 1000 - slot;
        }
        ASSERT_EQ(Build(), 0);
        EXPECT_EQ(race().fieldSize, c.fieldSize);
        GameRandom reference;
        reference.Seed(static_cast<uint32_t>(kFixedSeconds));
        for (int32_t d = 0; d < c.shuffleDraws + 40 + 2 * c.fieldSize; ++d) reference.Next();
        EXPECT_EQ(game->random.State(), reference.State());
    }
}

struct MeritCase {
    int32_t rating[2];
    int32_t totalPrize[2];
    int32_t age[2];
    int32_t keeper;  // 0: horse 1 keeps the jockey, 1: horse 2
};

// merit = totalPrize / age + (distanceRating[1] - 1550) * 1000, compared unsigned.
TEST_F(FieldBuildingTest, TheJockeyKeepsTheHorseOfHigherMerit) {
    const MeritCase cases[] = {
        {{1700, 1650}, {0, 0}, {4, 4}, 0},     {{1600, 1600}, {0, 800}, {4, 4}, 1},
        {{1600, 1600}, {400, 399}, {4, 3}, 1},  // 100 against 133
        {{1600, 1600}, {0, 0}, {4, 4}, 0},      // equal: the first of the pair keeps him
        {{1500, 1700}, {0, 0}, {4, 4}, 0},      // a negative merit counts as very large
    };
    for (const MeritCase& c : cases) {
        SCOPED_TRACE(c.rating[0]);
        for (int32_t i = 0; i < 2; ++i) {
            HorseRecord& h = AddHorse(1 + i, 5, 6 + i);
            h.distanceRating(1) = c.rating[i];
            h.totalPrize() = c.totalPrize[i];
            h.age() = c.age[i];
        }
        AddHorse(3, 9, 10);
        AddHorse(4, 11, 12);
        AddHorse(5, 13, 14);
        ASSERT_EQ(Build(), 0);
        const int32_t keeper = 1 + c.keeper;
        const int32_t other = 2 - c.keeper;
        EXPECT_EQ(RiderOf(keeper), 5);
        EXPECT_EQ(RiderOf(other), 6 + (other - 1));
        // The booked jockey becomes the other horse's second jockey, the rider its regular.
        EXPECT_EQ(horse(other).secondJockey(), 5);
        EXPECT_EQ(horse(other).regularJockey(), RiderOf(other));
    }
}

// Three horses on one jockey whose second jockeys are the same: the weakest, already
// reassigned once, gets a random jockey; in the end every runner has a jockey of its own.
TEST_F(FieldBuildingTest, ConflictsEndWithDistinctJockeys) {
    for (int64_t seconds = 1; seconds <= 30; ++seconds) {
        SCOPED_TRACE(seconds);
        game->timeSource = [seconds] { return seconds; };
        AddHorse(1, 5, 6).distanceRating(1) = 1700;
        AddHorse(2, 5, 6).distanceRating(1) = 1650;
        AddHorse(3, 5, 6).distanceRating(1) = 1600;
        AddHorse(4, 7, 10);
        AddHorse(5, 8, 11);
        AddHorse(6, 9, 12);
        ASSERT_EQ(Build(), 0);
        ExpectDistinctJockeys();
        EXPECT_EQ(RiderOf(1), 5);
        EXPECT_EQ(RiderOf(2), 6);
        EXPECT_NE(RiderOf(3), 6);
        EXPECT_EQ(horse(2).secondJockey(), 5);
        EXPECT_EQ(horse(3).secondJockey(), 5);
        for (int32_t k = 0; k < race().fieldSize; ++k) {
            EXPECT_EQ(horse(race().field[k].horse).regularJockey(), race().field[k].jockey);
        }
    }
}

TEST_F(FieldBuildingTest, ThePlayerBookedTwiceChoosesAndBecomesSecondJockey) {
    for (int32_t answer : {0, 1}) {
        SCOPED_TRACE(answer);
        ui = ScriptedRaceDayUi{};
        ui.answer = answer;
        AddHorse(1, kPlayerJockey, 7);
        AddHorse(2, kPlayerJockey, 8);
        AddHorse(3, 9, 10);
        AddHorse(4, 11, 12);
        AddHorse(5, 13, 14);
        ASSERT_EQ(Build(), 0);
        ASSERT_EQ(ui.choices.size(), 1u);
        EXPECT_EQ(ui.choices[0].firstHorse, 1);
        EXPECT_EQ(ui.choices[0].secondHorse, 2);
        const int32_t ridden = answer == 0 ? 1 : 2;
        const int32_t released = answer == 0 ? 2 : 1;
        EXPECT_EQ(RiderOf(ridden), kPlayerJockey);
        EXPECT_EQ(RiderOf(released), released == 1 ? 7 : 8);
        EXPECT_EQ(horse(released).secondJockey(), kPlayerJockey);
        ASSERT_NE(race().playerRunner, -1);
        EXPECT_EQ(race().field[race().playerRunner].horse, ridden);
        EXPECT_EQ(ui.announcements, std::vector<std::string>{MountAnnouncementText(*game, ridden)});
    }
}

struct UpgradeCase {
    int32_t prize;
    int32_t playerSkill;
    bool upgraded;
};

// The player (skill 0 unless set) is the regular jockey; jockey 5 has skill 5.
TEST_F(FieldBuildingTest, BigRacesGoToTheBetterSecondJockey) {
    const UpgradeCase cases[] = {{8000, 0, true}, {7999, 0, false}, {8000, 5, false}, {12000, 4, true}};
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.prize);
        ui = ScriptedRaceDayUi{};
        SetRace(2400, 20, c.prize, 3);
        world().jockeys[0].skill() = c.playerSkill;
        AddHorse(1, kPlayerJockey, 5);
        AddHorse(2, 9, 6);  // the others' second jockeys are weaker
        AddHorse(3, 10, 7);
        AddHorse(4, 11, 8);
        AddHorse(5, 13, 12);
        ASSERT_EQ(Build(), 0);
        EXPECT_EQ(horse(1).regularJockey(), c.upgraded ? 5 : kPlayerJockey);
        EXPECT_EQ(horse(1).secondJockey(), c.upgraded ? kPlayerJockey : 5);
        EXPECT_EQ(race().playerRunner == -1, c.upgraded);
        EXPECT_EQ(ui.announcements.size(), c.upgraded ? 0u : 1u);
    }
}

struct RuleWeightCase {
    int32_t rule;
    int32_t age;
    int32_t wins;
    int32_t classEarnings;
    int32_t weight;
};

TEST_F(FieldBuildingTest, WeightsFollowTheRule) {
    const RuleWeightCase cases[] = {
        {0, 3, 9, 999, 53},  {0, 4, 0, 0, 55},    {0, 5, 0, 0, 57}, {0, 6, 0, 0, 56},   {0, 7, 0, 0, 56},
        {1, 3, 5, 0, 54},    {1, 4, 5, 0, 56},    {1, 5, 5, 0, 59}, {1, 7, 2, 0, 56},   {3, 3, 0, 0, 57},
        {3, 4, 0, 0, 57},    {3, 5, 0, 0, 57},    {3, 6, 0, 0, 56}, {3, 7, 0, 0, 56},   {4, 3, 0, 0, 53},
        {4, 4, 0, 0, 55},    {4, 5, 0, 0, 57},    {4, 7, 0, 0, 56}, {5, 3, 0, 450, 55}, {5, 4, 0, 1200, 56},
        {5, 5, 0, 4500, 56}, {5, 6, 0, 1999, 54},
    };
    for (const RuleWeightCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rule " << c.rule << " age " << c.age);
        SetRace(1600, 10, 1000, c.rule);
        SetField({1});
        horse(1).age() = c.age;
        horse(1).wins() = c.wins;
        horse(1).classEarnings() = c.classEarnings;
        AssignWeights(*game);
        EXPECT_EQ(race().runners[0].weight, c.weight);
    }
}

// Marks in hundredths of a kilogram: (totalPrize / 250 + 5) * 100, plus each of the three
// newest past races' purse / (newest place + 2) / 20; the field is then centred on 55.
TEST_F(FieldBuildingTest, HandicapCentresTheFieldOn55) {
    SetRace(2000, 3, 1500, 2);
    world().calendar[5][0].prize() = 3000;
    world().calendar[5][1].prize() = 1800;
    world().calendar[5][2].prize() = 600;
    world().calendar[5][3].prize() = 9999;
    SetField({1, 2, 3});
    auto give = [&](int32_t slot, std::initializer_list<int32_t> raceSlots, int32_t newestPlace) {
        RaceHistory& history = world().histories[slot];
        int32_t e = 0;
        for (int32_t raceSlot : raceSlots) {
            history.raceId[e] = MakeRaceId(5, raceSlot);
            history.place[e] = e == 0 ? newestPlace : 1;
            history.jockey[e] = 1;
            ++e;
        }
    };
    horse(1).totalPrize() = 1000;
    give(1, {0, 1, 2, 3}, 4);  // 900 + 25 + 15 + 5 = 945: the fourth race counts nothing
    horse(2).sex() = 1;        // 500, and no mares' allowance in a handicap
    horse(3).totalPrize() = 2600;
    give(3, {0, 1}, 1);  // 1500 + 50 + 30 = 1580
    AssignWeights(*game);
    // Marks 9, 5 and 15: adjustment 55 - 29 / 3 = 46.
    EXPECT_EQ(race().runners[0].weight, 55);
    EXPECT_EQ(race().runners[1].weight, 51);
    EXPECT_EQ(race().runners[2].weight, 61);
}

struct AllowanceCase {
    int32_t sex;
    int32_t condition;
    bool player;
    int32_t gameLevel;
    int32_t raceClass;
    int32_t careerWins;
    int32_t careerRides;
    int32_t weight;  // from 55 for a four-year-old at weight for age
};

TEST_F(FieldBuildingTest, MaresAndTheYoungPlayerCarryLess) {
    const AllowanceCase cases[] = {
        {1, 204, false, 3, 10, 0, 0, 53},                                     // mare, open race: 2 kg
        {1, 104, false, 3, 10, 0, 0, 53},  {1, 213, false, 3, 10, 0, 0, 54},  // age digit 3: 1 kg
        {2, 204, false, 3, 10, 0, 0, 55},                                     // geldings carry full weight
        {0, 204, true, 3, 3, 5, 100, 53},                                     // apprentice: 2 kg up to 5 wins
        {0, 204, true, 3, 3, 6, 100, 54},                                     // then 1 kg up to 10 wins
        {0, 204, true, 3, 3, 10, 100, 54}, {0, 204, true, 3, 3, 11, 100, 55},
        {0, 204, true, 3, 3, 0, 101, 55},                                    // more than 100 rides: none
        {0, 204, true, 3, -1, 0, 0, 53},                                     // debut and maiden races count
        {0, 204, true, 3, -2, 0, 0, 53},   {0, 204, true, 3, 10, 0, 0, 55},  // no claim from class 10
        {0, 204, true, 2, 3, 0, 0, 55},                                      // nor below the hardest level
        {0, 204, true, 1, 3, 0, 0, 55},    {0, 204, false, 3, 3, 0, 0, 55},  // another jockey claims nothing
        {1, 213, true, 3, 3, 0, 0, 52},                                      // both allowances
    };
    for (const AllowanceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sex " << c.sex << " condition " << c.condition << " player " << c.player
                                          << " level " << c.gameLevel << " class " << c.raceClass << " wins "
                                          << c.careerWins << " rides " << c.careerRides);
        SetRace(1600, c.raceClass, 1000, 0, 0, c.condition);
        SetField({1});
        horse(1).sex() = c.sex;
        race().field[0].jockey = c.player ? kPlayerJockey : 3;
        world().gameLevel = c.gameLevel;
        world().jockeys[kPlayerJockey].careerWins() = c.careerWins;
        world().jockeys[kPlayerJockey].careerRides() = c.careerRides;
        AssignWeights(*game);
        EXPECT_EQ(race().runners[0].weight, c.weight);
    }
}

struct RatingCase {
    int32_t distance;
    int32_t surface;
    int32_t rating;  // distanceRating of the band + 2, less the dirt penalty of 15
};

TEST_F(FieldBuildingTest, RatingsComeFromTheDistanceBandAndSurface) {
    const RatingCase cases[] = {{1000, 0, 1502}, {1200, 0, 1502}, {1400, 0, 1602}, {2400, 0, 1602},
                                {2500, 0, 1702}, {3600, 0, 1702}, {1200, 1, 1487}, {2000, 1, 1587}};
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.distance);
        SetRace(c.distance, 10, 1000, 0, c.surface);
        AddHorses({1, 2, 3, 4, 5});
        for (int32_t slot = 1; slot <= 5; ++slot) {
            horse(slot).distanceRating(0) = 1500;
            horse(slot).distanceRating(1) = 1600;
            horse(slot).distanceRating(2) = 1700;
            horse(slot).formAndDirt() = 15;
        }
        ASSERT_EQ(Build(), 0);
        for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(race().raceRating[k], c.rating);
    }
}

TEST_F(FieldBuildingTest, FormTakesUpToTheSpreadOffTheRating) {
    AddHorses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    std::set<int32_t> seen;
    for (int64_t seconds = 1; seconds <= 20; ++seconds) {
        AddHorses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        for (int32_t slot = 1; slot <= 12; ++slot) horse(slot).formAndDirt() = 715;  // spread 7
        game->timeSource = [seconds] { return seconds; };
        ASSERT_EQ(Build(), 0);
        for (int32_t k = 0; k < race().fieldSize; ++k) seen.insert(race().raceRating[k]);
    }
    // 1595 needs the one draw of 32767; the rest of the range shows.
    EXPECT_GE(*seen.begin(), 1595);
    EXPECT_EQ(*seen.rbegin(), 1602);
    EXPECT_EQ(seen.count(1596), 1u);
}

TEST_F(FieldBuildingTest, RunnersLineUpAtTheStart) {
    SetRace(3600, 10, 1000, 0);
    AddHorses({1, 2, 3, 4, 5, 6, 7});
    race().segmentCode = '7';
    race().finishedCount = 7;
    race().raceTick = 900;
    race().figuresTick = 899;
    for (int32_t k = 0; k < kMaxRunners; ++k) {
        race().runners[k].reserve = 5;
        race().runners[k].surge = -3;
        race().whipCount[k] = 4;
        race().whipBoost[k] = 2;
        race().finishTick[k] = 99;
        race().finishOrder[k] = 11;
    }
    ASSERT_EQ(Build(), 0);
    EXPECT_EQ(race().startPosition, 120000);
    EXPECT_STREQ(race().courseLayout.data(), "000000C8543210BA98543210");
    EXPECT_EQ(race().segmentCode, '7');  // kept until the first step looks again
    EXPECT_EQ(race().finishedCount, 0);
    EXPECT_EQ(race().raceTick, 0);
    EXPECT_EQ(race().figuresTick, -1);
    EXPECT_EQ(race().playerRunner, -1);
    for (int32_t k = 0; k < race().fieldSize; ++k) {
        SCOPED_TRACE(k);
        const RunnerState& runner = race().runners[k];
        EXPECT_EQ(runner.position, 120000);
        EXPECT_FALSE(runner.finished);
        EXPECT_EQ(runner.lane, k + 1);
        EXPECT_EQ(runner.reserve, 0);
        EXPECT_EQ(runner.surge, 0);
        EXPECT_GE(runner.gaitPhase, 0);
        EXPECT_LT(runner.gaitPhase, 12);
        EXPECT_EQ(runner.weight, 55);
        EXPECT_EQ(race().whipCount[k], 0);
        EXPECT_EQ(race().whipBoost[k], 0);
        EXPECT_EQ(race().finishTick[k], 0);
        EXPECT_EQ(race().finishOrder[k], 0);
    }
    EXPECT_EQ(race().finishTick[7], 99);  // beyond the field nothing is touched
}

// The runners' figures are kept from step to step; a new field must not run on the last
// field's, even when its first step comes at the tick that would follow the last one's.
TEST_F(FieldBuildingTest, ANewFieldRunsOnItsOwnFiguresWhateverTheTick) {
    AddHorses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ASSERT_EQ(Build(), 0);
    race().raceTick = 7;
    StepRace(*game);
    ASSERT_EQ(race().figures[0].pace[0], 50);

    AddHorses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (int32_t slot = 1; slot <= 12; ++slot) horse(slot).paceEarly() = 90;
    ASSERT_EQ(Build(), 0);
    race().raceTick = 8;
    StepRace(*game);
    for (int32_t k = 0; k < race().fieldSize; ++k) EXPECT_EQ(race().figures[k].pace[0], 90) << k;
}

// The same clock gives the same field, gates and ratings: the generator is reseeded
// from the time at every race day.
TEST_F(FieldBuildingTest, TheClockReseedsTheDraw) {
    auto build = [&] {
        AddHorses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        for (int32_t slot = 1; slot <= 12; ++slot) horse(slot).formAndDirt() = 500;
        game->random.Seed(static_cast<uint32_t>(game->random.Next()) * 7919u);
        EXPECT_EQ(Build(), 0);
        return std::vector<int32_t>(race().raceRating.begin(), race().raceRating.end());
    };
    std::vector<int32_t> first = build();
    std::array<FieldEntry, kMaxRunners> gates = race().field;
    EXPECT_EQ(build(), first);
    for (int32_t k = 0; k < 12; ++k) EXPECT_EQ(race().field[k].horse, gates[k].horse);
}

}  // namespace
}  // namespace brn::testing
