#include <array>
#include <cassert>
#include <cstdint>
#include <utility>

#include "raceday/field_steps.h"

namespace brn {
namespace {

constexpr int32_t kBigRacePrize = 8000;

// The strength a jockey weighs when booked on two horses: prize money per year of age
// and the middle-distance rating. Compared as unsigned numbers, so a negative merit
// counts as very strong.
uint32_t Merit(const HorseRecord& horse) {
    const int32_t perYear = horse.totalPrize() / horse.age();
    return static_cast<uint32_t>(perYear) + (static_cast<uint32_t>(horse.distanceRating(1)) - 1550u) * 1000u;
}

// Any jockey slot, the player's included.
int32_t RandomJockey(Game& game) {
    const int32_t r = game.random.Next();
    return static_cast<int32_t>(r / 32768.0 * game.world.jockeyCount);
}

void DrawJockeyOtherThan(Game& game, FieldEntry& entry, int32_t otherJockey) {
    do {
        entry.jockey = RandomJockey(game);
    } while (entry.jockey == otherJockey);
}

}  // namespace

void BookRegularJockeys(Game& game) {
    World& world = game.world;
    RaceState& race = game.race;
    const bool bigRace = CurrentRace(world).prize() >= kBigRacePrize;
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        HorseRecord& horse = world.horses[race.field[k].horse];
        if (bigRace && world.jockeys[horse.regularJockey()].skill() < world.jockeys[horse.secondJockey()].skill()) {
            std::swap(horse.regularJockey(), horse.secondJockey());
        }
        race.field[k].jockey = horse.regularJockey();
    }
}

void ResolveJockeyConflicts(Game& game, RaceDayUi& ui) {
    World& world = game.world;
    RaceState& race = game.race;
    // With fewer jockeys than runners some runners would always share one.
    assert(world.jockeyCount >= race.fieldSize);

    std::array<bool, kMaxRunners> reassigned{};
    bool conflict = true;
    while (conflict) {
        conflict = false;
        for (int32_t a = 0; a < race.fieldSize; ++a) {
            for (int32_t b = 0; b < race.fieldSize; ++b) {
                if (a == b || race.field[a].jockey != race.field[b].jockey) continue;
                conflict = true;
                int32_t released = 0;
                int32_t kept = 0;
                if (race.field[a].jockey == kPlayerJockey) {
                    const bool keepFirst = ui.ChooseMount(game, a, b) == 0;
                    kept = keepFirst ? a : b;
                    released = keepFirst ? b : a;
                } else {
                    const bool firstWeaker =
                        Merit(world.horses[race.field[a].horse]) < Merit(world.horses[race.field[b].horse]);
                    released = firstWeaker ? a : b;
                    kept = firstWeaker ? b : a;
                }
                FieldEntry& entry = race.field[released];
                if (reassigned[released]) {
                    DrawJockeyOtherThan(game, entry, race.field[kept].jockey);
                } else {
                    // The booked jockey (the player too) becomes the horse's second jockey.
                    std::swap(entry.jockey, world.horses[entry.horse].secondJockey());
                    reassigned[released] = true;
                }
            }
        }
    }
}

}  // namespace brn
