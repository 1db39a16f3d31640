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

namespace {

// Two runners booked with one jockey: the one that keeps him and the one that is released.
struct Clash {
    int32_t kept;
    int32_t released;
};

// The player chooses his mount; any other jockey keeps the stronger horse.
Clash DecideClash(Game& game, RaceDayUi& ui, int32_t a, int32_t b) {
    const RaceState& race = game.race;
    if (race.field[a].jockey == kPlayerJockey) {
        const bool keepFirst = ui.ChooseMount(game, a, b) == 0;
        return keepFirst ? Clash{a, b} : Clash{b, a};
    }
    const World& world = game.world;
    const bool firstWeaker = Merit(world.horses[race.field[a].horse]) < Merit(world.horses[race.field[b].horse]);
    return firstWeaker ? Clash{b, a} : Clash{a, b};
}

// The released runner takes its horse's second jockey the first time, a drawn one after.
void Rebook(Game& game, const Clash& clash, std::array<bool, kMaxRunners>& reassigned) {
    FieldEntry& entry = game.race.field[clash.released];
    if (reassigned[clash.released]) {
        DrawJockeyOtherThan(game, entry, game.race.field[clash.kept].jockey);
    } else {
        // The booked jockey (the player too) becomes the horse's second jockey.
        std::swap(entry.jockey, game.world.horses[entry.horse].secondJockey());
        reassigned[clash.released] = true;
    }
}

// One pass over every ordered pair of runners, settling each clash as it is met; true
// when there was one.
bool SettleClashes(Game& game, RaceDayUi& ui, std::array<bool, kMaxRunners>& reassigned) {
    const RaceState& race = game.race;
    bool clashed = false;
    for (int32_t a = 0; a < race.fieldSize; ++a) {
        for (int32_t b = 0; b < race.fieldSize; ++b) {
            if (a == b || race.field[a].jockey != race.field[b].jockey) continue;
            clashed = true;
            Rebook(game, DecideClash(game, ui, a, b), reassigned);
        }
    }
    return clashed;
}

}  // namespace

void ResolveJockeyConflicts(Game& game, RaceDayUi& ui) {
    // With fewer jockeys than runners some runners would always share one.
    assert(game.world.jockeyCount >= game.race.fieldSize);
    std::array<bool, kMaxRunners> reassigned{};
    while (SettleClashes(game, ui, reassigned)) {}
}

}  // namespace brn
