// The scripted riders, riding through brn-sim's own race days: what they see of a race,
// what their keys do to the player's runner, and the mount they pick.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "raceday/simulation.h"
#include "riders.h"
#include "season/new_game.h"
#include "season_stats.h"
#include "simulation.h"
#include "trick_search.h"
#include "world/files.h"

namespace brn::sim {
namespace {

// One step of a ride as the rider saw it, and its answer.
struct Step {
    int32_t tick = 0;
    int32_t toGo = 0;  // hundredths of a metre to the line
    int32_t lane = 0;
    std::optional<RidingKey> key;
};

struct Offer {
    int32_t firstHorse = 0;
    int32_t secondHorse = 0;
    int32_t choice = 0;
};

// A rider watched as brn-sim's race day rides it: every step it was asked about and the
// mounts it was offered.
class WatchedRider : public Rider {
  public:
    explicit WatchedRider(std::unique_ptr<Rider> rider) : Rider(rider->rule()), rider_(std::move(rider)) {}

    void RaceStarting(const Game& game) override {
        races += 1;
        steps.clear();
        rider_->RaceStarting(game);
    }
    std::optional<RidingKey> KeyBeforeStep(const RaceSight& sight) override {
        const std::optional<RidingKey> key = rider_->KeyBeforeStep(sight);
        steps.push_back({sight.tick, sight.toGo, sight.lane, key});
        return key;
    }
    bool PressesKeys() const override { return rider_->PressesKeys(); }
    int32_t ChooseMount(const World& world, int32_t firstHorse, int32_t secondHorse) override {
        const int32_t choice = rider_->ChooseMount(world, firstHorse, secondHorse);
        offers.push_back({firstHorse, secondHorse, choice});
        return choice;
    }

    int32_t races = 0;
    std::vector<Step> steps;  // of the last race
    std::vector<Offer> offers;

  private:
    std::unique_ptr<Rider> rider_;
};

// A rider that presses a fixed list of keys, one letter a step ('.' no key), repeated.
class KeysRider : public Rider {
  public:
    KeysRider(std::string keys, RidingRule rule) : Rider(rule), keys_(std::move(keys)) {}
    bool PressesKeys() const override { return true; }
    std::optional<RidingKey> KeyBeforeStep(const RaceSight& sight) override {
        return KeyOfLetter(keys_[static_cast<std::size_t>(sight.tick) % keys_.size()]);
    }

  private:
    std::string keys_;
};

// What a race left on the player's runner.
struct Outcome {
    int32_t horse = 0;
    int32_t whips = 0;  // as the race counted them
    int32_t whipTolerance = 0;
    int32_t reserve = 0;  // at the line
    int32_t finishTick = 0;
    int32_t place = 0;      // from 1
    int32_t raceTicks = 0;  // until the last runner finished
};

Outcome OutcomeOf(const Game& game) {
    const RaceState& race = game.race;
    const int32_t own = race.playerRunner;
    Outcome outcome;
    outcome.horse = race.field[own].horse;
    outcome.whips = race.whipCount[own];
    outcome.whipTolerance = game.world.horses[outcome.horse].whipTolerance();
    outcome.reserve = race.runners[own].reserve;
    for (int32_t place = 0; place < race.fieldSize; ++place) {
        if (race.finishOrder[place] != own) continue;
        outcome.place = place + 1;
        outcome.finishTick = race.finishTick[place];
    }
    outcome.raceTicks = race.raceTick;
    return outcome;
}

// A level-1 game from seed 7, run by brn-sim's race days with the passive rider up to the
// first race day on which the player rides.
class RidersTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        int64_t next = 7;
        game_ = MakeGame([next]() mutable { return next++; }).release();
        FileReport report;
        ASSERT_EQ(LoadDataFiles(game_->world, BRN_GAME_DIR, &report), 0);
        game_->SeedFromClock();
        StartNewGame(*game_);
        game_->world.gameLevel = 1;
        game_->world.jockeys[kPlayerJockey].skill() = 20;
        auto before = std::make_unique<Game>();
        for (int day = 0; day < 400; ++day) {
            *before = *game_;
            WatchedRider passive(MakeRider(RiderKind::None));
            ASSERT_TRUE(RunDay(*game_, passive));
            if (passive.races > 0) {
                *game_ = *before;
                return;
            }
        }
        FAIL() << "the player rode no race";
    }
    static void TearDownTestSuite() { delete game_; }

