#include <gtest/gtest.h>

#include "fixtures/small_world.h"
#include "season/planning.h"
#include "season/planning_rules.h"

namespace brn {
namespace {

using fixtures::MakeSmallGame;
using fixtures::PutHorse;
using fixtures::PutRace;
using fixtures::RaceSpec;

constexpr int32_t kHorse = 7;
constexpr int32_t kJune1 = 20;  // week slot of June week 1, where the fixture's clock stands

struct Plan {
    int32_t week;
    int32_t race;
    bool operator==(const Plan&) const = default;
};

Plan PlanOf(const Game& game, int32_t horse = kHorse) {
    const HorseRecord& record = game.world.horses[horse];
    return {record.plannedWeek(), record.plannedRace()};
}

void SetClock(World& world, int32_t month, int32_t week) {
    world.clock.month = month;
    world.clock.week = week;
}

TEST(Planning, HorseWithoutAgeGetsNoPlanAndDrawsNothing) {
    for (int32_t age : {0, -1}) {
        auto game = MakeSmallGame();
        PutRace(game->world, kJune1, 0, {});
        HorseRecord& horse = PutHorse(game->world, kHorse, age);
        horse.plannedWeek() = 30;
        horse.plannedRace() = 4;
        uint32_t before = game->random.State();
        PlanNextRace(*game, kHorse, 0, 1, 12);
        EXPECT_EQ(PlanOf(*game), (Plan{-1, -1})) << "age " << age;
        EXPECT_EQ(game->random.State(), before);
    }
}

// Who may enter a race of each class: a table of horses by record, age and month.
struct ClassCase {
    int32_t raceClass;
    int32_t age;
    int32_t month;
    int32_t starts;
    int32_t wins;
    int32_t classEarnings;
    bool entered;
};

class ClassEligibility : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassEligibility, DecidesEntry) {
    const ClassCase& c = GetParam();
    auto game = MakeSmallGame();
    SetClock(game->world, c.month, 1);
    int32_t week = WeekSlot(game->world);
    const RaceDefinition& race = PutRace(game->world, week, 3, {.condition = 203, .raceClass = c.raceClass});
    HorseRecord& horse = PutHorse(game->world, kHorse, c.age);
    horse.starts() = c.starts;
    horse.wins() = c.wins;
    horse.classEarnings() = c.classEarnings;
    EXPECT_EQ(MayEnter(horse, race, MakeSearchWeek(game->world, kHorse, week)), c.entered);
}

INSTANTIATE_TEST_SUITE_P(
    ByClass, ClassEligibility,
    ::testing::Values(
        // Debut and maiden races, and class 0 for horses that ran without winning.
        ClassCase{-1, 3, 6, 0, 0, 0, true}, ClassCase{-2, 3, 6, 0, 0, 0, true}, ClassCase{0, 3, 6, 0, 0, 0, false},
        ClassCase{-1, 3, 6, 1, 0, 0, false}, ClassCase{-2, 3, 6, 1, 0, 0, true}, ClassCase{0, 3, 6, 1, 0, 0, true},
        ClassCase{-2, 3, 6, 1, 1, 5, false}, ClassCase{0, 3, 6, 2, 1, 5, false},
        // A winner with earnings 100 at four: classes 3, 10 and 15 but not 1 or 2, any month.
        ClassCase{1, 4, 6, 5, 2, 100, false}, ClassCase{2, 4, 6, 5, 2, 100, false}, ClassCase{3, 4, 6, 5, 2, 100, true},
        ClassCase{10, 4, 6, 5, 2, 100, true}, ClassCase{15, 4, 6, 5, 2, 100, true},
        ClassCase{20, 4, 6, 5, 2, 100, false}, ClassCase{1, 4, 12, 5, 2, 100, false},
        ClassCase{15, 4, 12, 5, 2, 100, true},
        // At five from July the standing is halved to 50: classes 1, 2, 3 and 10.
        ClassCase{1, 5, 7, 5, 2, 100, true}, ClassCase{2, 5, 7, 5, 2, 100, true}, ClassCase{3, 5, 7, 5, 2, 100, true},
        ClassCase{10, 5, 7, 5, 2, 100, true}, ClassCase{15, 5, 7, 5, 2, 100, false},
        // At five before July it still counts whole: 3, 10 and 15.
        ClassCase{2, 5, 6, 5, 2, 100, false}, ClassCase{3, 5, 6, 5, 2, 100, true}, ClassCase{15, 5, 6, 5, 2, 100, true},
        // At six it is halved all year.
        ClassCase{15, 6, 1, 5, 2, 160, true}, ClassCase{20, 6, 1, 5, 2, 299, false},
        ClassCase{20, 6, 1, 5, 2, 300, true},
        // The open classes ask for earnings only, at their thresholds.
        ClassCase{10, 3, 6, 1, 0, 39, false}, ClassCase{10, 3, 6, 1, 0, 40, true}, ClassCase{15, 3, 6, 1, 1, 79, false},
        ClassCase{15, 3, 6, 1, 1, 80, true}, ClassCase{20, 3, 6, 1, 1, 149, false},
        ClassCase{20, 3, 6, 1, 1, 150, true}, ClassCase{30, 3, 6, 1, 1, 299, false},
        ClassCase{30, 3, 6, 1, 1, 300, true}, ClassCase{1, 3, 6, 1, 1, 50, true}, ClassCase{1, 3, 6, 1, 1, 51, false},
        ClassCase{2, 3, 6, 1, 1, 90, true}, ClassCase{2, 3, 6, 1, 1, 91, false}, ClassCase{3, 3, 6, 1, 1, 150, true},
        ClassCase{3, 3, 6, 1, 1, 151, false},
        // Classes outside the table admit nobody.
        ClassCase{4, 3, 6, 1, 1, 100, false}, ClassCase{-3, 3, 6, 0, 0, 0, false}));

TEST(Planning, ClassStandingHalvesForOlderHorses) {
    auto game = MakeSmallGame();
    PutHorse(game->world, kHorse, 4).classEarnings() = 101;
    EXPECT_EQ(classStanding(game->world, kHorse, 0, 12), 101);
    EXPECT_EQ(classStanding(game->world, kHorse, 1, 6), 101);  // five next year, before July
    EXPECT_EQ(classStanding(game->world, kHorse, 1, 7), 50);   // five next year, from July
    EXPECT_EQ(classStanding(game->world, kHorse, 2, 1), 50);   // six
}

// Age, sex and entry-category rules of the race conditions.
struct ConditionCase {
    int32_t condition;
    int32_t entryCategory;
    int32_t age;
    int32_t sex;
    int32_t origin;
    bool entered;
};

class ConditionEligibility : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionEligibility, DecidesEntry) {
    const ConditionCase& c = GetParam();
    auto game = MakeSmallGame();
    const RaceDefinition& race =
        PutRace(game->world, kJune1, 0, {.condition = c.condition, .raceClass = 10, .entryCategory = c.entryCategory});
    HorseRecord& horse = PutHorse(game->world, kHorse, c.age, c.sex);
    horse.origin() = c.origin;
    horse.classEarnings() = 100;
    EXPECT_EQ(MayEnter(horse, race, MakeSearchWeek(game->world, kHorse, kJune1)), c.entered);
}

