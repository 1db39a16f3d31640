#include "season/new_game.h"

#include <cstdint>

#include "season/generation.h"
#include "season/wrapping.h"
#include "world/validation.h"

namespace brn {
namespace {

constexpr int32_t kFirstMonth = 6;  // a game opens with the summer season

void ResetRecordTimes(World& world) {
    for (int32_t row = 0; row < kRecordRows; ++row) {
        world.recordTimes[row].distance() = kRaceDistances[row];
        world.recordTimes[row].time() = save_bounds::kUnsetRecordTime;
    }
}

void EmptyHorseTable(World& world) {
    for (HorseRecord& horse : world.horses) {
        horse = HorseRecord{};
        horse.plannedWeek() = -1;
    }
    for (RaceHistory& history : world.histories) history.Clear();
}

// Every jockey starts the game without a race behind him but keeps his riding skill.
void ResetJockeys(World& world) {
    for (JockeyRecord& jockey : world.jockeys) {
        int32_t skill = jockey.skill();
        jockey = JockeyRecord{};
        jockey.skill() = skill;
    }
    world.jockeys[kPlayerJockey].skill() = 0;
}

void ClearHallOfFameJockeys(World& world) {
    for (HallJockeyRow& row : world.hallJockeys) row = HallJockeyRow{};
    for (JockeyName& name : world.hallJockeyNames) name = JockeyName{};
}

// A horse four or older that never won is retired; a retired horse stays retired.
void Retire(HorseRecord& horse) {
    if ((horse.age() >= 4 || horse.IsRetired()) && horse.wins() == 0) horse.age() = kRetiredAge;
}

// Some unsuccessful colts of a wide form spread are gelded: they run three points more
// steadily and gain two points on every distance. The age counts as unsigned, so a
// retired horse (-1) is looked at too.
void Geld(GameRandom& random, HorseRecord& horse) {
    bool candidate = static_cast<uint32_t>(horse.age()) >= 4u && horse.wins() <= 2 && horse.sexCode() == Sex::Male &&
                     static_cast<uint32_t>(horse.formAndDirt()) / 100u >= 5u;
    if (!candidate || random.Next() < 25000) return;
    horse.setSex(Sex::Gelding);
    horse.formAndDirt() = WrappingAdd(horse.formAndDirt(), -300);
    for (int band = 0; band < 3; ++band) horse.distanceRating(band) = WrappingAdd(horse.distanceRating(band), 2);
}

void Age(HorseRecord& horse) {
    if (horse.IsActive()) horse.age() += 1;
}

}  // namespace

void StartNewGame(Game& game) {
    World& world = game.world;
    world.reservedValue = 500;
    world.weekAdvancedFlag = 0;
    world.clock = GameClock{kFirstYear, kFirstMonth, 1, 1};
    world.setLevel(GameLevel::Advanced);
    ResetRecordTimes(world);
    EmptyHorseTable(world);
    ResetJockeys(world);
    ClearHallOfFameJockeys(world);
    GenerateCrop(game);
}

void TurnOverYear(Game& game) {
    World& world = game.world;
    if (world.clock.month != 13) return;
    world.clock.month = 1;
    world.clock.year += 1;
    for (HorseRecord& horse : world.horses) {
        Retire(horse);
        Geld(game.random, horse);
        Age(horse);
    }
    ShiftAgeBands(game);
}

void ShiftAgeBands(Game& game) {
    World& world = game.world;
    // From the top down, so every band moves before the one below overwrites it; the
    // oldest band leaves the table.
    for (int32_t slot = kHorseSlots - kBandSize - 1; slot >= 0; --slot) {
        world.horseNames[slot + kBandSize] = world.horseNames[slot];
        world.horses[slot + kBandSize] = world.horses[slot];
        world.histories[slot + kBandSize] = world.histories[slot];
    }
    // The youngest band is cleared for the new crop; its plans are (0, 0), not -1.
    for (int32_t slot = 0; slot < kBandSize; ++slot) {
        world.horses[slot] = HorseRecord{};
        world.histories[slot].Clear();
    }
    for (JockeyRecord& jockey : world.jockeys) {
        jockey.yearWins() = 0;
        jockey.yearRides() = 0;
        jockey.yearPrize() = 0;
    }
    GenerateCrop(game);
}

}  // namespace brn
