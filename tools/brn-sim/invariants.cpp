/*
 * Names the first broken rule of a game as text, or returns nullopt when none is found. The
 * world's rules come from BrokenWorldRule; the field's are tested here, runner by runner.
 */
#include "invariants.h"

#include <array>

#include "world/world_rules.h"

namespace brn::sim {
namespace {

bool IsJockey(const World& world, int32_t jockey) { return jockey >= 0 && jockey < world.jockeyCount; }

}  // namespace

std::optional<std::string> CheckWorld(const World& world) { return BrokenWorldRule(world); }

std::optional<std::string> CheckField(const Game& game) {
    const RaceState& race = game.race;
    const World& world = game.world;
    if (race.fieldSize < 5 || race.fieldSize > kMaxRunners) return "field size " + std::to_string(race.fieldSize);
    std::array<bool, kJockeySlots> riding{};
    for (int i = 0; i < race.fieldSize; ++i) {
        const FieldEntry& entry = race.field[i];
        std::string runner = "runner " + std::to_string(i) + ": ";
        // The slot range is tested first, so the age is not read from outside horses; an age of 0
        // or less also refuses the runner.
        if (entry.horse < 0 || entry.horse >= kHorseSlots || world.horses[entry.horse].age() <= 0)
            return runner + "horse cannot run";
        if (!IsJockey(world, entry.jockey)) return runner + "jockey slot beyond jockeyCount";
        if (riding[entry.jockey]) return runner + "jockey " + std::to_string(entry.jockey) + " rides twice";
        riding[entry.jockey] = true;
    }
    return std::nullopt;
}

}  // namespace brn::sim
