// The scripted riders: what they see of a race, the keys they press in a fixed race,
// and the mount they pick.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "raceday/course_layout.h"
#include "raceday/field_building.h"
#include "raceday/odds.h"
#include "raceday/settlement.h"
#include "raceday/simulation.h"
#include "riders.h"
#include "season/new_game.h"
#include "season_stats.h"
#include "simulation.h"
#include "trick_search.h"
#include "world/files.h"

namespace brn::sim {
namespace {

struct Ride {
    std::string keys;         // the key before each step, tick 1 first
    int32_t bendTick = 0;     // first step that begins with the player's runner in a bend
    int32_t stretchTick = 0;  // first step that begins within the last 111 m, where the reserve counts
    int32_t finishTick = 0;
    int32_t place = 0;  // from 1
};

// The fixed race: a level-1 game from seed 7, passive race days up to the first race the
// player rides, its field built and its odds shown.
class FixedRace : public ::testing::Test {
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
        Options options;
        SeasonStats stats;
        std::ostringstream err;
        for (int day = 0; day < 400; ++day) {
            auto trial = std::make_unique<Game>(*game_);
            SilentRaceDayUi ui;
            if (BuildField(*trial, ui) == 0 && trial->race.playerRunner >= 0) {
                ComputeOdds(*trial);
                *game_ = *trial;
                return;
            }
            ASSERT_TRUE(RunRaceDay(*game_, stats, options, err)) << err.str();
        }
        FAIL() << "the player rode no race";
    }
    static void TearDownTestSuite() { delete game_; }

    static Ride RideWith(RiderKind kind, RidingRule rule = RidingRule::Original) {
        auto game = std::make_unique<Game>(*game_);
        auto rider = MakeRider(kind, rule);
        RaceState& race = game->race;
        rider->RaceStarting(*game);
        Ride ride;
        while (race.finishedCount < race.fieldSize && race.raceTick < 100000) {
            const RunnerState& own = race.runners[race.playerRunner];
            if (ride.bendTick == 0 && IsBend(SegmentAt(race, own.position))) ride.bendTick = race.raceTick + 1;
            if (ride.stretchTick == 0 && own.position >= 468900) ride.stretchTick = race.raceTick + 1;
            ride.keys += KeyLetter(RideOneStep(*game, *rider));
            race.raceTick += 1;
            StepRace(*game);
            CheckFinish(*game);
            if (ride.finishTick == 0 && own.finished) ride.finishTick = race.raceTick;
        }
        SettleRace(*game);
        for (int32_t place = 0; place < race.fieldSize; ++place)
            if (race.finishOrder[place] == race.playerRunner) ride.place = place + 1;
        return ride;
    }

    // The keys of ticks first to last (counted from 1).
    static std::string Window(const Ride& ride, int32_t first, int32_t last) {
        return ride.keys.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    }