INSTANTIATE_TEST_SUITE_P(
    ByCondition, ConditionEligibility,
    ::testing::Values(ConditionCase{103, 0, 3, 0, 0, true}, ConditionCase{103, 0, 4, 0, 0, false},
                      ConditionCase{203, 0, 7, 0, 0, true}, ConditionCase{204, 0, 3, 0, 0, false},
                      ConditionCase{204, 0, 4, 0, 0, true}, ConditionCase{303, 0, 4, 0, 0, false},
                      ConditionCase{0, 0, 3, 0, 0, false},
                      // Fillies-and-mares races.
                      ConditionCase{113, 0, 3, 1, 0, true}, ConditionCase{113, 0, 3, 0, 0, false},
                      ConditionCase{213, 0, 5, 2, 0, false}, ConditionCase{223, 0, 5, 1, 0, false},
                      // Designated races close to foreign-bred horses and geldings; mixed races are open.
                      ConditionCase{203, 1, 4, 0, 2, false}, ConditionCase{203, 1, 4, 0, 12, false},
                      ConditionCase{203, 1, 4, 2, 0, false}, ConditionCase{203, 1, 4, 0, 10, true},
                      ConditionCase{203, 1, 4, 1, 1, true}, ConditionCase{203, 0, 4, 2, 2, true}));

// Weight rules that pass a too-successful horse over.
struct WeightCase {
    int32_t weightRule;
    int32_t age;
    int32_t wins;
    int32_t classEarnings;
    int32_t totalPrize;
    bool entered;
};

