#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "race_fixture.h"
#include "raceday/course_layout.h"
#include "raceday/riding_keys.h"
#include "raceday/simulation.h"

namespace brn::testing {
namespace {

// Runners whose stride has no random part: every jockey has skill 0 and every horse a
// pace of -3, so r * (A + S / 6 + 3) is 0 and, at 54 kg, the stride is raceRating / 10.
class SimulationTest : public RaceFixture {
  protected:
    SimulationTest() {
        for (int32_t j = 0; j < world().jockeyCount; ++j) world().jockeys[j].skill() = 0;
    }

    void Field(int32_t runners, int32_t distance = 1600) {
        SetRace(distance, 10, 1000, 0);
        SetField({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        race().fieldSize = runners;
        std::memcpy(race().courseLayout.data(), CourseLayoutFor(distance), race().courseLayout.size());
        for (int32_t k = 0; k < kMaxRunners; ++k) {
            HorseRecord& h = horse(race().field[k].horse);
            h.paceEarly() = -3;
            h.paceMiddle() = -3;
            h.paceLate() = -3;
            race().runners[k].weight = 54;
        }
    }

    void Put(int32_t k, int32_t position, int32_t lane, int32_t stride = 160) {
        race().runners[k].position = position;
        race().runners[k].lane = lane;
        race().raceRating[k] = stride * 10;
    }

    HorseRecord& horseOf(int32_t k) { return horse(race().field[k].horse); }
    RunnerState& runner(int32_t k) { return race().runners[k]; }

    // The generator's state after n draws from the given seed.
    static uint32_t StateAfter(uint32_t seed, int draws) {
        GameRandom reference;
        reference.Seed(seed);
        for (int d = 0; d < draws; ++d) reference.Next();
        return reference.State();
    }
};

// Seed 160517 draws 32699 first.
constexpr uint32_t kSeed = 160517;

struct StrideCase {
    int32_t distance;
    int32_t offset;  // from the start
    int32_t skill;
    int32_t rating;
    int32_t weight;
    int32_t stride;
};

// (((r * (A + S / 6 + 3)) / 10000) * 1200 / distance + R + 54 - W) / 10 with r = 32699 and
// A = 100, 200 or 400 for the first, second and last third of the race.
TEST_F(SimulationTest, StrideFromTheDrawAbilityOfTheThirdSkillRatingAndWeight) {
    const StrideCase cases[] = {
        {1600, 0, 12, 1600, 55, 185},      {1600, 53333, 12, 1600, 55, 185},  {1600, 53334, 12, 1600, 55, 210},
        {1600, 106666, 12, 1600, 55, 210}, {1600, 106667, 12, 1600, 55, 259}, {1600, 159999, 12, 1600, 55, 259},
        {3600, 0, 12, 1600, 55, 171},      {1000, 0, 12, 1600, 55, 201},      {1600, 0, 30, 1600, 55, 186},
        {1600, 0, 12, 1750, 57, 200},
    };
    for (const StrideCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " m, offset " << c.offset);
        Field(1, c.distance);
        race().playerRunner = 0;
        horseOf(0).paceEarly() = 100;
        horseOf(0).paceMiddle() = 200;
        horseOf(0).paceLate() = 400;
        world().jockeys[race().field[0].jockey].skill() = c.skill;
        Put(0, race().startPosition + c.offset, 1);
        race().raceRating[0] = c.rating;
        runner(0).weight = c.weight;
        game->random.Seed(kSeed);
        StepRace(*game);
        EXPECT_EQ(race().stepDistance[0], c.stride);
        EXPECT_EQ(runner(0).position, race().startPosition + c.offset + c.stride);
        EXPECT_EQ(game->random.State(), StateAfter(kSeed, 1));  // the player's runner draws once
    }
}

// With r = 32699 and A + S / 6 + 3 = 11 the share is 35, and 35 * 1200 is exactly 42 times
// 1,000: (42 + 1609 + 54 - 55) / 10 = 165, where a quotient one too small would give 164.
TEST_F(SimulationTest, TheRaceDistanceDividesExactlyAtItsMultiples) {
    Field(1, 1000);
    race().playerRunner = 0;
    horseOf(0).paceEarly() = 6;
    world().jockeys[race().field[0].jockey].skill() = 12;
    Put(0, race().startPosition, 1);
    race().raceRating[0] = 1609;
    runner(0).weight = 55;
    game->random.Seed(kSeed);
    StepRace(*game);
    EXPECT_EQ(race().stepDistance[0], 165);
}

struct WhipCase {
    int32_t whipCount;
    int32_t position;
    bool player;
    int32_t whipCountAfter;
    int32_t stride;  // 160 plus what is left of the whip, less over-whipping past 3
    int draws;
};

// A computer jockey whips once past threshold + r / 14 (r / 14 is at most 2340); the whip
// gives whipResponse 10, less the step's decay of 1.
TEST_F(SimulationTest, ComputerWhipsPastTheThresholdOfItsCount) {
    const WhipCase cases[] = {
        {0, 440000, false, 0, 160, 2}, {0, 442341, false, 1, 169, 2}, {1, 450000, false, 1, 160, 2},
        {1, 452341, false, 2, 169, 2}, {2, 462341, false, 3, 169, 2}, {3, 467341, false, 4, 168, 2},
        {4, 470000, false, 4, 159, 2}, {4, 472341, false, 5, 167, 2}, {5, 477341, false, 6, 166, 2},
        {6, 477500, false, 6, 157, 2}, {6, 479841, false, 7, 165, 2}, {7, 479841, false, 7, 156, 1},
        {0, 479841, true, 0, 160, 1},
    };
    for (const WhipCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.whipCount << " at " << c.position);
        Field(1);
        race().playerRunner = c.player ? 0 : -1;
        Put(0, c.position, 1);
        race().whipCount[0] = c.whipCount;
        game->random.Seed(kSeed);
        StepRace(*game);
        EXPECT_EQ(race().whipCount[0], c.whipCountAfter);
        EXPECT_EQ(race().stepDistance[0], c.stride);
        EXPECT_EQ(game->random.State(), StateAfter(kSeed, c.draws));
    }
}

struct BendCase {
    int32_t position;
    int32_t lane;
    bool player;
    int32_t style;
    int32_t surge;  // before the step
    int32_t stride;
    int32_t strideAfter;
    int32_t surgeAfter;
    int32_t reserveAfter;
    char segment;
};

// 400000 lies in a bend ("3") of the 1,600 m course, 340000 on a straight ("8").
TEST_F(SimulationTest, BendsCostEveryLaneButTheRailAndMoveTheWideRunners) {
    const BendCase cases[] = {
        {400000, 1, false, 0, 0, 160, 160, 0, 0, '3'},
        {400000, 2, false, 0, 0, 160, 159, 0, 0, '3'},
        {400000, 3, false, 3, 0, 160, 159, 0, 0, '3'},
        {400000, 2, false, 0, 0, 20000, 19998, 0, 0, '3'},  // a factor of 9999 / 10000
        {400000, 4, false, 0, 0, 160, 176, 17, -2, '3'},    // front-runners press on
        {400000, 4, false, 1, 0, 160, 176, 17, -2, '3'},
        {400000, 4, false, 2, 0, 160, 142, -17, 2, '3'},  // closers wait
        {400000, 16, false, 3, 0, 160, 142, -17, 2, '3'},
        {400000, 5, false, 0, 3, 160, 161, 2, 0, '3'},    // still surging: no new push
        {400000, 5, false, 0, 1, 160, 176, 17, -2, '3'},  // the surge ran out this step
        {400000, 6, true, 0, 0, 160, 159, 0, 0, '3'},     // the player decides alone
        {340000, 6, false, 0, 0, 160, 160, 0, 0, '8'},
        {480000, 6, false, 0, 0, 160, 160, 0, 0, '\0'},  // past the line: straight
    };
    for (const BendCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "lane " << c.lane << " style " << c.style << " surge " << c.surge << " at " << c.position);
        Field(1);
        horseOf(0).whipResponse() = 0;
        race().playerRunner = c.player ? 0 : -1;
        Put(0, c.position, c.lane, c.stride);
        horseOf(0).runningStyle() = c.style;
        runner(0).surge = c.surge;
        StepRace(*game);
        EXPECT_EQ(race().stepDistance[0], c.strideAfter);
        EXPECT_EQ(runner(0).surge, c.surgeAfter);
        EXPECT_EQ(runner(0).reserve, c.reserveAfter);
        EXPECT_EQ(race().segmentCode, c.segment);
    }
}

TEST_F(SimulationTest, TheSegmentCodeIsThatOfTheLastRunner) {
    Field(3);
    Put(0, 340000, 1);
    Put(1, 400000, 2);
    Put(2, 430000, 3);  // "2"
    StepRace(*game);
    EXPECT_EQ(race().segmentCode, '2');
}

struct FiguresCase {
    int32_t firstTick;   // the tick of the step before the rating changes
    int32_t secondTick;  // and of the step after it
    int32_t stride;      // of the second step: 160 with the old rating, 200 with the new
};

// A runner's figures (here its rating) are read at a race's first step and kept while the
// steps follow tick by tick; a step out of that sequence reads them again.
TEST_F(SimulationTest, RunnerFiguresAreKeptOnlyWhileTheStepsFollowTickByTick) {
    const FiguresCase cases[] = {
        {1, 2, 160}, {7, 8, 160},  // the same race running on
        {0, 1, 200},               // the first step of a race
        {1, 1, 200}, {3, 5, 200}, {5, 4, 200},
    };
    for (const FiguresCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ticks " << c.firstTick << " then " << c.secondTick);
        Field(1);
        race().playerRunner = 0;
        Put(0, 340000, 1);
        race().raceTick = c.firstTick;
        StepRace(*game);
        ASSERT_EQ(race().stepDistance[0], 160);
        race().raceRating[0] = 2000;
        race().raceTick = c.secondTick;
        StepRace(*game);
        EXPECT_EQ(race().stepDistance[0], c.stride);
    }
}

struct DecayCase {
    int32_t whipBoost;
    int32_t surge;
    int32_t reserve;
    int32_t position;
    int32_t stride;
};

// Whip boost and surge move one unit toward 0 before they count; the reserve counts
// from 468900 on.
TEST_F(SimulationTest, BoostSurgeAndReserveAddToTheStride) {
    const DecayCase cases[] = {
        {5, 0, 0, 340000, 164}, {0, 5, 0, 340000, 164}, {0, -5, 0, 340000, 156}, {3, -2, 0, 340000, 161},
        {0, 0, 7, 468899, 160}, {0, 0, 7, 468900, 167}, {0, 0, -9, 470000, 151},
    };
    for (const DecayCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.whipBoost << " " << c.surge << " " << c.reserve << " at " << c.position);
        Field(1);
        race().playerRunner = 0;
        Put(0, c.position, 1);
        race().whipBoost[0] = c.whipBoost;
        runner(0).surge = c.surge;
        runner(0).reserve = c.reserve;
        StepRace(*game);
        EXPECT_EQ(race().stepDistance[0], c.stride);
    }
}

