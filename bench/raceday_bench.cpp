// One race day in pieces: a single step of a twelve-runner race, whole races of 3,600 m
// and 1,000 m, and the building of a field from a long entry list. The world is the small
// one the tests build in code, with one race and horses of varied abilities, so no data
// files are needed.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "fixtures/small_world.h"
#include "raceday/field_building.h"
#include "raceday/riding_keys.h"
#include "raceday/simulation.h"
#include "world/game.h"

namespace {

using namespace brn;

constexpr int32_t kJockeys = 30;

// A horse drawn from plausible ranges: paces 30 to 130, ratings about 1500 to 1700,
// every running style, some form spread and dirt penalty, varied whips.
void PutRunner(World& world, GameRandom& random, int32_t slot) {
    HorseRecord& horse = world.horses[slot];
    horse = HorseRecord{};
    auto draw = [&random](int32_t count) { return random.Next() * count / GameRandom::kRange; };
    horse.age() = 4 + draw(3);
    horse.paceEarly() = 30 + draw(100);
    horse.paceMiddle() = 30 + draw(100);
    horse.paceLate() = 30 + draw(100);
    for (int band = 0; band < 3; ++band) horse.distanceRating(band) = 1500 + draw(200);
    horse.runningStyle() = draw(4);
    horse.formAndDirt() = 100 * draw(8) + draw(40);
    horse.whipResponse() = 5 + draw(10);
    horse.whipTolerance() = 2 + draw(6);
    horse.totalPrize() = draw(3000);
    horse.starts() = draw(30);
    horse.regularJockey() = 1 + slot % (kJockeys - 1);
    horse.secondJockey() = 1 + (slot + 7) % (kJockeys - 1);
    world.histories[slot].Clear();
    CopyText(world.horseNames[slot], "Runner" + std::to_string(slot));
}

// A game whose current race (June, week 1, race 1) has the given distance and entries,
// `equalStandings` of which share one class standing; the others all differ.
std::unique_ptr<Game> MakeRaceDay(int32_t distance, int32_t entries, int32_t equalStandings) {
    auto game = fixtures::MakeSmallGame();
    World& world = game->world;
    // More jockeys than a full field, so that bookings settle without many random draws.
    world.jockeyCount = kJockeys;
    for (int32_t j = fixtures::kSmallJockeyCount; j < kJockeys; ++j) world.jockeys[j].skill() = j % 16;
    for (int32_t row = 0; row < kRecordRows; ++row) {
        world.recordTimes[row].distance() = kRaceDistances[row];
        world.recordTimes[row].time() = 3000;
    }

    RaceDefinition& race = CurrentRace(world);
    race.distance() = distance;
    race.condition() = 204;
    race.raceClass() = 10;
    race.prize() = 3000;

    GameRandom random;
    random.Seed(7);
    for (int32_t k = 0; k < entries; ++k) {
        const int32_t slot = 120 + 3 * k;
        PutRunner(world, random, slot);
        HorseRecord& horse = world.horses[slot];
        horse.classEarnings() = k < equalStandings ? 200 : 1000 + k;
        horse.plannedWeek() = WeekSlot(world);
        horse.plannedRace() = RaceSlot(world);
    }
    return game;
}

// A race at the start: twelve runners lined up by field building.
std::unique_ptr<Game> MakeStartedRace(int32_t distance) {
    auto game = MakeRaceDay(distance, 12, 0);
    SilentRaceDayUi ui;
    if (BuildField(*game, ui) != 0) return nullptr;
    return game;
}

// One step of a twelve-runner 3,600 m race; every 1,500 steps the race starts again, so
// the steps sample the whole race (start, bends, holds, whips, the finish).
void BM_StepRace(benchmark::State& state) {
    auto game = MakeStartedRace(3600);
    if (!game) {
        state.SkipWithError("no field");
        return;
    }
    const RaceState start = game->race;
    int32_t steps = 0;
    for (auto _ : state) {
        if (++steps == 1500) {
            game->race = start;
            steps = 0;
        }
        ++game->race.raceTick;  // as the race timer does before every step
        StepRace(*game);
        benchmark::DoNotOptimize(game->race.runners[0].position);
    }
}
BENCHMARK(BM_StepRace);

// The same steps with runner 0 ridden by the player under a riding rule (0 original, 1
// new): a restrain, an urge and a whip in every ten steps, through the key path. The rule
// lives in the keys alone, so the step costs the same under both.
void BM_RiddenStep(benchmark::State& state) {
    auto game = MakeStartedRace(3600);
    if (!game) {
        state.SkipWithError("no field");
        return;
    }
    const RidingRule rule = state.range(0) == 1 ? RidingRule::New : RidingRule::Original;
    game->race.playerRunner = 0;
    const RaceState start = game->race;
    constexpr RidingKey kKeys[] = {RidingKey::Restrain, RidingKey::Urge, RidingKey::Whip};
    int32_t steps = 0;
    for (auto _ : state) {
        if (++steps == 1500) {
            game->race = start;
            steps = 0;
        }
        if (steps % 10 < 3) PressRidingKey(*game, kKeys[steps % 10], rule);
        ++game->race.raceTick;
        StepRace(*game);
        benchmark::DoNotOptimize(game->race.runners[0].position);
    }
}
BENCHMARK(BM_RiddenStep)->Arg(0)->Arg(1);

// The steps and finish checks of a whole twelve-runner race, as the timer runs them.
void BM_WholeRaceSteps(benchmark::State& state) {
    auto game = MakeStartedRace(static_cast<int32_t>(state.range(0)));
    if (!game) {
        state.SkipWithError("no field");
        return;
    }
    const RaceState start = game->race;
    for (auto _ : state) {
        game->race = start;
        RaceState& race = game->race;
        while (race.finishedCount < race.fieldSize) {
            ++race.raceTick;
            StepRace(*game);
            CheckFinish(*game);
        }
        benchmark::DoNotOptimize(race.finishTick[0]);
    }
}
BENCHMARK(BM_WholeRaceSteps)->Arg(3600)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole race through FastForwardRace, its settlement and the runners' next plans
// included. The world the settlement changes is restored outside the timing.
void BM_FastForwardRace(benchmark::State& state) {
    auto game = MakeStartedRace(static_cast<int32_t>(state.range(0)));
    if (!game) {
        state.SkipWithError("no field");
        return;
    }
    const auto start = std::make_unique<Game>(*game);
    for (auto _ : state) {
        state.PauseTiming();
        *game = *start;
        state.ResumeTiming();
        FastForwardRace(*game);
        benchmark::DoNotOptimize(game->race.finishTick[0]);
    }
}
BENCHMARK(BM_FastForwardRace)->Arg(3600)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Building a field of twelve from 40 entries, state.range(0) of them with equal standings
// (so the 601 shuffle passes draw for each pair of equal neighbours). Field building
// changes the entrants' jockeys for good; they are put back before each build.
void BM_BuildField(benchmark::State& state) {
    auto game = MakeRaceDay(3600, 40, static_cast<int32_t>(state.range(0)));
    const auto horses = std::make_unique<std::array<HorseRecord, kHorseSlots>>(game->world.horses);
    SilentRaceDayUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        game->world.horses = *horses;
        state.ResumeTiming();
        benchmark::DoNotOptimize(BuildField(*game, ui));
    }
}
BENCHMARK(BM_BuildField)->Arg(0)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
