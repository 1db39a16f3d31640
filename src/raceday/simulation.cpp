#include "raceday/simulation.h"

#include <array>
#include <bit>
#include <cstdint>

#include "raceday/course_layout.h"
#include "raceday/distance_divisor.h"
#include "raceday/race_sequence.h"
#include "raceday/settlement.h"

namespace brn {
namespace {

constexpr int32_t kComputerWhips = 7;
constexpr int32_t kWhipThreshold[kComputerWhips] = {440000, 450000, 460000, 465000, 470000, 475000, 477500};

// Differences of positions are hundredths of a metre; the rules look at whole metres,
// truncated toward zero. These compare the difference directly instead of dividing.
constexpr bool WholeMetresZero(int32_t d) { return d > -100 && d < 100; }             // d / 100 == 0
constexpr bool WholeMetresPositive(int32_t d) { return d >= 100; }                    // d / 100 > 0
constexpr bool WholeMetresNegative(int32_t d) { return d <= -100; }                   // d / 100 < 0
constexpr bool WholeMetresAtMost(int32_t d, int32_t m) { return d < (m + 1) * 100; }  // d / 100 <= m, m >= 0
constexpr bool Level(int32_t d) { return d > -200 && d < 200; }                       // |d / 100| < 2

// Truncating divisions by constants. The values are almost always positive, and the
// unsigned quotient is cheaper than the signed one. TruncatingDivide(n, d) == n / d.
constexpr int32_t TruncatingDivide(int32_t n, uint32_t d) {
    return n >= 0 ? static_cast<int32_t>(static_cast<uint32_t>(n) / d) : n / static_cast<int32_t>(d);
}
template <uint32_t kDivisor>
constexpr int32_t DivideBy(int32_t n) {
    return TruncatingDivide(n, kDivisor);
}

// What every stride of a step shares: the race distance's divisor, and the thirds of the
// race. A runner is in the first third while (distance run) * 3 / length is 0, in the
// second while it is 1, and in the last third after that (and before the start); the
// bounds of the first two, in distance run, are worked out once.
class RaceScale {
  public:
    explicit RaceScale(const RaceState& race)
        : distance(race.raceDistance),
          length_(race.raceDistance * 100),
          early_((length_ - 1) / 3),
          middleFrom_((length_ + 2) / 3),
          middleTo_((2 * length_ - 1) / 3) {}

    // Which third of the race a runner is in, 0 to 2, by the distance it has run:
    // t = run * 3 / (raceDistance * 100), 0 and 1 as they are, anything else 2. Each
    // range test is one unsigned comparison: (unsigned)(x - lo) <= (unsigned)(hi - lo)
    // holds exactly when lo <= x <= hi.
    int32_t ThirdOf(int32_t run) const {
        if (length_ < 3) return ThirdByDivision(run);
        if (static_cast<uint32_t>(run + early_) <= static_cast<uint32_t>(2 * early_)) return 0;  // t == 0
        if (static_cast<uint32_t>(run - middleFrom_) <= static_cast<uint32_t>(middleTo_ - middleFrom_)) return 1;
        return 2;
    }

    DistanceDivisor distance;

  private:
    // The same by the rule itself, for lengths too short to have thirds.
    int32_t ThirdByDivision(int32_t run) const {
        const int32_t x = run * 3;
        if (x > -length_ && x < length_) return 0;
        if (x >= length_ && x < 2 * length_) return 1;
        return 2;
    }

