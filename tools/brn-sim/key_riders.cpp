/*
 * Replays a key script through the rider's calls, and writes down as a script what another rider
 * does. ScriptRider moves two cursors through the day's presses and mount answers;
 * RaceDayBeginning resets both and has to come before the day's steps and dialogs. RecordingRider
 * passes the calls on to the rider it wraps and hands the resulting keys and answers to its
 * recorder under its own day count.
 */
#include "key_riders.h"

#include "raceday/simulation.h"

namespace brn::sim {
namespace {

// A runner on the player's inside or outside, level with it (less than a whole metre
// apart), as the neighbour flags see it; -1 none. The flags look at finished runners too.
int32_t LevelNeighbour(const RaceState& race) {
    const RunnerState& own = race.runners[race.playerRunner];
    for (int32_t j = 0; j < race.fieldSize; ++j) {
        const RunnerState& other = race.runners[j];
        // Positions are in hundredths of a metre: 99 apart is still level, 100 is not. With level
        // runners on both sides, the one with the lower index is returned.
        const int32_t apart = other.position - own.position;
        if (j != race.playerRunner && apart > -100 && apart < 100 &&
            (own.lane == other.lane + 1 || own.lane == other.lane - 1))
            return j;
    }
    return -1;
}

}  // namespace

void ScriptRider::RaceDayBeginning() {
    dayNumber_ += 1;
    day_ = script_.Day(dayNumber_);
    nextPress_ = 0;
    nextMount_ = 0;
}

// Only the press cursor goes back; mount answers already used that day stay used.
void ScriptRider::RaceStarting(const Game& /*game*/) { nextPress_ = 0; }

void ScriptRider::RideStep(Game& game, std::vector<RidingKey>* pressed) {
    const std::vector<ScriptedPress>& presses = day_->presses;
    const int32_t tick = game.race.raceTick;
    while (nextPress_ < presses.size() && presses[nextPress_].step < tick) ++nextPress_;
    // The cursor relies on presses being in step order. With steps 3, 3 and 7, tick 3 presses the
    // first two keys and leaves the cursor on the 7.
    for (; nextPress_ < presses.size() && presses[nextPress_].step == tick; ++nextPress_) {
        const RidingKey key = presses[nextPress_].key;
        // Counted before the key acts, so the counts describe the race as the key met it.
        Count(game, key);
        PressRidingKey(game, key, rule());
        if (pressed) pressed->push_back(key);
    }
}

int32_t ScriptRider::ChooseMount(const World& /*world*/, int32_t /*firstHorse*/, int32_t /*secondHorse*/) {
    // Once the day's answers run out, or without a scripted day, the first candidate is taken.
    if (!day_ || nextMount_ >= day_->mounts.size()) return 0;
    const int32_t answer = day_->mounts[nextMount_++];
    if (answer == 1) counts_.secondMounts += 1;
    return answer;
}

void ScriptRider::Count(const Game& game, RidingKey key) {
    const RaceState& race = game.race;
    counts_.pressed += 1;
    if (race.runners[race.playerRunner].finished) counts_.afterOwnFinish += 1;
    const int32_t neighbour = LevelNeighbour(race);
    if (neighbour < 0) return;
    counts_.besideNeighbour += 1;
    if (race.runners[neighbour].finished) counts_.besideFinished += 1;
    const NeighbourFlags flags = ComputeNeighbourFlags(race);
    if ((key == RidingKey::MoveIn && flags.blockedInside) || (key == RidingKey::MoveOut && flags.blockedOutside))
        counts_.movesHeld += 1;
}

void RecordingRider::RaceDayBeginning() {
    day_ += 1;
    rider_.RaceDayBeginning();
}

void RecordingRider::RideStep(Game& game, std::vector<RidingKey>* pressed) {
    const int32_t step = game.race.raceTick;
    pressed_.clear();
    rider_.RideStep(game, &pressed_);
    for (RidingKey key : pressed_) {
        recorder_.Press(day_, step, key);
        if (pressed) pressed->push_back(key);
    }
}

int32_t RecordingRider::ChooseMount(const World& world, int32_t firstHorse, int32_t secondHorse) {
    const int32_t answer = rider_.ChooseMount(world, firstHorse, secondHorse);
    recorder_.Mount(day_, answer);
    return answer;
}

}  // namespace brn::sim