TEST_F(SimulationTest, OverWhippingCostsOnePerWhipBeyondTheTolerance) {
    for (int32_t whips : {3, 4, 9, 15}) {
        SCOPED_TRACE(whips);
        Field(1);
        race().playerRunner = 0;
        Put(0, 340000, 1);
        race().whipCount[0] = whips;
        StepRace(*game);
        EXPECT_EQ(race().stepDistance[0], 160 - (whips > 3 ? whips - 3 : 0));
    }
}

struct HoldCase {
    const char* what;
    int32_t behind;      // runner 1 or 2; the other is 150 ahead in the same lane
    int32_t player;      // playerRunner
    bool referenceNear;  // runner 0, in lane 9, ends level with the runner behind
    int32_t behindStride;
    int32_t startGap;
    int32_t endGap;
    int32_t reserve;  // of the runner behind
    bool held;
};

// Runner 0 is the reference runner unless the player rides.
TEST_F(SimulationTest, ARunnerClosingUpIsHeldBehindTheOneAhead) {
    const HoldCase cases[] = {
        {"player behind", 1, 1, false, 220, 150, 101, 0, true},
        {"computer, not near", 1, -1, false, 220, 150, 175, 1, true},
        {"computer, near", 1, -1, true, 220, 150, 275, 1, true},
        {"player behind, lower index ahead", 2, 2, false, 220, 150, 101, 0, true},
        {"computer, lower index ahead", 2, -1, false, 220, 150, 175, 1, true},
        {"computer near, lower index ahead", 2, -1, true, 220, 150, 275, 1, true},
        {"ends 1.5 m behind, not near", 1, -1, false, 160, 150, 150, 0, false},
        {"ends 1.5 m behind, near", 1, -1, true, 160, 150, 275, 1, true},
        {"ends 1.5 m behind, near, lower index ahead", 2, -1, true, 160, 150, 275, 1, true},
        {"ends 2 m behind, near", 1, -1, true, 110, 150, 200, 0, false},
        {"slower", 1, -1, false, 100, 150, 210, 0, false},
        {"starting level", 1, -1, false, 400, 99, -141, 0, false},
        {"starting level, lower index ahead", 2, -1, false, 400, 99, -141, 0, false},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        Field(3);
        race().playerRunner = c.player;
        const int32_t ahead = 3 - c.behind;
        const int32_t start = 330000;
        Put(c.behind, start, 4, c.behindStride);
        Put(ahead, start + c.startGap, 4, 160);
        Put(0, c.referenceNear ? start : start + 10000, 9, c.behindStride);
        StepRace(*game);
        EXPECT_EQ(runner(ahead).position, start + c.startGap + 160);
        EXPECT_EQ(runner(ahead).position - runner(c.behind).position, c.endGap);
        EXPECT_EQ(runner(c.behind).reserve, c.reserve);
        EXPECT_EQ(runner(c.behind).blockedBy, c.held ? ahead : kNotBlocked);
        EXPECT_EQ(runner(ahead).blockedBy, kNotBlocked);
    }
}

