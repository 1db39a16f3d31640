#include "raceday/field_building.h"

#include <array>
#include <cstring>
#include <utility>

#include "raceday/course_layout.h"
#include "raceday/field_steps.h"
#include "raceday/mount_offer.h"
#include "season/planning.h"

namespace brn {
namespace {

constexpr int32_t kMinEntries = 5;
constexpr int32_t kShufflePasses = 601;
constexpr int32_t kGateSwaps = 20;

// The horses that planned this race, in slot order.
struct EntryList {
    std::array<int32_t, kHorseSlots> horse{};
    std::array<int32_t, kHorseSlots> standing{};
    int32_t length = 0;
};

void CollectEntries(const World& world, EntryList& entries) {
    const int32_t weekSlot = WeekSlot(world);
    const int32_t raceSlot = RaceSlot(world);
    for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
        const HorseRecord& horse = world.horses[slot];
        if (!horse.IsActive()) continue;
        if (horse.plannedWeek() == weekSlot && horse.plannedRace() == raceSlot) {
            entries.horse[entries.length++] = slot;
        }
    }
}

int32_t NewestPlace(const World& world, int32_t horse) { return world.histories[horse].place[0]; }

// How many starters the class of the race allows.
int32_t MaxField(RaceClass raceClass) {
    switch (raceClass) {
        case RaceClass::Debut:
            return 6;
        case RaceClass::Maiden:
        case RaceClass::NonWinners:
            return 8;
        case RaceClass::WinnersUpTo50:
        case RaceClass::WinnersUpTo90:
        case RaceClass::WinnersUpTo150:
            return 10;
        case RaceClass::StandingFrom40:
        case RaceClass::StandingFrom80:
        case RaceClass::StandingFrom150:
        case RaceClass::StandingFrom300:
            return 12;
    }
    return IsStandingClass(raceClass) ? 12 : 8;  // codes of no class
}

void SwapEntries(EntryList& entries, int32_t k) {
    std::swap(entries.horse[k], entries.horse[k + 1]);
    std::swap(entries.standing[k], entries.standing[k + 1]);
}

// A run of neighbours of equal standing, entries first to last.
struct EqualRun {
    int32_t first;
    int32_t last;
};

// One pass over a run: each neighbour pair in turn is exchanged when its draw is above
// 8192 (`exchanges`, one a pair, in order). The horse carried forward by the exchanges is
// kept aside, so that no entry is read back just after it was written.
const uint8_t* ShuffleRun(const uint8_t* exchanges, EntryList& entries, EqualRun run) {
    int32_t carried = entries.horse[run.first];
    // Selected by masks, not by a branch: three draws in four exchange, at random.
    for (int32_t k = run.first; k < run.last; ++k) {
        const int32_t next = entries.horse[k + 1];
        const int32_t keep = -static_cast<int32_t>(*exchanges++);  // all ones when the pair is exchanged
        entries.horse[k] = (next & keep) | (carried & ~keep);
        carried = (carried & keep) | (next & ~keep);
    }
    entries.horse[run.last] = carried;
    return exchanges;
}

// A pass's draws, in the order of the pairs: whether each is above 8192. Drawn four at a
// time, as the pass would draw them one by one.
void DrawExchanges(GameRandom& random, uint8_t* exchanges, int32_t count) {
    int32_t k = 0;
    for (; k + 4 <= count; k += 4) {
        const std::array<int32_t, 4> draws = random.NextFour();
        for (int32_t j = 0; j < 4; ++j) exchanges[k + j] = draws[j] > 8192 ? 1 : 0;
    }
    for (; k < count; ++k) exchanges[k] = random.Next() > 8192 ? 1 : 0;
}

// Among horses of equal standing the draw decides: 601 passes over the neighbours of
// equal standing. An exchange of equals leaves the standings as they were, so every pass
// draws for the same neighbours, found once as runs.
void ShuffleEqualStandings(Game& game, EntryList& entries) {
    std::array<EqualRun, kHorseSlots> runs{};
    int32_t count = 0;
    int32_t pairs = 0;
    for (int32_t k = 0; k + 1 < entries.length; ++k) {
        if (entries.standing[k] != entries.standing[k + 1]) continue;
        ++pairs;
        if (count > 0 && runs[count - 1].last == k) {
            runs[count - 1].last = k + 1;
        } else {
            runs[count++] = {k, k + 1};
        }
    }
    if (count == 0) return;
    GameRandom random = game.random;  // a local copy draws faster
    std::array<uint8_t, kHorseSlots> exchanges{};
    for (int32_t pass = 0; pass < kShufflePasses; ++pass) {
        DrawExchanges(random, exchanges.data(), pairs);
        const uint8_t* next = exchanges.data();
        for (int32_t r = 0; r < count; ++r) next = ShuffleRun(next, entries, runs[r]);
    }
    game.random = random;
}

// The best-standing horses get the places; among equals the draw decides.
void RankEntries(Game& game, EntryList& entries) {
    for (int32_t k = 0; k < entries.length; ++k) {
        entries.standing[k] = classStanding(game.world, entries.horse[k], 0, game.world.clock.month);
    }
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int32_t k = 0; k + 1 < entries.length; ++k) {
            if (entries.standing[k] < entries.standing[k + 1]) {
                SwapEntries(entries, k);
                swapped = true;
            }
        }
    }
    ShuffleEqualStandings(game, entries);
}

