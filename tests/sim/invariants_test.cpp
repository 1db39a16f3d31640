/*
 * Damages a valid game state one rule at a time and expects the checker to name the broken rule
 * word for word. CheckWorld covers the stored world and CheckField the line-up of one race; both
 * give an empty optional when the rules hold and a message otherwise. The undamaged state is
 * checked as well, so a message can be put down to the damage.
 */
#include <gtest/gtest.h>

#include <functional>

#include "invariants.h"
#include "world/world_fixture.h"

namespace brn::sim {
namespace {

struct Breakage {
    const char* name;
    std::function<void(World&)> breakIt;
    const char* expected;
};

TEST(SimInvariants, TheFixtureHolds) {
    auto world = testing::MakeValidWorld();
    EXPECT_EQ(CheckWorld(*world), std::nullopt);
}

TEST(SimInvariants, NamesTheFirstBrokenRule) {
    const Breakage cases[] = {
        {"age outside its band", [](World& w) { w.horses[7].age() = 4; }, "horse slot 7: age 4 outside its band"},
        {"plan of an empty race slot", [](World& w) { w.horses[7].plannedRace() = 9; },
         "horse slot 7: plan names an empty race slot"},
        {"plan beyond the calendar", [](World& w) { w.horses[7].plannedWeek() = 48; },
         "horse slot 7: plan names no calendar slot"},
        {"jockey beyond the count", [](World& w) { w.horses[14].secondJockey() = 30; },
         "horse slot 14: jockey slot beyond jockeyCount"},
        {"history gap",
         [](World& w) {
             // All three fields are filled so that entry 2 itself is whole and only the gap before
             // it breaks a rule.
             w.histories[7].raceId[2] = 5;
             w.histories[7].place[2] = 1;
             w.histories[7].jockey[2] = 1;
         },
         "horse slot 7: history has a gap before entry 2"},
        {"half-empty history entry", [](World& w) { w.histories[7].jockey[0] = -1; },
         "horse slot 7: history entry 0 half empty"},
        {"horse name without NUL", [](World& w) { w.horseNames[3].fill('a'); }, "horse slot 3: name without NUL"},
        {"jockey name without NUL", [](World& w) { w.jockeyNames[2].fill('a'); }, "jockey 2: name without NUL"},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, or damage from an earlier one could be reported instead.
        auto world = testing::MakeValidWorld();
        c.breakIt(*world);
        EXPECT_EQ(CheckWorld(*world), std::optional<std::string>(c.expected));
    }
}

TEST(SimInvariants, FieldNeedsDistinctJockeysAndRunnableHorses) {
    auto game = MakeGame();
    World& world = game->world;
    testing::FillStaticData(world);
    testing::FillGamePart(world);
    RaceState& race = game->race;
    race.fieldSize = 5;
    // Horses 0, 7, 14, 21 and 28 with jockeys 0 to 4, so no rider repeats.
    for (int i = 0; i < 5; ++i) race.field[i] = FieldEntry{7 * i, i};
    EXPECT_EQ(CheckField(*game), std::nullopt);
    // Runner 1 has jockey 1 already; the later of the two runners is named.
    race.field[3].jockey = 1;
    EXPECT_EQ(CheckField(*game), std::optional<std::string>("runner 3: jockey 1 rides twice"));
    // Jockey 3 goes back first, so that the empty horse slot is the one broken rule.
    race.field[3].jockey = 3;
    race.field[4].horse = 1;  // an empty slot
    EXPECT_EQ(CheckField(*game), std::optional<std::string>("runner 4: horse cannot run"));
    race.fieldSize = 4;
    EXPECT_EQ(CheckField(*game), std::optional<std::string>("field size 4"));
}

}  // namespace
}  // namespace brn::sim