TEST_F(SimulationTest, RunnersInOtherLanesAreNotHeld) {
    Field(2);
    Put(0, 340000, 3, 220);
    Put(1, 340150, 4, 160);
    StepRace(*game);
    EXPECT_EQ(runner(0).position, 340220);
    EXPECT_EQ(runner(0).blockedBy, kNotBlocked);
}

// Three in a row, the front one slow: runner 0 (the reference, so near) is held twice,
// the second time behind runner 1's lowered stride, and ends behind where it started.
TEST_F(SimulationTest, HoldsRepeatUntilNothingChanges) {
    Field(3);
    Put(0, 340000, 2, 220);
    Put(1, 340150, 2, 220);
    Put(2, 340300, 2, 100);
    StepRace(*game);
    EXPECT_EQ(runner(0).position, 339950);
    EXPECT_EQ(runner(1).position, 340225);
    EXPECT_EQ(runner(2).position, 340400);
    EXPECT_EQ(runner(0).reserve, 2);
    EXPECT_EQ(runner(1).reserve, 1);
    EXPECT_EQ(runner(0).blockedBy, 1);
    EXPECT_EQ(runner(1).blockedBy, 2);
    EXPECT_EQ(runner(2).blockedBy, kNotBlocked);
}

struct LaneCase {
    const char* what;
    int32_t position;  // runner 0 before the step; every runner moves 160
    int32_t lane;
    int32_t otherOffset;  // runner 1, from runner 0
    int32_t otherLane;
    int32_t laneAfter;
};