    static bool RunDay(Game& game, Rider& rider) {
        SeasonStats stats;
        std::ostringstream err;
        const bool ran = RunRaceDay(game, stats, Options{}, rider, err);
        EXPECT_EQ(err.str(), "");
        return ran;
    }

    // The race day ridden by `rider`, from the fixed day.
    static Outcome Ride(Rider& rider) {
        auto game = std::make_unique<Game>(*game_);
        EXPECT_TRUE(RunDay(*game, rider));
        return OutcomeOf(*game);
    }

    static Game* game_;
};

Game* RidersTest::game_ = nullptr;

int32_t Count(const std::vector<Step>& steps, RidingKey key) {
    return static_cast<int32_t>(std::count_if(steps.begin(), steps.end(), [&](const Step& s) { return s.key == key; }));
}

// The player's lane changes only by a lane key of the step before, one lane its way; the
// number of lane changes made.
int32_t LaneChanges(const std::vector<Step>& steps) {
    int32_t changes = 0;
    for (std::size_t k = 1; k < steps.size(); ++k) {
        const int32_t moved = steps[k].lane - steps[k - 1].lane;
        if (moved == 0) continue;
        ++changes;
        const std::optional<RidingKey> key = steps[k - 1].key;
        EXPECT_EQ(moved, key == RidingKey::MoveIn    ? -1
                         : key == RidingKey::MoveOut ? 1
                                                     : 0)
            << "lane " << steps[k - 1].lane << " to " << steps[k].lane << " at tick " << steps[k].tick;
    }
    return changes;
}

struct RiderCase {
    RiderKind kind;
    RidingRule rule;
    const char* keys;           // the keys it may press, as letters
    bool changesLanes;          // it made lane changes
    int32_t firstWhipToGo;      // no whip further out than this
    int32_t whipGap;            // steps at least between two whips
    bool pairs;                 // restrain-then-urge pairs under the original rule
    int32_t firstUrgeToGo = 0;  // without pairs, no urge further out than this (the final stretch)
};

void PrintTo(const RiderCase& c, std::ostream* out) { *out << RiderKindName(c.kind) << " " << RidingRuleName(c.rule); }

class EachRider : public RidersTest, public ::testing::WithParamInterface<RiderCase> {};