class WeightRuleExclusion : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightRuleExclusion, DecidesEntry) {
    const WeightCase& c = GetParam();
    auto game = MakeSmallGame();
    SetClock(game->world, 3, 1);  // before July: the standing is never halved here
    int32_t week = WeekSlot(game->world);
    // Class 10 admits any horse with earnings of 40; class -2 serves the maiden cases.
    int32_t raceClass = c.classEarnings >= 40 ? 10 : -2;
    const RaceDefinition& race =
        PutRace(game->world, week, 0, {.condition = 203, .raceClass = raceClass, .weightRule = c.weightRule});
    HorseRecord& horse = PutHorse(game->world, kHorse, c.age);
    horse.wins() = c.wins;
    horse.classEarnings() = c.classEarnings;
    horse.totalPrize() = c.totalPrize;
    EXPECT_EQ(MayEnter(horse, race, MakeSearchWeek(game->world, kHorse, week)), c.entered);
}

INSTANTIATE_TEST_SUITE_P(ByWeightRule, WeightRuleExclusion,
                         ::testing::Values(
                             // Rule 1: more than 6 wins at 3 and 4, more than 5 at 5 and 6, more than 4 at 7.
                             WeightCase{1, 3, 6, 100, 0, true}, WeightCase{1, 3, 7, 100, 0, false},
                             WeightCase{1, 4, 7, 100, 0, false}, WeightCase{1, 5, 5, 100, 0, true},
                             WeightCase{1, 5, 6, 100, 0, false}, WeightCase{1, 6, 6, 100, 0, false},
                             WeightCase{1, 7, 4, 100, 0, true}, WeightCase{1, 7, 5, 100, 0, false},
                             // Rule 5: earnings of 10 at three, 4 at four, 1 at five and older.
                             WeightCase{5, 3, 0, 9, 0, true}, WeightCase{5, 3, 0, 10, 0, false},
                             WeightCase{5, 4, 0, 3, 0, true}, WeightCase{5, 4, 0, 4, 0, false},
                             WeightCase{5, 5, 0, 0, 0, true}, WeightCase{5, 5, 0, 1, 0, false},
                             WeightCase{5, 3, 2, 100, 0, false},
                             // Rule 2: a career total of 1500 or more.
                             WeightCase{2, 4, 3, 100, 1499, true}, WeightCase{2, 4, 3, 100, 1500, false},
                             // The other rules keep nobody out.
                             WeightCase{0, 7, 20, 100, 9000, true}, WeightCase{3, 7, 20, 100, 9000, true},
                             WeightCase{4, 7, 20, 100, 9000, true}));

TEST(Planning, WeightRuleExclusionsAreNotCounted) {
    auto game = MakeSmallGame();
    HorseRecord& horse = PutHorse(game->world, kHorse, 4);
    horse.wins() = 9;
    horse.classEarnings() = 100;
    for (int32_t week = kJune1; week < kJune1 + 3; ++week)
        PutRace(game->world, week, 0, {.condition = 204, .raceClass = 10, .weightRule = 1});
    PutRace(game->world, kJune1 + 3, 5, {.condition = 204, .raceClass = 10});
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{kJune1 + 3, 5}));
}

// Scores worked by hand from the nine terms.
TEST(Planning, ScoreOfAFillyInAFilliesRaceForHerAge) {
    auto game = MakeSmallGame();  // June week 1: now is week slot 20
    HorseRecord& horse = PutHorse(game->world, kHorse, 3, 1);
    horse.distanceType() = 1;
    horse.wins() = 1;
    horse.classEarnings() = 40;
    RaceDefinition& race =
        PutRace(game->world, 22, 0, {.distance = 1600, .condition = 113, .raceClass = 2, .prize = 1700});
    SearchWeek week = MakeSearchWeek(game->world, kHorse, 22);
    ASSERT_TRUE(MayEnter(horse, race, week));
    // prizeLevel 1700/85+100 = 120; formIndex (12-3)*150/12 = 112; |112-120|*30 = 240;
    // one week after the next: -14; distance |1600-2000|/(21-2) + 1300 = 1321; +3000;
    // class 2 with standing 40: -300; fillies' race: +650; her exact age: +450.
    EXPECT_EQ(CandidateScore(game->world, horse, race, week, 3, 12), 2705);
}