// Gate numbers: twenty exchanges of two drawn runners.
void DrawGates(Game& game) {
    RaceState& race = game.race;
    for (int32_t swap = 0; swap < kGateSwaps; ++swap) {
        const int32_t r1 = game.random.Next();
        const int32_t r2 = game.random.Next();
        std::swap(race.field[r1 * race.fieldSize / 32769], race.field[r2 * race.fieldSize / 32769]);
    }
}

void AnnouncePlayerMount(Game& game, RaceDayUi& ui) {
    RaceState& race = game.race;
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        if (race.field[k].jockey != kPlayerJockey) continue;
        race.playerRunner = k;
        ui.AnnounceMount(MountAnnouncementText(game, race.field[k].horse));
    }
}

// The horse's rating for the distance band, less its dirt penalty, and its form on the day.
int32_t RaceRating(Game& game, const HorseRecord& horse) {
    const RaceState& race = game.race;
    int32_t rating = horse.distanceRating((race.raceDistance - 1) / 1200);
    if (race.surface() == Surface::Dirt) rating -= horse.dirtPenalty();
    const int32_t r = game.random.Next();
    return rating + 2 - r * horse.formSpread() / 32767;
}

void PutRunnersAtTheStart(Game& game) {
    World& world = game.world;
    RaceState& race = game.race;
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        HorseRecord& horse = world.horses[race.field[k].horse];
        race.raceRating[k] = RaceRating(game, horse);
        race.finishTick[k] = 0;
        race.finishOrder[k] = 0;
        RunnerState& runner = race.runners[k];
        runner.position = race.startPosition;
        runner.finished = false;
        runner.lane = k + 1;
        runner.gaitPhase = game.random.Next() % 12;
        runner.reserve = 0;
        runner.surge = 0;
        race.whipCount[k] = 0;
        race.whipBoost[k] = 0;
        // Whoever rides today is the horse's regular jockey from now on.
        horse.regularJockey() = race.field[k].jockey;
    }
    race.finishedCount = 0;
    race.raceTick = 0;
    race.figuresTick = -1;  // the figures of the last field are not this one's, whatever the ticks
    const char* layout = CourseLayoutFor(race.raceDistance);
    std::memcpy(race.courseLayout.data(), layout, race.courseLayout.size());
}

}  // namespace

int32_t BuildField(Game& game, RaceDayUi& ui) {
    World& world = game.world;
    RaceState& race = game.race;
    const RaceDefinition& def = CurrentRace(world);

    world.lastWeek[RaceSlot(world)].count() = 0;
    race.raceDistance = def.distance();
    race.raceSurface = def.surface();
    game.SeedFromClock();

    EntryList entries;
    CollectEntries(world, entries);
    if (entries.length < kMinEntries) {
        ui.ShowRaceNotHeld();
        for (int32_t k = 0; k < entries.length; ++k) {
            const int32_t horse = entries.horse[k];
            PlanNextRace(game, horse, 1, NewestPlace(world, horse), 12);
        }
        return 1;
    }

    const int32_t maxField = MaxField(def.raceClassCode());
    if (entries.length > maxField) RankEntries(game, entries);
    race.fieldSize = entries.length < maxField ? entries.length : maxField;
    for (int32_t k = 0; k < race.fieldSize; ++k) race.field[k].horse = entries.horse[k];

    BookRegularJockeys(game);
    ResolveJockeyConflicts(game, ui);
    race.playerRunner = -1;
    DrawGates(game);
    AssignWeights(game);
    AnnouncePlayerMount(game, ui);
    race.startPosition = kFinishLine - race.raceDistance * 100;
    PutRunnersAtTheStart(game);
    return 0;
}

}  // namespace brn
