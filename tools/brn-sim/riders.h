#pragma once
// Scripted riders for the player's runner. A rider sees the race as a player does (the
// race view's strip of track, the clock and the course plan; the race card; the horse
// records) and answers with at most one riding key before each step, pressed through the
// game's own key path. In the mount dialog it picks the horse a player would.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "raceday/race_day_ui.h"
#include "raceday/riding_keys.h"
#include "world/game.h"

namespace brn::sim {

enum class RiderKind {
    None,    // presses nothing and keeps the first mount: the passive rider of the golden runs
    Steady,  // whips over the last 400 m, up to the horse's tolerance
    Smart,   // the best riding found from what a player can see, under the rule in force
    Fair,    // the smart rider without its restrain-then-urge pairs, urging in the final stretch only
};

std::optional<RiderKind> RiderKindFromName(std::string_view name);
const char* RiderKindName(RiderKind kind);

// A runner on the race view's strip: whole metres ahead of the own runner (negative
// behind), as the rows of the strip show it, and its lane.
struct SeenRunner {
    int32_t metresAhead = 0;
    int32_t lane = 0;
};

// What the player sees of the running race before a step.
struct RaceSight {
    int32_t tick = 0;                // steps run so far: the race clock
    int32_t toGo = 0;                // hundredths of a metre from the own runner to the line (the posts and the plan)
    int32_t lane = 0;                // the own runner's lane
    bool blockedInside = false;      // a runner level on the inside (the same row)
    bool blockedOutside = false;     // a runner level on the outside
    std::vector<SeenRunner> others;  // the runners on the strip, within 11 m
};

// The view of the player's runner; the player must ride in the race.
RaceSight SeeRace(const Game& game);

class Rider {
  public:
    explicit Rider(RidingRule rule = RidingRule::Original) : rule_(rule) {}
    virtual ~Rider() = default;
    // The riding rule its keys act under.
    RidingRule rule() const { return rule_; }
    // The race card is shown: the field, the odds, the horses' records.
    virtual void RaceStarting(const Game& /*game*/) {}
    // The key pressed before the next step, if any.
    virtual std::optional<RidingKey> KeyBeforeStep(const RaceSight& /*view*/) { return std::nullopt; }
    // Whether the rider ever presses a key; the passive rider's races need no race view.
    virtual bool PressesKeys() const { return false; }
    // The mount dialog: 0 rides the first horse, 1 the second.
    virtual int32_t ChooseMount(const World& /*world*/, int32_t /*firstHorse*/, int32_t /*secondHorse*/) { return 0; }
    // A race day of the run begins, before its field is built.
    virtual void RaceDayBeginning() {}
    // Before a step of a race the player rides: the rider presses its keys through the
    // game's key path under its rule, and adds each to `pressed` when it is given. A rider
    // that looks at the race view presses the key of KeyBeforeStep.
    virtual void RideStep(Game& game, std::vector<RidingKey>* pressed);

  private:
    RidingRule rule_;
};

std::unique_ptr<Rider> MakeRider(RiderKind kind, RidingRule rule = RidingRule::Original);

// Field building's questions answered for a headless run: the rider picks the mount.
class RiderRaceDayUi : public SilentRaceDayUi {
  public:
    explicit RiderRaceDayUi(Rider& rider) : rider_(rider) {}
    int32_t ChooseMount(const Game& game, int32_t firstRunner, int32_t secondRunner) override {
        return rider_.ChooseMount(game.world, game.race.field[firstRunner].horse, game.race.field[secondRunner].horse);
    }

  private:
    Rider& rider_;
};

}  // namespace brn::sim