TEST(Planning, ScoreOfAFourYearOldAgainstOlderHorsesEarlyInTheYear) {
    auto game = MakeSmallGame();
    HorseRecord& horse = PutHorse(game->world, kHorse, 4);
    horse.distanceType() = 3;
    horse.classEarnings() = 100;
    RaceDefinition& race =
        PutRace(game->world, kJune1, 0, {.distance = 2400, .condition = 204, .raceClass = 10, .prize = 850});
    SearchWeek week = MakeSearchWeek(game->world, kHorse, kJune1);
    ASSERT_TRUE(MayEnter(horse, race, week));
    // formIndex (7-8)*150/7 = -21 (toward zero); prizeLevel 110; |-21-110|*30 = 3930;
    // this very week: +14; distance 100/(21-1) + 1300 = 1305; +3000; June: -(11-6)*250.
    EXPECT_EQ(CandidateScore(game->world, horse, race, week, 8, 7), 4389);
}

TEST(Planning, FourYearOldHoldsBackOnlyFromHigherClassesBeforeNovember) {
    auto game = MakeSmallGame();
    HorseRecord& horse = PutHorse(game->world, kHorse, 4);
    horse.classEarnings() = 100;
    horse.wins() = 1;
    horse.starts() = 3;
    const RaceDefinition& high = PutRace(game->world, 44, 0, {.condition = 204, .raceClass = 15});
    const RaceDefinition& low = PutRace(game->world, 44, 1, {.condition = 204, .raceClass = 3});
    SetClock(game->world, 10, 1);
    SearchWeek october = MakeSearchWeek(game->world, kHorse, 44);
    int32_t highInOctober = CandidateScore(game->world, horse, high, october, 1, 12);
    int32_t lowInOctober = CandidateScore(game->world, horse, low, october, 1, 12);
    SetClock(game->world, 11, 1);
    SearchWeek november = MakeSearchWeek(game->world, kHorse, 44);
    int32_t highInNovember = CandidateScore(game->world, horse, high, november, 1, 12);
    int32_t lowInNovember = CandidateScore(game->world, horse, low, november, 1, 12);
    // The clock moved four weeks (+56 for nearness); only the higher class loses the 250.
    EXPECT_EQ(highInNovember - highInOctober, 56 + 250);
    EXPECT_EQ(lowInNovember - lowInOctober, 56);
}

TEST(Planning, NegativeScoreWinsAsAnUnsignedNumber) {
    auto game = MakeSmallGame();
    SetClock(game->world, 1, 1);  // now = 0, January: a four-year-old's late-season penalty is 2500
    HorseRecord& horse = PutHorse(game->world, kHorse, 4);
    horse.classEarnings() = 100;
    horse.distanceType() = 0;
    RaceDefinition& positive = PutRace(game->world, 0, 0, {.distance = 1200, .condition = 203, .raceClass = 10});
    RaceDefinition& negative =
        PutRace(game->world, 1, 0, {.distance = 3600, .condition = 204, .raceClass = 10, .prize = 1020});
    PutRace(game->world, 2, 0, {.distance = 1200, .condition = 203, .raceClass = 10, .prize = 8000});
    ASSERT_GT(CandidateScore(game->world, horse, positive, MakeSearchWeek(game->world, kHorse, 0), 3, 12), 0);
    ASSERT_LT(CandidateScore(game->world, horse, negative, MakeSearchWeek(game->world, kHorse, 1), 3, 12), 0);
    uint32_t before = game->random.State();
    PlanNextRace(*game, kHorse, 0, 3, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{1, 0}));
    EXPECT_EQ(game->random.State(), before);  // different weeks and scores: no coin tossed
}

TEST(Planning, OnlyTheFirstThreeCandidatesAreScored) {
    for (int32_t earlier : {2, 3}) {
        auto game = MakeSmallGame();
        PutHorse(game->world, kHorse, 3, 1).distanceType() = 0;
        for (int32_t i = 0; i < earlier; ++i)
            PutRace(game->world, kJune1 + i, 0, {.distance = 3600, .condition = 203, .raceClass = -1});
        // The filly's own race further ahead scores far better than the others.
        PutRace(game->world, kJune1 + earlier, 0, {.distance = 1200, .condition = 113, .raceClass = -1});
        PlanNextRace(*game, kHorse, 0, 1, 12);
        Plan expected = earlier == 2 ? Plan{kJune1 + 2, 0} : Plan{kJune1, 0};
        EXPECT_EQ(PlanOf(*game), expected) << earlier << " races before the filly's race";
    }
}

