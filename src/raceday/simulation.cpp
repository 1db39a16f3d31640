#include "raceday/simulation.h"

#include "raceday/course_layout.h"
#include "raceday/race_sequence.h"
#include "raceday/settlement.h"

namespace brn {
namespace {

constexpr int32_t kLastFourHundred = 440000;  // lane rules change for the last 400 m
constexpr int32_t kFinalStretch = 468900;     // the reserve is spent from here
constexpr int32_t kComputerWhips = 7;
constexpr int32_t kWhipThreshold[kComputerWhips] = {440000, 450000, 460000, 465000, 470000, 475000, 477500};
constexpr int32_t kMaxComputerLane = 16;
constexpr int32_t kMaxPlayerLane = 12;
constexpr int32_t kSurge = 17;
constexpr int32_t kReserveLimit = 60;
constexpr int32_t kPlayerWhips = 15;

// Differences of positions are hundredths of a metre; the rules look at whole metres,
// truncated toward zero. These compare the difference directly instead of dividing.
constexpr bool WholeMetresZero(int32_t d) { return d > -100 && d < 100; }              // d / 100 == 0
constexpr bool WholeMetresPositive(int32_t d) { return d >= 100; }                     // d / 100 > 0
constexpr bool WholeMetresNegative(int32_t d) { return d <= -100; }                    // d / 100 < 0
constexpr bool WholeMetresAtMost(int32_t d, int32_t m) { return d < (m + 1) * 100; }   // m >= 0
constexpr bool WholeMetresAtLeast(int32_t d, int32_t m) { return d > (m - 1) * 100; }  // m <= 0
constexpr bool Level(int32_t d) { return d > -200 && d < 200; }                        // |d / 100| < 2

// The ability for the third of the race the runner is in: (distance run) * 3 / length + 1,
// with the late pace for anything but the first two thirds.
int32_t PaceFor(const HorseRecord& horse, int32_t run, int32_t length) {
    const int32_t x = run * 3;
    if (x > -length && x < length) return horse.paceEarly();
    if (x >= length && x < 2 * length) return horse.paceMiddle();
    return horse.paceLate();
}

void ComputeStride(Game& game, int32_t i) {
    const World& world = game.world;
    RaceState& race = game.race;
    RunnerState& runner = race.runners[i];
    const HorseRecord& horse = world.horses[race.field[i].horse];
    const bool computer = i != race.playerRunner;

    const int32_t ability = PaceFor(horse, runner.position - race.startPosition, race.raceDistance * 100);
    const int32_t skill = world.jockeys[race.field[i].jockey].skill();
    const int32_t r = game.random.Next();
    int32_t stride =
        ((r * (ability + skill / 6 + 3)) / 10000 * 1200 / race.raceDistance + race.raceRating[i] + 54 - runner.weight) /
        10;

    // A computer jockey picks up the whip more and more often over the last 400 m.
    if (computer && race.whipCount[i] < kComputerWhips) {
        const int32_t w = game.random.Next();
        if (runner.position > w / 14 + kWhipThreshold[race.whipCount[i]]) {
            ++race.whipCount[i];
            race.whipBoost[i] = horse.whipResponse();
        }
    }

    if (race.whipBoost[i] != 0) --race.whipBoost[i];
    if (runner.surge > 0) --runner.surge;
    if (runner.surge < 0) ++runner.surge;

    race.segmentCode = SegmentAt(race, runner.position);
    const bool bend = IsBend(race.segmentCode);

    // Out wide in a bend the forward types press on and the closers wait.
    if (computer && bend && runner.lane > 3 && runner.surge == 0) {
        if (horse.runningStyle() == 0 || horse.runningStyle() == 1) {
            runner.surge = kSurge;
            runner.reserve -= 2;
        } else if (horse.runningStyle() == 2 || horse.runningStyle() == 3) {
            runner.surge -= kSurge;
            runner.reserve += 2;
        }
    }

    // Only the rail keeps the whole stride through a bend.
    if (bend) stride = ((16 - runner.lane) * 1000 / 15000 + 9999) * stride / 10000;
    stride += race.whipBoost[i] + runner.surge;
    if (race.whipCount[i] > horse.whipTolerance()) stride -= race.whipCount[i] - horse.whipTolerance();
    if (runner.position >= kFinalStretch) stride += runner.reserve;
    race.stepDistance[i] = stride;
}

// Where each runner ends the step if nothing holds it back.
int32_t StepEnd(const RaceState& race, int32_t k) { return race.runners[k].position + race.stepDistance[k]; }

// A computer runner level with the followed runner keeps a wider gap to the one ahead.
bool NearReference(const RaceState& race, int32_t k) {
    return WholeMetresZero(StepEnd(race, race.followedRunner()) - StepEnd(race, k));
}

// The runner behind ends the step 1.01 m behind the one ahead, 2.01 m when it is a
// computer runner near the reference; a computer runner checked this way also loses 74
// more and stores the effort as reserve.
void HoldBack(RaceState& race, int32_t behind, int32_t ahead, bool wideGap) {
    const bool computer = behind != race.playerRunner;
    race.stepDistance[behind] =
        race.runners[ahead].position - race.runners[behind].position + race.stepDistance[ahead] - (wideGap ? 201 : 101);
    if (computer) {
        race.stepDistance[behind] -= 74;
        ++race.runners[behind].reserve;
    }
    race.runners[behind].blockedBy = ahead;
}

bool HoldPass(RaceState& race) {
    bool changed = false;
    for (int32_t i = 0; i < race.fieldSize; ++i) {
        const bool wideI = i != race.playerRunner && NearReference(race, i);
        for (int32_t j = i + 1; j < race.fieldSize; ++j) {
            if (race.runners[j].lane != race.runners[i].lane) continue;
            const int32_t now = race.runners[j].position - race.runners[i].position;
            const int32_t next = StepEnd(race, j) - StepEnd(race, i);
            if (WholeMetresPositive(now) && WholeMetresAtMost(next, wideI ? 1 : 0)) {
                HoldBack(race, i, j, wideI);
                changed = true;
                continue;
            }
            const bool wideJ = j != race.playerRunner && NearReference(race, j);
            if (WholeMetresNegative(now) && WholeMetresAtLeast(next, wideJ ? -1 : 0)) {
                HoldBack(race, j, i, wideJ);
                changed = true;
            }
        }
    }
    return changed;
}

// Computer jockeys look for the rail early on; over the last 400 m they pull out round
// the runner in front.
void ChangeLane(RaceState& race, int32_t i) {
    RunnerState& runner = race.runners[i];
    bool insideTaken = false;
    bool outsideTaken = false;
    bool runnerAhead = false;
    for (int32_t j = 0; j < race.fieldSize; ++j) {
        if (j == i) continue;
        const RunnerState& other = race.runners[j];
        if (Level(other.position - runner.position)) {
            if (runner.lane == other.lane + 1) {
                insideTaken = true;
            } else if (runner.lane == other.lane - 1) {
                outsideTaken = true;
            }
        }
        if (other.lane == runner.lane && runner.position < other.position) runnerAhead = true;
    }
    if (runner.position <= kLastFourHundred) {
        if (!insideTaken && runner.lane > 1) {
            --runner.lane;
        } else if (runner.blockedBy != kNotBlocked && !outsideTaken && runner.lane < kMaxComputerLane) {
            ++runner.lane;
        }
    } else if (runnerAhead) {
        if (!outsideTaken && runner.lane < kMaxComputerLane) {
            ++runner.lane;
        } else if (outsideTaken && !insideTaken && runner.lane > 1) {
            --runner.lane;
        }
    }
}

}  // namespace

void StepRace(Game& game) {
    RaceState& race = game.race;
    for (int32_t i = 0; i < race.fieldSize; ++i) ComputeStride(game, i);

    for (int32_t i = 0; i < race.fieldSize; ++i) race.runners[i].blockedBy = kNotBlocked;
    while (HoldPass(race)) {}

    for (int32_t i = 0; i < race.fieldSize; ++i) race.runners[i].position += race.stepDistance[i];

    for (int32_t i = 0; i < race.fieldSize; ++i) {
        if (i != race.playerRunner) ChangeLane(race, i);
    }
}

void CheckFinish(Game& game) {
    RaceState& race = game.race;
    for (int32_t i = 0; i < race.fieldSize; ++i) {
        RunnerState& runner = race.runners[i];
        if (runner.position < kFinishLine || runner.finished) continue;
        runner.finished = true;
        runner.finishPosition = runner.position;
        race.finishOrder[race.finishedCount] = i;
        race.finishTick[race.finishedCount] = race.raceTick;
        ++race.finishedCount;
    }
}

void FastForwardRace(Game& game) {
    while (!RaceFinished(game.race)) AdvanceRace(game);
    SettleRace(game);
}

NeighbourFlags ComputeNeighbourFlags(const RaceState& race) {
    NeighbourFlags flags;
    if (race.playerRunner < 0) return flags;
    const RunnerState& player = race.runners[race.playerRunner];
    for (int32_t j = 0; j < race.fieldSize; ++j) {
        if (j == race.playerRunner) continue;
        const RunnerState& other = race.runners[j];
        if (!WholeMetresZero(other.position - player.position)) continue;
        if (player.lane == other.lane + 1) {
            flags.blockedInside = true;
        } else if (player.lane == other.lane - 1) {
            flags.blockedOutside = true;
        }
    }
    return flags;
}

void Urge(Game& game) {
    RaceState& race = game.race;
    if (race.playerRunner < 0) return;
    RunnerState& runner = race.runners[race.playerRunner];
    if (runner.reserve <= -kReserveLimit) return;
    runner.surge = kSurge;
    runner.reserve -= 2;
}

void Restrain(Game& game) {
    RaceState& race = game.race;
    if (race.playerRunner < 0) return;
    RunnerState& runner = race.runners[race.playerRunner];
    if (runner.reserve >= kReserveLimit) return;
    runner.surge -= kSurge;
    runner.reserve += 2;
}

void Whip(Game& game) {
    RaceState& race = game.race;
    const int32_t p = race.playerRunner;
    if (p < 0 || race.whipCount[p] >= kPlayerWhips) return;
    ++race.whipCount[p];
    race.whipBoost[p] = game.world.horses[race.field[p].horse].whipResponse();
}

void MoveOut(Game& game, const NeighbourFlags& flags) {
    RaceState& race = game.race;
    if (race.playerRunner < 0) return;
    RunnerState& runner = race.runners[race.playerRunner];
    if (!flags.blockedOutside && runner.lane < kMaxPlayerLane) ++runner.lane;
}

void MoveIn(Game& game, const NeighbourFlags& flags) {
    RaceState& race = game.race;
    if (race.playerRunner < 0) return;
    RunnerState& runner = race.runners[race.playerRunner];
    if (!flags.blockedInside && runner.lane > 1) --runner.lane;
}

}  // namespace brn