TEST_F(SimulationTest, ComputerRunnersChangeLanesByTheRules) {
    const LaneCase cases[] = {
        {"early: moves in", 340000, 3, 5000, 9, 2},
        {"early: the rail is the limit", 340000, 1, 5000, 9, 1},
        {"early: inside level within 2 m", 340000, 3, 199, 2, 3},
        {"early: inside level behind", 340000, 3, -199, 2, 3},
        {"early: inside 2 m ahead is free", 340000, 3, 200, 2, 2},
        {"early: a runner ahead in the lane does not matter", 340000, 3, 5000, 3, 2},
        {"late: runner ahead, moves out", 440000, 3, 5000, 3, 4},
        {"late: runner ahead far away", 440000, 3, 30000, 3, 4},
        {"late: no runner ahead, stays", 440000, 3, -5000, 3, 3},
        {"late: alone on the rail, stays", 440000, 1, 5000, 9, 1},
        {"late: lane 16 is the limit", 440000, 16, 5000, 16, 16},
    };
    for (const LaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        Field(2);
        Put(0, c.position, c.lane);
        Put(1, c.position + c.otherOffset, c.otherLane);
        race().playerRunner = 1;  // the other runner keeps its lane
        StepRace(*game);
        EXPECT_EQ(runner(0).lane, c.laneAfter);
        EXPECT_EQ(runner(1).lane, c.otherLane);
    }
}