TEST(Planning, SearchStartsAtTheWeekOffset) {
    auto game = MakeSmallGame();
    PutHorse(game->world, kHorse, 3);
    PutRace(game->world, kJune1, 0, {.raceClass = -1});
    PutRace(game->world, kJune1 + 1, 4, {.raceClass = -1});
    PlanNextRace(*game, kHorse, 1, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{kJune1 + 1, 4}));
}

// Equal scores toss a coin, and the same-week, same-class coin comes first.
TEST(Planning, EqualCandidatesTossCoinsOnlyWhenTheirConditionsHold) {
    for (bool sameClass : {true, false}) {
        for (uint32_t seed = 1; seed <= 24; ++seed) {
            auto game = MakeSmallGame(seed);
            HorseRecord& horse = PutHorse(game->world, kHorse, 4);
            horse.classEarnings() = 100;
            horse.wins() = 1;
            horse.starts() = 4;
            // Races for four-year-olds only: next year's weeks offer the horse nothing.
            PutRace(game->world, kJune1, 0, {.condition = 104, .raceClass = 10});
            PutRace(game->world, kJune1, 1, {.condition = 104, .raceClass = sameClass ? 10 : 15});
            GameRandom coins = game->random;
            PlanNextRace(*game, kHorse, 0, 1, 12);

            bool taken = false;
            if (sameClass) taken = coins.Next() > 16384;
            if (!taken) taken = coins.Next() > 16384;
            EXPECT_EQ(PlanOf(*game), (Plan{kJune1, taken ? 1 : 0})) << "seed " << seed;
            EXPECT_EQ(game->random.State(), coins.State()) << "seed " << seed;
        }
    }
}

TEST(Planning, FirstCandidateTossesNoCoinForAnOldPlan) {
    auto game = MakeSmallGame();
    HorseRecord& horse = PutHorse(game->world, kHorse, 3);
    horse.plannedWeek() = kJune1;
    horse.plannedRace() = 0;
    PutRace(game->world, kJune1, 0, {.condition = 103, .raceClass = -1});
    uint32_t before = game->random.State();
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{kJune1, 0}));
    EXPECT_EQ(game->random.State(), before);
}

TEST(Planning, NextYearRaceIsJudgedWithTheHorseAYearOlder) {
    auto game = MakeSmallGame();
    SetClock(game->world, 12, 4);  // now = 47: only next year's weeks remain
    HorseRecord& horse = PutHorse(game->world, kHorse, 4);
    horse.wins() = 1;
    horse.classEarnings() = 100;
    // A race for five-year-olds in January: the horse is five then, and before July its
    // standing of 100 still counts whole, enough for class 15.
    PutRace(game->world, 2, 6, {.condition = 205, .raceClass = 15});
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{2, 6}));

    // At five now, six next year: halved all year, so class 15 is closed then.
    horse.age() = 5;
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{-1, -1}));
}

TEST(Planning, ThisYearsWeekBehindTheClockIsFoundOnlyNextYear) {
    auto game = MakeSmallGame();
    SetClock(game->world, 12, 1);
    PutHorse(game->world, kHorse, 3);
    PutRace(game->world, 2, 0, {.condition = 103, .raceClass = -1});
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{-1, -1}));  // next year the horse is four
    game->world.calendar[2][0].condition() = 104;
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{2, 0}));
}

TEST(Planning, NoQualifyingRaceClearsTheOldPlan) {
    auto game = MakeSmallGame();
    HorseRecord& horse = PutHorse(game->world, kHorse, 3);
    horse.plannedWeek() = 30;
    horse.plannedRace() = 2;
    PutRace(game->world, 30, 2, {.condition = 105, .raceClass = -1});
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{-1, -1}));
}

TEST(Planning, RichPurseDoesNotStopThePlanning) {
    auto game = MakeSmallGame();
    HorseRecord& horse = PutHorse(game->world, kHorse, 4);
    horse.classEarnings() = 400;
    PutRace(game->world, kJune1, 0, {.distance = 2400, .condition = 204, .raceClass = 30, .prize = 17850});
    PlanNextRace(*game, kHorse, 0, 1, 12);
    EXPECT_EQ(PlanOf(*game), (Plan{kJune1, 0}));
}

}  // namespace
}  // namespace brn