    int32_t length_;      // hundredths of a metre
    int32_t early_;       // the first third: -early_ <= run <= early_, the runs with |run * 3| < length
    int32_t middleFrom_;  // the second: middleFrom_ <= run <= middleTo_, length <= run * 3 < 2 * length
    int32_t middleTo_;
};

// What the strides of a step read and draw from.
struct Strides {
    RaceState& race;
    GameRandom& random;
    RaceScale scale;
};

// The stride's random part, a draw times the runner's pace and its jockey's skill,
// scaled to 1,200 m, plus its rating, less its weight over 54 kg; tenths of the sum:
//   stride = ((r * (A + S / 6 + 3)) / 10000 * 1200 / raceDistance + R + 54 - W) / 10
// with A the pace of the third, S the skill, R the rating and W the weight. The product
// wraps round in 32 bits; the division by the distance is DistanceDivisor's.
int32_t DrawStride(const Strides& in, const RunnerFigures& figures, int32_t i) {
    const RaceState& race = in.race;
    const int32_t ability = figures.pace[in.scale.ThirdOf(race.runners[i].position - race.startPosition)];
    const auto r = static_cast<uint32_t>(in.random.Next());
    const auto share = DivideBy<10000>(static_cast<int32_t>(r * static_cast<uint32_t>(ability + figures.skillBonus)));
    return DivideBy<10>(in.scale.distance.Divide(share * 1200) + figures.strideBase);
}

// A computer jockey picks up the whip more and more often over the last 400 m.
void ComputerWhip(const Strides& in, const RunnerFigures& figures, int32_t i) {
    RaceState& race = in.race;
    if (race.whipCount[i] >= kComputerWhips) return;
    const auto w = static_cast<uint32_t>(in.random.Next());  // 0 to 32767
    const int32_t threshold = kWhipThreshold[race.whipCount[i]];
    const int32_t position = race.runners[i].position;
    // position > w / 14 + threshold; the first test only spares the sum.
    if (position > threshold && position > static_cast<int32_t>(w / 14) + threshold) {
        ++race.whipCount[i];
        race.whipBoost[i] = figures.whipResponse;
    }
}

// Whip boost and surge wear off by one unit a step.
void WearOff(RaceState& race, int32_t i) {
    RunnerState& runner = race.runners[i];
    if (race.whipBoost[i] != 0) --race.whipBoost[i];
    if (runner.surge > 0) --runner.surge;
    if (runner.surge < 0) ++runner.surge;
}

// Out wide in a bend the forward types press on and the closers wait.
void BendTactics(const RunnerFigures& figures, RunnerState& runner) {
    if (runner.lane <= 3 || runner.surge != 0) return;
    const int32_t style = figures.runningStyle;
    if (style == 0 || style == 1) {
        runner.surge = kSurge;
        runner.reserve -= kReserveCost;
    } else if (style == 2 || style == 3) {
        runner.surge -= kSurge;
        runner.reserve += kReserveCost;
    }
}

// Only the rail keeps the whole stride through a bend; whip, surge, over-whipping and,
// in the final stretch, the reserve come on top.
int32_t AdjustStride(const RaceState& race, const RunnerFigures& figures, int32_t i, int32_t stride, bool bend) {
    const RunnerState& runner = race.runners[i];
    // ((16 - lane) * 1000 / 15000 + 9999) * stride / 10000; a * 1000 / 15000 == a / 15.
    if (bend) stride = ((16 - runner.lane) / 15 + 9999) * stride / 10000;
    stride += race.whipBoost[i] + runner.surge;
    if (race.whipCount[i] > figures.whipTolerance) stride -= race.whipCount[i] - figures.whipTolerance;
    if (runner.position >= kFinalStretchStart) stride += runner.reserve;
    return stride;
}

void ComputeStride(const Strides& in, int32_t i) {
    RaceState& race = in.race;
    RunnerState& runner = race.runners[i];
    const RunnerFigures& figures = race.figures[i];
    const bool computer = i != race.playerRunner;

    const int32_t stride = DrawStride(in, figures, i);
    if (computer) ComputerWhip(in, figures, i);
    WearOff(race, i);
    race.segmentCode = SegmentAt(race, runner.position);
    const bool bend = IsBend(race.segmentCode);
    if (computer && bend) BendTactics(figures, runner);
    race.stepDistance[i] = AdjustStride(race, figures, i, stride, bend);
}

// Reads every runner's figures from its horse, jockey, rating and weight.
void ReadFigures(const World& world, RaceState& race) {
    for (int32_t i = 0; i < race.fieldSize; ++i) {
        const HorseRecord& horse = world.horses[race.field[i].horse];
        RunnerFigures& figures = race.figures[i];
        figures.pace = {horse.paceEarly(), horse.paceMiddle(), horse.paceLate()};
        figures.skillBonus = DivideBy<6>(world.jockeys[race.field[i].jockey].skill()) + 3;  // S / 6 + 3
        figures.strideBase = race.raceRating[i] + 54 - race.runners[i].weight;              // R + 54 - W
        figures.whipTolerance = horse.whipTolerance();
        figures.whipResponse = horse.whipResponse();
        figures.runningStyle = horse.runningStyle();
    }
}

// The field while the step moves it, in compact arrays: where each runner starts and
// ends the step, and the runners of each lane as bit sets. Computer runners keep to
// lanes 1 to 16 and the player to lanes 1 to 12, so the lanes on either side of a runner
// are in the table too.
class MovingField {
  public:
    explicit MovingField(RaceState& race) : race_(race) {
        // From the last runner to the first, so that each runner finds the later runners
        // of its lane already in the table.
        for (int32_t i = race.fieldSize - 1; i >= 0; --i) {
            RunnerState& runner = race.runners[i];
            runner.blockedBy = kNotBlocked;
            start_[i] = runner.position;
            end_[i] = runner.position + race.stepDistance[i];
            const int32_t lane = runner.lane;
            if (!InTable(lane)) {
                later_[i] = 0;
                continue;
            }
            const uint32_t later = lanes_[lane];
            later_[i] = later;
            lanes_[lane] = later | 1u << i;
            if (later != 0) withLater_ |= 1u << i;
        }
    }

