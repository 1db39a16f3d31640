// One race day in pieces: a single step of a twelve-runner race, whole races of 3,600 m
// and 1,000 m, and the building of a field from a long entry list. The world is the small
// one the tests build in code, with one race and horses of varied abilities, so no data
// files are needed.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "fixtures/race_day.h"
#include "raceday/field_building.h"
#include "raceday/riding_keys.h"
#include "raceday/simulation.h"
#include "world/game.h"

namespace {

using namespace brn;
using fixtures::MakeRaceDay;
using fixtures::MakeStartedRace;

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
