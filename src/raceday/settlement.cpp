#include "raceday/settlement.h"

#include <utility>

#include "season/planning.h"

namespace brn {
namespace {

// Purses are in 10,000 yen and prize totals in 100,000 yen: a tenth of the purse is the
// whole purse. Each share is truncated toward zero.
int32_t PurseShare(int32_t purse, double factor) { return static_cast<int32_t>(static_cast<double>(purse) * factor); }

constexpr double kPlaceShare[3] = {0.1, 0.04, 0.02};

// Runners that crossed in the same step are placed by how far past the line they got.
void OrderSameStepFinishes(RaceState& race) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int32_t k = 0; k + 1 < race.fieldSize; ++k) {
            if (race.finishTick[k] != race.finishTick[k + 1]) continue;
            if (race.runners[race.finishOrder[k]].finishPosition <
                race.runners[race.finishOrder[k + 1]].finishPosition) {
                std::swap(race.finishOrder[k], race.finishOrder[k + 1]);
                swapped = true;
            }
        }
    }
}

void CheckCourseRecord(World& world, RaceState& race) {
    race.newRecord = false;
    const int32_t winner = race.field[race.finishOrder[0]].horse;
    for (int32_t row = 0; row < kRecordRows; ++row) {
        RecordTimeRow& record = world.recordTimes[row];
        if (record.distance() != race.raceDistance) continue;
        if (record.time() > race.finishTick[0]) {
            record.time() = race.finishTick[0];
            CopyText(world.recordHolderNames[row], Text(world.horseNames[winner]));
            race.newRecord = true;
        }
        return;
    }
}

// Class earnings count a small race in full, a middle one as a fixed 40 and a big one
// at half its rate.
int32_t WinnersClassEarnings(int32_t purse) {
    if (purse < 400) return PurseShare(purse, 0.1);
    if (purse < 1000) return 40;
    return PurseShare(purse, 0.05);
}

void PayPrizes(World& world, const RaceState& race, const RaceDefinition& def) {
    const int32_t purse = def.prize();
    for (int32_t place = 0; place < 3; ++place) {
        const FieldEntry& entry = race.field[race.finishOrder[place]];
        world.horses[entry.horse].totalPrize() += PurseShare(purse, kPlaceShare[place]);
    }
    const FieldEntry& winner = race.field[race.finishOrder[0]];
    world.horses[winner.horse].wins() += 1;
    world.horses[winner.horse].classEarnings() += WinnersClassEarnings(purse);
    // In two of the classes by standing the second horse's earnings count too.
    if (def.raceClassCode() == RaceClass::StandingFrom40 || def.raceClassCode() == RaceClass::StandingFrom150) {
        world.horses[race.field[race.finishOrder[1]].horse].classEarnings() += PurseShare(purse, 0.02);
    }
    world.jockeys[winner.jockey].yearWins() += 1;
    world.jockeys[winner.jockey].careerWins() += 1;
    for (int32_t place = 0; place < 3; ++place) {
        const FieldEntry& entry = race.field[race.finishOrder[place]];
        world.jockeys[entry.jockey].yearPrize() += PurseShare(purse, kPlaceShare[place]);
    }
}

// The newest race goes to the front of the history; the eleventh oldest drops out.
void RecordInHistory(RaceHistory& history, int32_t raceId, int32_t place, int32_t jockey) {
    for (int32_t e = RaceHistory::kEntries - 1; e > 0; --e) {
        history.raceId[e] = history.raceId[e - 1];
        history.place[e] = history.place[e - 1];
        history.jockey[e] = history.jockey[e - 1];
    }
    history.raceId[0] = raceId;
    history.place[0] = place;
    history.jockey[0] = jockey;
}

void RecordRunners(World& world, const RaceState& race) {
    const int32_t raceSlot = RaceSlot(world);
    const int32_t raceId = MakeRaceId(WeekSlot(world), raceSlot);
    for (int32_t place = 0; place < race.fieldSize; ++place) {
        const FieldEntry& entry = race.field[race.finishOrder[place]];
        RecordInHistory(world.histories[entry.horse], raceId, place + 1, entry.jockey);
        world.horses[entry.horse].starts() += 1;
        world.jockeys[entry.jockey].yearRides() += 1;
        world.jockeys[entry.jockey].careerRides() += 1;
        CopyText(world.lastWeekNames[raceSlot][place], Text(world.horseNames[entry.horse]));
    }
    world.lastWeek[raceSlot].count() = race.fieldSize;
}

// Runners rest two or three weeks before their next race; entrants left out of the
// field look again from next week.
void PlanNextRaces(Game& game) {
    World& world = game.world;
    const RaceState& race = game.race;
    for (int32_t place = 0; place < race.fieldSize; ++place) {
        const int32_t horse = race.field[race.finishOrder[place]].horse;
        const int32_t weekOffset = world.horses[horse].age() <= 4 ? 3 : 2;
        PlanNextRace(game, horse, weekOffset, place, race.fieldSize);
    }
    const int32_t weekSlot = WeekSlot(world);
    const int32_t raceSlot = RaceSlot(world);
    for (int32_t horse = 0; horse < kHorseSlots; ++horse) {
        const HorseRecord& h = world.horses[horse];
        if (h.plannedWeek() == weekSlot && h.plannedRace() == raceSlot) {
            PlanNextRace(game, horse, 1, world.histories[horse].place[0], 12);
        }
    }
}

// At the hardest level big wins make the player a better jockey, up to skill 15.
int32_t SkillGain(const RaceDefinition& def, int32_t skill) {
    if (IsStandingClass(def.raceClassCode()) && skill <= 4) return 1;
    if (def.prize() < 8000) return 0;
    if (skill <= 4) return 3;
    if (skill <= 9) return 2;
    return skill <= 14 ? 1 : 0;
}

}  // namespace

void SettleRace(Game& game) {
    World& world = game.world;
    RaceState& race = game.race;
    const RaceDefinition& def = CurrentRace(world);

    OrderSameStepFinishes(race);
    CheckCourseRecord(world, race);
    PayPrizes(world, race, def);
    RecordRunners(world, race);
    PlanNextRaces(game);
    if (world.level() == GameLevel::Advanced && race.field[race.finishOrder[0]].jockey == kPlayerJockey) {
        world.jockeys[kPlayerJockey].skill() += SkillGain(def, world.jockeys[kPlayerJockey].skill());
    }
}

}  // namespace brn