TEST_P(EachRider, RidesThroughTheRaceDayWithinItsLimits) {
    const RiderCase c = GetParam();
    WatchedRider rider(MakeRider(c.kind, c.rule));
    const Outcome ride = Ride(rider);
    ASSERT_EQ(rider.races, 1);
    const std::vector<Step>& steps = rider.steps;
    if (std::string(c.keys).empty()) {
        EXPECT_TRUE(steps.empty()) << "the passive rider was asked for keys";
    } else {
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(static_cast<int32_t>(steps.size()), ride.raceTicks) << "one question a step";
    }
    std::string pressed;
    for (const Step& step : steps)
        if (step.key) pressed += KeyLetter(step.key);
    EXPECT_EQ(pressed.find_first_not_of(c.keys), std::string::npos) << pressed;

    // Whips: every one reached the race, none before its distance, none beyond what the
    // horse takes (the steady rider) or the plan's fifteen, spaced out.
    const int32_t whips = Count(steps, RidingKey::Whip);
    EXPECT_EQ(ride.whips, whips);
    if (c.kind == RiderKind::Steady) {
        EXPECT_EQ(whips, ride.whipTolerance);
    } else if (c.kind != RiderKind::None) {
        EXPECT_GT(whips, 0);
        EXPECT_LE(whips, 15);
    }
    int32_t lastWhip = -c.whipGap;
    for (const Step& step : steps) {
        if (step.key != RidingKey::Whip) continue;
        EXPECT_LE(step.toGo, c.firstWhipToGo) << "whip at tick " << step.tick;
        EXPECT_GE(step.tick - lastWhip, c.whipGap) << "whip at tick " << step.tick;
        lastWhip = step.tick;
    }

    // Lanes: moved only by its keys, and moved where it pressed them.
    const int32_t changes = LaneChanges(steps);
    EXPECT_EQ(changes > 0, c.changesLanes) << changes << " lane changes";

    // Surges: pairs of a restrain and an urge, or urges in the final stretch only.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (steps[k].key == RidingKey::Restrain) {
            ASSERT_TRUE(c.pairs) << "restrain at tick " << steps[k].tick;
            const bool urgeFollows = (k + 1 < steps.size() && steps[k + 1].key == RidingKey::Urge) ||
                                     (k + 2 < steps.size() && steps[k + 1].key == RidingKey::Restrain &&
                                      steps[k + 2].key == RidingKey::Urge);
            EXPECT_TRUE(urgeFollows) << "restrain at tick " << steps[k].tick << " without its urge";
        }
        if (steps[k].key == RidingKey::Urge && !c.pairs) {
            EXPECT_LE(steps[k].toGo, c.firstUrgeToGo) << "urge at tick " << steps[k].tick;
        }
    }
    if (c.pairs) {
        EXPECT_GT(Count(steps, RidingKey::Restrain), 10);
        // The second restrains bank reserve for the final stretch, up to 60.
        EXPECT_GT(ride.reserve, 0);
        EXPECT_LE(ride.reserve, 60);
    } else if (c.kind != RiderKind::None && c.kind != RiderKind::Steady) {
        EXPECT_GT(Count(steps, RidingKey::Urge), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Riders, EachRider,
    ::testing::Values(RiderCase{RiderKind::None, RidingRule::Original, "", false, 0, 0, false},
                      RiderCase{RiderKind::Steady, RidingRule::Original, "I", false, 40000, 15, false},
                      RiderCase{RiderKind::Steady, RidingRule::New, "I", false, 40000, 15, false},
                      RiderCase{RiderKind::Smart, RidingRule::Original, "8KIUO", true, 36000, 8, true},
                      RiderCase{RiderKind::Smart, RidingRule::New, "8IUO", true, 36000, 8, false, 11100},
                      RiderCase{RiderKind::Fair, RidingRule::Original, "8IUO", true, 36000, 8, false, 11100},
                      RiderCase{RiderKind::Fair, RidingRule::New, "8IUO", true, 36000, 8, false, 11100}));

// Under the new rule the smart rider rides as the fair one, and the fair one's race is the
// same under both rules: it presses no restrain.
TEST_F(RidersTest, UnderTheNewRuleTheSmartRiderRidesAsTheFairOne) {
    const auto keysOf = [](RiderKind kind, RidingRule rule) {
        WatchedRider rider(MakeRider(kind, rule));
        Ride(rider);
        std::string keys;
        for (const Step& step : rider.steps) keys += KeyLetter(step.key);
        return keys;
    };
    const std::string smartNew = keysOf(RiderKind::Smart, RidingRule::New);
    EXPECT_EQ(smartNew, keysOf(RiderKind::Fair, RidingRule::New));
    EXPECT_EQ(smartNew, keysOf(RiderKind::Fair, RidingRule::Original));
    EXPECT_NE(smartNew, keysOf(RiderKind::Smart, RidingRule::Original));
}

// The same keys through the same race day: under the original rule a restrain followed at
// once by an urge leaves the reserve as it was and brings the horse home sooner than no
// key, and a second restrain banks reserve; under the new rule the pair only loses.
TEST_F(RidersTest, TheRestrainThenUrgePairPaysUnderTheOriginalRuleOnly) {
    const auto ride = [](const char* keys, RidingRule rule) {
        KeysRider rider(keys, rule);
        return Ride(rider);
    };
    const Outcome keyless = ride(".", RidingRule::Original);
    EXPECT_EQ(keyless.reserve, 0);
    EXPECT_EQ(ride(".", RidingRule::New).finishTick, keyless.finishTick);

    const Outcome pair = ride("K8.....", RidingRule::Original);
    EXPECT_LT(pair.finishTick, keyless.finishTick);
    EXPECT_LT(pair.place, keyless.place);
    EXPECT_EQ(pair.reserve, 0);
    const Outcome banked = ride("KK8....", RidingRule::Original);
    EXPECT_LT(banked.finishTick, keyless.finishTick);
    EXPECT_GT(banked.reserve, 0);
    EXPECT_LE(banked.reserve, 60);

    EXPECT_GT(ride("K8.....", RidingRule::New).finishTick, keyless.finishTick);
}

// Offered two mounts on brn-sim's race days, the smart rider rides the one with the better
// record, and the passive rider always the first.
TEST(RiderMounts, TheRaceDayRidesTheMountTheRiderChose) {
    int64_t next = 11;
    auto game = MakeGame([next]() mutable { return next++; });
    ASSERT_EQ(LoadDataFiles(game->world, BRN_GAME_DIR), 0);
    game->SeedFromClock();
    StartNewGame(*game);
    WatchedRider smart(MakeRider(RiderKind::Smart));
    int32_t checked = 0;
    for (int day = 0; day < 2000 && checked < 3; ++day) {
        const std::size_t offered = smart.offers.size();
        SeasonStats stats;
        std::ostringstream err;
        ASSERT_TRUE(RunRaceDay(*game, stats, Options{}, smart, err)) << err.str();
        if (smart.offers.size() == offered) continue;
        const Offer& offer = smart.offers.back();
        ASSERT_GE(game->race.playerRunner, 0);
        EXPECT_EQ(game->race.field[game->race.playerRunner].horse,
                  offer.choice == 1 ? offer.secondHorse : offer.firstHorse);
        ++checked;
    }
    EXPECT_EQ(checked, 3) << "too few mounts offered";
}

// The rider's sight holds what the race view's strip shows: runners less than 12 m away, in
// whole metres as its rows, and the runners level on either side.
TEST(RiderSight, ShowsTheStripAroundThePlayersRunner) {
    auto game = MakeGame([] { return 0; });
    RaceState& race = game->race;
    race.fieldSize = 7;
    race.playerRunner = 2;
    race.raceTick = 345;
    const int32_t at = 400000;
    struct Placed {
        int32_t position;
        int32_t lane;
    };
    const Placed placed[] = {
        {at + 1199, 1},  // 11.99 m ahead: row -11, on the strip
        {at + 1200, 3},  // 12 m ahead: off the strip
        {at, 3},         // the player's runner
        {at - 1199, 5},  // 11.99 m behind: on the strip
        {at + 99, 2},    // level inside (less than a metre ahead)
        {at - 99, 4},    // level outside (less than a metre behind)
        {at - 1250, 3},  // off the strip behind
    };
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        race.runners[k].position = placed[k].position;
        race.runners[k].lane = placed[k].lane;
    }
    const RaceSight sight = SeeRace(*game);
    EXPECT_EQ(sight.tick, 345);
    EXPECT_EQ(sight.toGo, 80000);
    EXPECT_EQ(sight.lane, 3);
    EXPECT_TRUE(sight.blockedInside);
    EXPECT_TRUE(sight.blockedOutside);
    ASSERT_EQ(sight.others.size(), 4u);
    const int32_t metres[] = {11, -11, 0, 0};
    const int32_t lanes[] = {1, 5, 2, 4};
    for (std::size_t k = 0; k < sight.others.size(); ++k) {
        EXPECT_EQ(sight.others[k].metresAhead, metres[k]) << k;
        EXPECT_EQ(sight.others[k].lane, lanes[k]) << k;
    }
    // The same flags as the player's own keys see.
    NeighbourFlags flags = ComputeNeighbourFlags(race);
    EXPECT_EQ(flags.blockedInside, sight.blockedInside);
    EXPECT_EQ(flags.blockedOutside, sight.blockedOutside);
}