// Late on with a runner ahead and the outside taken, a runner moves in when the inside
// is free and stays when it is taken too.
TEST_F(SimulationTest, LateWithTheOutsideTakenARunnerMovesIn) {
    for (bool insideTaken : {false, true}) {
        SCOPED_TRACE(insideTaken);
        Field(4);
        race().playerRunner = 1;
        race().whipCount = {7, 7, 7, 7};  // no whips to draw
        Put(0, 450000, 5);
        Put(1, 450100, 6);  // level on the outside
        Put(2, 455000, 5);  // ahead in the lane
        Put(3, 449900, insideTaken ? 4 : 12);
        StepRace(*game);
        EXPECT_EQ(runner(0).lane, insideTaken ? 5 : 4);
    }
}

// Held back early on, with the inside taken, a runner pulls out.
TEST_F(SimulationTest, AHeldRunnerPullsOutEarly) {
    Field(3);
    race().playerRunner = 2;
    Put(0, 340000, 3, 220);
    Put(1, 340150, 3, 160);  // holds runner 0 back
    Put(2, 340000, 2, 160);  // level on the inside at the end of the step
    StepRace(*game);
    EXPECT_EQ(runner(0).blockedBy, 1);
    EXPECT_EQ(runner(0).lane, 4);
}

// Each runner sees the lanes the earlier runners have just taken.
TEST_F(SimulationTest, LaterRunnersSeeEarlierLaneChanges) {
    Field(2);
    Put(0, 340000, 3);
    Put(1, 340000, 4);
    StepRace(*game);
    EXPECT_EQ(runner(0).lane, 2);
    EXPECT_EQ(runner(1).lane, 3);  // runner 0 has already left lane 3 for lane 2
    Field(2);
    Put(0, 340000, 4);
    Put(1, 340000, 3);
    StepRace(*game);
    EXPECT_EQ(runner(0).lane, 4);  // runner 1 was still on its inside when runner 0 looked
    EXPECT_EQ(runner(1).lane, 2);
}

TEST_F(SimulationTest, ThePlayerNeverChangesLaneByItself) {
    Field(1);
    race().playerRunner = 0;
    Put(0, 340000, 7);
    StepRace(*game);
    EXPECT_EQ(runner(0).lane, 7);
}

TEST_F(SimulationTest, CheckFinishRecordsCrossingsInIndexOrder) {
    Field(4);
    race().raceTick = 57;
    Put(0, 479999, 1);
    Put(1, 480003, 2);
    Put(2, 480000, 3);
    Put(3, 470000, 4);
    CheckFinish(*game);
    EXPECT_EQ(race().finishedCount, 2);
    EXPECT_EQ(race().finishOrder[0], 1);
    EXPECT_EQ(race().finishOrder[1], 2);
    EXPECT_EQ(race().finishTick[0], 57);
    EXPECT_EQ(race().finishTick[1], 57);
    EXPECT_EQ(runner(1).finishPosition, 480003);
    EXPECT_FALSE(runner(0).finished);

    race().raceTick = 58;
    runner(0).position = 480100;
    runner(1).position = 480200;  // already home: not counted twice
    CheckFinish(*game);
    EXPECT_EQ(race().finishedCount, 3);
    EXPECT_EQ(race().finishOrder[2], 0);
    EXPECT_EQ(race().finishTick[2], 58);
    EXPECT_EQ(runner(1).finishPosition, 480003);
}

// Alone on the rail at 160 a step (its whips give nothing and cost nothing), 1,000 m
// take 625 steps.
TEST_F(SimulationTest, FastForwardRunsEveryStepAndSettles) {
    Field(1, 1000);
    horseOf(0).whipResponse() = 0;
    horseOf(0).whipTolerance() = 7;
    FastForwardRace(*game);
    EXPECT_EQ(race().raceTick, 625);
    EXPECT_EQ(race().finishedCount, 1);
    EXPECT_EQ(race().finishTick[0], 625);
    EXPECT_EQ(runner(0).finishPosition, 480000);
    EXPECT_EQ(world().lastWeek[0].count(), 1);
    EXPECT_EQ(world().histories[1].place[0], 1);
}

class PlayerTest : public SimulationTest {
  protected:
    void SetUp() override {
        Field(3);
        race().playerRunner = 1;
        Put(0, kStart, 1);
        Put(1, kStart, 5);
        Put(2, kStart, 9);
    }
    static constexpr int32_t kStart = 330000;
    RunnerState& player() { return runner(1); }
};