    static Game* game_;
};

Game* FixedRace::game_ = nullptr;

TEST_F(FixedRace, IsTheRaceThePinsWereTakenFrom) {
    EXPECT_EQ(game_->race.raceDistance, 1200);
    EXPECT_EQ(game_->race.fieldSize, 6);
    EXPECT_EQ(game_->race.playerRunner, 4);
}

TEST_F(FixedRace, PassiveRiderPressesNothing) {
    Ride ride = RideWith(RiderKind::None);
    EXPECT_EQ(ride.keys.find_first_not_of('.'), std::string::npos) << ride.keys;
}

TEST_F(FixedRace, EachRiderPressesItsKeysAroundTheBendAndInTheStretch) {
    struct Pinned {
        RiderKind kind;
        int32_t bendTick;
        const char* aroundBend;  // ticks bendTick - 4 to bendTick + 5
        int32_t stretchTick;
        const char* intoStretch;  // ticks stretchTick - 4 to stretchTick + 5
        int32_t finishTick;
        const char* lastTicks;  // ticks finishTick - 19 to finishTick
        int32_t place;
    };
    const Pinned pins[] = {
        {RiderKind::None, 235, "..........", 638, "..........", 702, "....................", 6},
        // Its whips (as many as the horse takes, 15 steps apart) fall before the last 20 steps.
        {RiderKind::Steady, 235, "..........", 636, "..........", 700, "....................", 6},
        // Restrain-then-urge pairs (a second restrain banks reserve) with whips between them.
        {RiderKind::Smart, 226, "...KK8....", 602, "K8...I.K8.", 647, "K8.....IK8.....IK8..", 1},
        // Late whips; in the final stretch an urge at once, and again as the last one has worn off.
        {RiderKind::Fair, 235, "..........", 635, "....8.I...", 698, "..I....8..I.......I.", 5},
    };
    for (const Pinned& pin : pins) {
        SCOPED_TRACE(RiderKindName(pin.kind));
        Ride ride = RideWith(pin.kind);
        EXPECT_EQ(ride.bendTick, pin.bendTick);
        EXPECT_EQ(ride.stretchTick, pin.stretchTick);
        EXPECT_EQ(ride.finishTick, pin.finishTick);
        EXPECT_EQ(ride.place, pin.place);
        EXPECT_EQ(Window(ride, ride.bendTick - 4, ride.bendTick + 5), pin.aroundBend);
        EXPECT_EQ(Window(ride, ride.stretchTick - 4, ride.stretchTick + 5), pin.intoStretch);
        EXPECT_EQ(Window(ride, ride.finishTick - 19, ride.finishTick), pin.lastTicks);
    }
}

// A ride recorded as keys, one letter a tick as KeyLetter writes them ('.' no key), pressed
// through the game's key path; the letters repeat when the race outlasts them.
struct KeyedRide {
    int32_t finishTick = 0;
    int32_t place = 0;
    int32_t finishPosition = 0;
    int32_t reserve = 0;
};

KeyedRide RideKeys(const Game& start, const std::string& keys) {
    auto game = std::make_unique<Game>(start);
    RaceState& race = game->race;
    const RunnerState& own = race.runners[race.playerRunner];
    KeyedRide ride;
    while (race.finishedCount < race.fieldSize && race.raceTick < 100000) {
        if (auto key = KeyOfLetter(keys[static_cast<std::size_t>(race.raceTick) % keys.size()]))
            PressRidingKey(*game, *key);
        race.raceTick += 1;
        StepRace(*game);
        CheckFinish(*game);
        if (ride.finishTick == 0 && own.finished) ride.finishTick = race.raceTick;
    }
    for (int32_t place = 0; place < race.fieldSize; ++place)
        if (race.finishOrder[place] == race.playerRunner) ride.place = place + 1;
    ride.finishPosition = own.finishPosition;
    ride.reserve = own.reserve;
    return ride;
}

// Rides recorded before the choice of riding rule came in give the very same race under
// the original rule: the restrain-then-urge pair every seven steps, alone and with whips.
TEST_F(FixedRace, RecordedRidesWithThePairGiveTheSameRace) {
    struct Pinned {
        const char* keys;
        int32_t finishTick;
        int32_t place;
        int32_t finishPosition;
        int32_t reserve;
    };
    const Pinned pins[] = {
        {"K8.....", 660, 1, 480111, 0},
        {"KK8....I......", 688, 1, 480164, 58},  // banks reserve: 58 at the line
        {".", 702, 6, 480148, 0},
    };
    for (const Pinned& pin : pins) {
        SCOPED_TRACE(pin.keys);
        const KeyedRide ride = RideKeys(*game_, pin.keys);
        EXPECT_EQ(ride.finishTick, pin.finishTick);
        EXPECT_EQ(ride.place, pin.place);
        EXPECT_EQ(ride.finishPosition, pin.finishPosition);
        EXPECT_EQ(ride.reserve, pin.reserve);
    }
}

// Under the new rule the pairs only lose, and the smart rider rides as the fair one: no
// restrain, urges in the final stretch only. The fair rider presses no restrain, so its
// race is the same under both rules.
TEST_F(FixedRace, UnderTheNewRuleTheSmartRiderLeavesThePairs) {
    const Ride smart = RideWith(RiderKind::Smart, RidingRule::New);
    EXPECT_EQ(smart.keys.find('K'), std::string::npos);
    EXPECT_EQ(smart.keys, RideWith(RiderKind::Fair, RidingRule::New).keys);
    const Ride fair = RideWith(RiderKind::Fair);
    EXPECT_EQ(smart.keys, fair.keys);
    EXPECT_EQ(smart.finishTick, fair.finishTick);
    EXPECT_EQ(smart.place, fair.place);
    EXPECT_NE(RideWith(RiderKind::Smart).keys.find("K8"), std::string::npos);
}

// At most one key a tick is built in; the steady rider whips only over the last 400 m and
// never beyond what its horse takes.
TEST_F(FixedRace, SteadyRiderWhipsLateAndWithinTolerance) {
    Ride ride = RideWith(RiderKind::Steady);
    const int32_t tolerance = game_->world.horses[game_->race.field[game_->race.playerRunner].horse].whipTolerance();
    EXPECT_EQ(static_cast<int32_t>(std::count(ride.keys.begin(), ride.keys.end(), 'I')), tolerance);
    EXPECT_EQ(ride.keys.find_first_not_of(".I"), std::string::npos);
}

// The view holds what the race view's strip shows: runners less than 12 m away, in whole
// metres as its rows, and the runners level on either side.
TEST(RaceSight, ShowsTheStripAroundThePlayersRunner) {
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
    RaceSight view = SeeRace(*game);
    EXPECT_EQ(view.tick, 345);
    EXPECT_EQ(view.toGo, 80000);
    EXPECT_EQ(view.lane, 3);
    EXPECT_TRUE(view.blockedInside);
    EXPECT_TRUE(view.blockedOutside);
    ASSERT_EQ(view.others.size(), 4u);
    const int32_t metres[] = {11, -11, 0, 0};
    const int32_t lanes[] = {1, 5, 2, 4};
    for (std::size_t k = 0; k < view.others.size(); ++k) {
        EXPECT_EQ(view.others[k].metresAhead, metres[k]) << k;
        EXPECT_EQ(view.others[k].lane, lanes[k]) << k;
    }
    // The same flags as the player's own keys see.
    NeighbourFlags flags = ComputeNeighbourFlags(race);
    EXPECT_EQ(flags.blockedInside, view.blockedInside);
    EXPECT_EQ(flags.blockedOutside, view.blockedOutside);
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