    // One pass over every pair of runners that share a lane, in index order; whether it
    // held any runner back. A runner judges its own wide gap once, before its pairs.
    // The two loops are "for i in 0..fieldSize-1, for j in i+1..fieldSize-1 with
    // lane[j] == lane[i]": each walks a bit set from its lowest bit, countr_zero giving
    // the runner and x &= x - 1 dropping it.
    bool HoldPass() {
        bool changed = false;
        for (uint32_t first = withLater_; first != 0; first &= first - 1) {
            const int32_t i = std::countr_zero(first);
            const bool wideI = KeepsWideGap(i);
            for (uint32_t later = later_[i]; later != 0; later &= later - 1)
                changed |= HoldPair(i, std::countr_zero(later), wideI);
        }
        return changed;
    }

    // Every runner moves to its end of the step; then, in index order, the computer
    // jockeys change lanes, each seeing the lanes the earlier ones have just taken (and
    // where every runner ends the step).
    void MoveAndChangeLanes() {
        for (int32_t i = 0; i < race_.fieldSize; ++i) {
            RunnerState& runner = race_.runners[i];
            runner.position = end_[i];
            if (i == race_.playerRunner) continue;
            const int32_t lane = NextLane(i, runner.lane, runner.blockedBy != kNotBlocked);
            if (lane == runner.lane) continue;
            if (InTable(runner.lane)) lanes_[runner.lane] &= ~(1u << i);
            if (InTable(lane)) lanes_[lane] |= 1u << i;
            runner.lane = lane;
        }
    }

  private:
    static constexpr int32_t kLaneSlots = kMaxComputerLane + 2;
    static bool InTable(int32_t lane) { return lane >= 0 && lane < kLaneSlots; }
    uint32_t RunnersIn(int32_t lane) const { return InTable(lane) ? lanes_[lane] : 0u; }

    // Runners i < j of one lane: the one behind, if it would end the step too close to
    // the other, is held back. Runners that start the step level hold nobody back.
    // With now = (start j - start i) / 100 and next = (end j - end i) / 100: j ahead when
    // now > 0, held when next <= 1 (wide gap) or next <= 0; j behind when now < 0, held
    // when next >= -1 (wide gap) or next >= 0. next >= -1 is (end i - end j) / 100 <= 1,
    // tested first so that j's wide gap is judged only when it can matter.
    bool HoldPair(int32_t i, int32_t j, bool wideI) {
        const int32_t now = start_[j] - start_[i];
        if (WholeMetresPositive(now)) return TryHold(i, j, wideI);
        if (!WholeMetresNegative(now) || !WholeMetresAtMost(end_[i] - end_[j], 1)) return false;
        return TryHold(j, i, KeepsWideGap(j));
    }

    bool TryHold(int32_t behind, int32_t ahead, bool wideGap) {
        if (!WholeMetresAtMost(end_[ahead] - end_[behind], wideGap ? 1 : 0)) return false;
        HoldBack(behind, ahead, wideGap);
        return true;
    }

    // A computer runner level with the followed runner keeps a wider gap to the one ahead.
    bool KeepsWideGap(int32_t k) const {
        return k != race_.playerRunner && WholeMetresZero(end_[race_.followedRunner()] - end_[k]);
    }

