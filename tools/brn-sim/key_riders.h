#pragma once
// The player's keys from a key script, and any rider's keys written down as one.

#include <cstdint>
#include <vector>

#include "raceday/key_script.h"
#include "riders.h"

namespace brn::sim {

// What a key script's keys met in a run: the proof that a script rides where the key
// path is fragile.
struct KeyCounts {
    int64_t pressed = 0;          // keys that acted
    int64_t besideNeighbour = 0;  // pressed with a runner level on the inside or outside
    int64_t besideFinished = 0;   // ... and that runner already past the line
    int64_t afterOwnFinish = 0;   // pressed after the player's runner had finished
    int64_t movesHeld = 0;        // a move in or out that a level runner kept from acting
    int64_t secondMounts = 0;     // mount dialogs answered with the second candidate
};

// Plays a key script: on the k-th race day of the run, the day's keys of step s are
// pressed when raceTick is s, in the order of the script, and its mount answers answer
// the day's dialogs in order. Keys of a day the player does not ride, or of steps after
// the race has ended, do nothing.
class ScriptRider : public Rider {
  public:
    ScriptRider(const KeyScript& script, RidingRule rule) : Rider(rule), script_(script) {}

    void RaceDayBeginning() override;
    bool PressesKeys() const override { return day_ && !day_->presses.empty(); }
    void RaceStarting(const Game& game) override;
    void RideStep(Game& game, std::vector<RidingKey>* pressed) override;
    int32_t ChooseMount(const World& world, int32_t firstHorse, int32_t secondHorse) override;

    const KeyCounts& counts() const { return counts_; }

  private:
    void Count(const Game& game, RidingKey key);

    const KeyScript& script_;
    int64_t dayNumber_ = 0;
    const ScriptedDay* day_ = nullptr;
    std::size_t nextPress_ = 0;
    std::size_t nextMount_ = 0;
    KeyCounts counts_;
};

// Any rider, its keys and mount answers written down as a key script as it makes them.
class RecordingRider : public Rider {
  public:
    explicit RecordingRider(Rider& rider) : Rider(rider.rule()), rider_(rider) {}

    void RaceDayBeginning() override;
    bool PressesKeys() const override { return rider_.PressesKeys(); }
    void RaceStarting(const Game& game) override { rider_.RaceStarting(game); }
    void RideStep(Game& game, std::vector<RidingKey>* pressed) override;
    int32_t ChooseMount(const World& world, int32_t firstHorse, int32_t secondHorse) override;

    const KeyScript& script() const { return recorder_.script(); }

  private:
    Rider& rider_;
    int64_t day_ = 0;
    std::vector<RidingKey> pressed_;
    KeyScriptRecorder recorder_;
};

}  // namespace brn::sim