struct ReserveCase {
    bool urge;
    int32_t reserve;
    int32_t surge;
    int32_t reserveAfter;
    int32_t surgeAfter;
};

TEST_F(PlayerTest, UrgeAndRestrainWithinTheReserveLimits) {
    const ReserveCase cases[] = {
        {true, 0, -30, -2, 17}, {true, -59, 5, -61, 17}, {true, -60, 5, -60, 5}, {true, 80, 0, 78, 17},
        {false, 0, 10, 2, -7},  {false, 59, 0, 61, -17}, {false, 60, 0, 60, 0},  {false, -80, -20, -78, -37},
    };
    for (const ReserveCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.urge ? "urge" : "restrain") << " reserve " << c.reserve);
        player().reserve = c.reserve;
        player().surge = c.surge;
        if (c.urge) {
            Urge(*game);
        } else {
            Restrain(*game);
        }
        EXPECT_EQ(player().reserve, c.reserveAfter);
        EXPECT_EQ(player().surge, c.surgeAfter);
    }
}

// What each key does under the new riding rule that it does not under the original one:
// only urge and restrain, and only their surge. The reserve, the limits, the whips and
// the lanes are those of every rule.
TEST_F(PlayerTest, TheNewRuleChangesOnlyTheSurgeOfUrgeAndRestrain) {
    struct KeyCase {
        RidingKey key;
        int32_t surge;
        int32_t reserve;
        int32_t originalSurge;
        int32_t newSurge;
        int32_t reserveAfter;  // under both rules
    };
    const KeyCase cases[] = {
        {RidingKey::Urge, 0, 0, 17, 17, -2},         // from a still horse, the same
        {RidingKey::Urge, 9, 0, 17, 17, -2},         // tops up a fading urge to 17 under both
        {RidingKey::Urge, -16, 0, 17, 1, -2},        // after a restrain: the new rule keeps the restrain
        {RidingKey::Urge, -34, 10, 17, -17, 8},      // after two restrains: one of them is left
        {RidingKey::Urge, -16, -60, -16, -16, -60},  // no reserve left: nothing under either
        {RidingKey::Restrain, 0, 0, -17, -17, 2},    // from a still horse, the same
        {RidingKey::Restrain, -5, 0, -22, -22, 2},   // restrains add up under both
        {RidingKey::Restrain, 12, 0, -5, -17, 2},    // takes back what is left of the urge first
        {RidingKey::Restrain, 12, 60, 12, 12, 60},   // reserve full: nothing under either
        {RidingKey::Whip, 12, 0, 12, 12, 0},        {RidingKey::MoveOut, -12, 0, -12, -12, 0},
        {RidingKey::MoveIn, -12, 0, -12, -12, 0},
    };
    const Game before = *game;
    for (const KeyCase& c : cases) {
        for (RidingRule rule : {RidingRule::Original, RidingRule::New}) {
            SCOPED_TRACE(::testing::Message() << RidingRuleName(rule) << " key " << static_cast<int>(c.key) << " surge "
                                              << c.surge << " reserve " << c.reserve);
            *game = before;
            player().surge = c.surge;
            player().reserve = c.reserve;
            PressRidingKey(*game, c.key, rule);
            EXPECT_EQ(player().surge, rule == RidingRule::New ? c.newSurge : c.originalSurge);
            EXPECT_EQ(player().reserve, c.reserveAfter);
            const int32_t lane = c.key == RidingKey::MoveOut ? 6 : c.key == RidingKey::MoveIn ? 4 : 5;
            EXPECT_EQ(player().lane, lane);
            EXPECT_EQ(race().whipCount[1], c.key == RidingKey::Whip ? 1 : 0);
        }
    }
}