// The mount dialog shows wins, starts and the last three places: the smart rider takes the
// horse with the better form, the passive one always the first.
TEST(MountChoice, SmartRiderTakesTheBetterForm) {
    auto game = MakeGame([] { return 0; });
    World& world = game->world;
    auto setHorse = [&](int32_t slot, int32_t starts, int32_t wins, std::initializer_list<int32_t> places) {
        world.horses[slot].starts() = starts;
        world.horses[slot].wins() = wins;
        world.histories[slot].Clear();
        int entry = 0;
        for (int32_t place : places) world.histories[slot].place[entry++] = place;
    };
    setHorse(10, 6, 2, {1, 3, 2});  // in form
    setHorse(11, 6, 0, {9, 7, 8});  // out of form
    setHorse(12, 0, 0, {});         // unraced: counted as a middling sixth
    setHorse(13, 9, 1, {4, 5, 6});
    struct Case {
        int32_t first;
        int32_t second;
        int32_t smart;
    };
    const Case cases[] = {{10, 11, 0}, {11, 10, 1}, {11, 12, 1}, {12, 10, 1}, {13, 12, 0}, {10, 10, 0}};
    auto smart = MakeRider(RiderKind::Smart);
    auto passive = MakeRider(RiderKind::None);
    for (const Case& c : cases) {
        EXPECT_EQ(smart->ChooseMount(world, c.first, c.second), c.smart) << c.first << " " << c.second;
        EXPECT_EQ(passive->ChooseMount(world, c.first, c.second), 0);
    }
}

}  // namespace
}  // namespace brn::sim