    // The runner behind ends the step 1.01 m behind the one ahead, 2.01 m when it keeps
    // the wide gap; a computer runner checked this way also loses 74 more and stores the
    // effort as reserve. In strides: stride behind = (position ahead - position behind)
    // + stride ahead - 101 (or 201), then - 74 for a computer runner; that is, in ends of
    // the step, end behind = end ahead - 101 (or 201) (- 74).
    void HoldBack(int32_t behind, int32_t ahead, bool wideGap) {
        const bool computer = behind != race_.playerRunner;
        end_[behind] = end_[ahead] - (wideGap ? 201 : 101) - (computer ? 74 : 0);
        race_.stepDistance[behind] = end_[behind] - start_[behind];
        if (computer) ++race_.runners[behind].reserve;
        race_.runners[behind].blockedBy = ahead;
    }

    // Whether a runner of the lane is level with runner i: |(position j - position i) / 100| < 2,
    // positions after the move.
    bool Taken(int32_t lane, int32_t i) const {
        for (uint32_t others = RunnersIn(lane); others != 0; others &= others - 1) {
            if (Level(end_[std::countr_zero(others)] - end_[i])) return true;
        }
        return false;
    }

    // Whether another runner of i's lane is ahead of it.
    bool RunnerAhead(int32_t lane, int32_t i) const {
        for (uint32_t others = RunnersIn(lane); others != 0; others &= others - 1) {
            if (end_[std::countr_zero(others)] > end_[i]) return true;
        }
        return false;
    }

    // Computer jockeys look for the rail early on and pull out when held back with the
    // inside taken; over the last 400 m they pull out round a runner ahead in their lane,
    // or in when the outside is taken.
    int32_t NextLane(int32_t i, int32_t lane, bool held) const {
        if (end_[i] <= kLastFourHundredPost) {
            if (lane > 1 && !Taken(lane - 1, i)) return lane - 1;
            if (held && lane < kMaxComputerLane && !Taken(lane + 1, i)) return lane + 1;
            return lane;
        }
        if (!RunnerAhead(lane, i)) return lane;
        const bool outsideTaken = Taken(lane + 1, i);
        if (!outsideTaken && lane < kMaxComputerLane) return lane + 1;
        if (outsideTaken && lane > 1 && !Taken(lane - 1, i)) return lane - 1;
        return lane;
    }

    RaceState& race_;
    // start_, end_ and later_ are set for the runners of the field only.
    std::array<int32_t, kMaxRunners> start_;
    std::array<int32_t, kMaxRunners> end_;
    std::array<uint32_t, kLaneSlots> lanes_{};
    std::array<uint32_t, kMaxRunners> later_;  // the later runners of the same lane
    uint32_t withLater_ = 0;                   // the runners that have any
};

}  // namespace

// A step: every runner's stride; then, until nothing changes, the runners held back
// behind the ones they would close up on in their lane; the moves; and the computer
// jockeys' lane changes.
void StepRace(Game& game) {
    RaceState& race = game.race;
    // The runners' figures are read afresh at the first step of a race and whenever a step
    // does not follow the last one tick after tick (a step run on its own, say); in between
    // they are kept, since nothing changes them while the race runs.
    if (race.raceTick <= 1 || race.figuresTick != race.raceTick - 1) ReadFigures(game.world, race);
    race.figuresTick = race.raceTick;
    GameRandom random = game.random;  // a local copy draws faster; the game's is set after the strides
    const Strides strides{race, random, RaceScale(race)};
    for (int32_t i = 0; i < race.fieldSize; ++i) ComputeStride(strides, i);
    game.random = random;
    MovingField field(race);
    while (field.HoldPass()) {}
    field.MoveAndChangeLanes();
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

void Urge(Game& game, RidingRule rule) {
    RaceState& race = game.race;
    if (race.playerRunner < 0) return;
    RunnerState& runner = race.runners[race.playerRunner];
    if (runner.reserve <= -kReserveLimit) return;
    runner.surge = UrgedSurge(runner.surge, rule);
    runner.reserve -= kReserveCost;
}

void Restrain(Game& game, RidingRule rule) {
    RaceState& race = game.race;
    if (race.playerRunner < 0) return;
    RunnerState& runner = race.runners[race.playerRunner];
    if (runner.reserve >= kReserveLimit) return;
    runner.surge = RestrainedSurge(runner.surge, rule);
    runner.reserve += kReserveCost;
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