// The pair: a restrain and, a step later, an urge, against no key at all over the 17
// steps the urge lasts. Under the original rule it gains 120 and keeps the reserve; under
// the new rule it loses the restrain's step and gains nothing back. A single urge is worth
// the same under both.
TEST_F(PlayerTest, ThePairGainsOnlyUnderTheOriginalRule) {
    struct PairCase {
        const char* keys;  // before steps 1, 2, ...: K restrain, 8 urge
        RidingRule rule;
        int32_t gained;
        int32_t reserve;
    };
    const PairCase cases[] = {
        {"K8", RidingRule::Original, 120, 0}, {"K8", RidingRule::New, -16, 0},      {"8K", RidingRule::Original, 16, 0},
        {"8K", RidingRule::New, -120, 0},     {"8", RidingRule::Original, 136, -2}, {"8", RidingRule::New, 136, -2},
    };
    const Game before = *game;
    for (const PairCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.keys << " " << RidingRuleName(c.rule));
        *game = before;
        const std::string keys = c.keys;
        for (int32_t step = 0; step < 18; ++step) {
            if (step < static_cast<int32_t>(keys.size()))
                PressRidingKey(
                    *game, keys[static_cast<std::size_t>(step)] == '8' ? RidingKey::Urge : RidingKey::Restrain, c.rule);
            StepRace(*game);
        }
        EXPECT_EQ(player().position - (kStart + 18 * 160), c.gained);
        EXPECT_EQ(player().reserve, c.reserve);
        EXPECT_EQ(player().surge, 0);
    }
}

TEST_F(PlayerTest, ThreeRestrainsAccumulate) {
    for (int i = 0; i < 3; ++i) Restrain(*game);
    EXPECT_EQ(player().surge, -51);
    EXPECT_EQ(player().reserve, 6);
}

// One urge from a surge of 0 is worth 16 + 15 + ... + 1 over the next 16 steps.
TEST_F(PlayerTest, OneUrgeIsWorth136) {
    Urge(*game);
    for (int step = 0; step < 17; ++step) StepRace(*game);
    EXPECT_EQ(player().position, kStart + 17 * 160 + 136);
    EXPECT_EQ(player().surge, 0);
}

TEST_F(PlayerTest, FifteenWhipsAtTheMost) {
    horseOf(1).whipResponse() = 12;
    race().whipCount[1] = 14;
    Whip(*game);
    EXPECT_EQ(race().whipCount[1], 15);
    EXPECT_EQ(race().whipBoost[1], 12);
    race().whipBoost[1] = 3;
    Whip(*game);
    EXPECT_EQ(race().whipCount[1], 15);
    EXPECT_EQ(race().whipBoost[1], 3);
}

struct MoveCase {
    const char* what;
    int32_t lane;
    int32_t neighbourOffset;  // runner 0, from the player
    int32_t neighbourLane;
    bool out;
    int32_t laneAfter;
};

TEST_F(PlayerTest, MoveOutAndInUnlessARunnerIsAlongside) {
    const MoveCase cases[] = {
        {"out", 5, 5000, 6, true, 6},
        {"out of lane 11", 11, 5000, 1, true, 12},
        {"not out of lane 12", 12, 5000, 1, true, 12},
        {"outside level", 5, 99, 6, true, 5},
        {"outside level behind", 5, -99, 6, true, 5},
        {"outside a metre ahead is free", 5, 100, 6, true, 6},
        {"inside level does not stop moving out", 5, 0, 4, true, 6},
        {"in", 5, 5000, 4, false, 4},
        {"not in from the rail", 1, 5000, 9, false, 1},
        {"inside level", 5, -50, 4, false, 5},
        {"outside level does not stop moving in", 5, 0, 6, false, 4},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        player().lane = c.lane;
        Put(0, kStart + c.neighbourOffset, c.neighbourLane);
        const NeighbourFlags flags = ComputeNeighbourFlags(race());
        if (c.out) {
            MoveOut(*game, flags);
        } else {
            MoveIn(*game, flags);
        }
        EXPECT_EQ(player().lane, c.laneAfter);
    }
}

TEST_F(PlayerTest, WithoutAPlayerRunnerTheKeysDoNothing) {
    race().playerRunner = -1;
    const RaceState before = race();
    Urge(*game);
    Restrain(*game);
    Whip(*game);
    MoveOut(*game, ComputeNeighbourFlags(race()));
    MoveIn(*game, ComputeNeighbourFlags(race()));
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(runner(k).lane, before.runners[k].lane);
        EXPECT_EQ(runner(k).surge, before.runners[k].surge);
        EXPECT_EQ(runner(k).reserve, before.runners[k].reserve);
        EXPECT_EQ(race().whipCount[k], before.whipCount[k]);
    }
}

}  // namespace
}  // namespace brn::testing
