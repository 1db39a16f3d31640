// The season's own operations on the real calendar and bloodlines: one horse planning its
// next race, a band of 120 bred, a month of growth and the year-end lists.

#include <benchmark/benchmark.h>

#include <memory>

#include "season/calendar.h"
#include "season/generation.h"
#include "season/new_game.h"
#include "season/planning.h"
#include "season/rankings.h"
#include "world/files.h"

namespace {

using namespace brn;

// A new game on the game's data files, its generator seeded with a fixed number.
std::unique_ptr<Game> NewGame() {
    auto game = MakeGame([] { return int64_t{1}; });
    if (LoadDataFiles(game->world, BRN_GAME_DIR) != 0) return nullptr;
    game->SeedFromClock();
    StartNewGame(*game);
    return game;
}

// A winner of a few races after its last start: the search runs through the classes and
// the weight rules before it finds its three candidates.
void BM_PlanNextRace(benchmark::State& state) {
    auto game = NewGame();
    if (!game) {
        state.SkipWithError("no game data");
        return;
    }
    HorseRecord& horse = game->world.horses[0];
    horse.starts() = 6;
    horse.wins() = 2;
    horse.classEarnings() = 120;
    horse.totalPrize() = 300;
    for (auto _ : state) {
        PlanNextRace(*game, 0, 3, 2, 12);
        benchmark::DoNotOptimize(horse.plannedWeek());
    }
}
BENCHMARK(BM_PlanNextRace);

void BM_GenerateCrop(benchmark::State& state) {
    auto game = NewGame();
    if (!game) {
        state.SkipWithError("no game data");
        return;
    }
    for (auto _ : state) {
        GenerateCrop(*game);
        benchmark::DoNotOptimize(game->world.horses[0].words);
    }
}
BENCHMARK(BM_GenerateCrop)->Unit(benchmark::kMicrosecond);

// Growth of a full population of five bands.
void BM_MonthlyGrowth(benchmark::State& state) {
    auto game = NewGame();
    if (!game) {
        state.SkipWithError("no game data");
        return;
    }
    for (int32_t slot = kBandSize; slot < kHorseSlots; ++slot) {
        game->world.horses[slot] = game->world.horses[slot % kBandSize];
        game->world.horses[slot].age() = 3 + slot / kBandSize;
    }
    for (auto _ : state) {
        MonthlyGrowth(*game, 11);
        benchmark::DoNotOptimize(game->world.horses[0].words);
    }
}
BENCHMARK(BM_MonthlyGrowth)->Unit(benchmark::kMicrosecond);

// The rankings and the hall of fame over a table of prizes in reverse slot order, the
// exchange sort's longest case.
void BM_YearEndLists(benchmark::State& state) {
    auto game = NewGame();
    if (!game) {
        state.SkipWithError("no game data");
        return;
    }
    World& world = game->world;
    for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
        world.horses[slot].age() = 3 + slot / kBandSize;
        world.horses[slot].totalPrize() = slot;
    }
    for (int32_t slot = 0; slot < world.jockeyCount; ++slot) world.jockeys[slot].yearPrize() = slot;
    const auto hallJockeys = world.hallJockeys;
    const auto hallHorses = world.hallHorses;
    for (auto _ : state) {
        world.hallJockeys = hallJockeys;
        world.hallHorses = hallHorses;
        ComputeRankings(world);
        UpdateHallOfFame(world);
        benchmark::DoNotOptimize(world.horseRankOrder);
    }
}
BENCHMARK(BM_YearEndLists)->Unit(benchmark::kMicrosecond);

}  // namespace
