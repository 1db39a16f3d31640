// A whole simulated year (48 weeks of race days and the year's end) on a full population,
// and the saved game written and read back.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "season/new_game.h"
#include "season_stats.h"
#include "simulation.h"
#include "world/files.h"

namespace {

using namespace brn;

int64_t RaceDaysPerYear(const World& world) { return int64_t{world.weeksPerMonth} * 12 * world.racesPerDay; }

// A new game five years on, when all five bands are filled.
std::unique_ptr<Game> SteadyGame() {
    int64_t clock = 1;
    auto game = MakeGame([clock]() mutable { return clock++; });
    if (LoadDataFiles(game->world, BRN_GAME_DIR) != 0) return nullptr;
    game->SeedFromClock();
    StartNewGame(*game);
    sim::Options options;
    sim::SeasonStats stats;
    std::ostringstream ignored;
    for (int64_t day = 0; day < 5 * RaceDaysPerYear(game->world); ++day)
        sim::RunRaceDay(*game, stats, options, ignored);
    return game;
}

void BM_SimulatedYear(benchmark::State& state) {
    auto steady = SteadyGame();
    if (!steady) {
        state.SkipWithError("no game data");
        return;
    }
    auto game = std::make_unique<Game>();
    sim::Options options;
    std::ostringstream ignored;
    for (auto _ : state) {
        state.PauseTiming();
        *game = *steady;
        sim::SeasonStats stats;
        state.ResumeTiming();
        for (int64_t day = 0; day < RaceDaysPerYear(game->world); ++day)
            sim::RunRaceDay(*game, stats, options, ignored);
    }
}
BENCHMARK(BM_SimulatedYear)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoad(benchmark::State& state) {
    auto game = SteadyGame();
    if (!game) {
        state.SkipWithError("no game data");
        return;
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "brn-bench-save";
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        if (SaveGame(game->world, folder) != 0 || LoadGame(game->world, folder) != 0)
            state.SkipWithError("save or load failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMicrosecond);

// The same without the disk: the bytes of the saved game written and read back, checks included.
void BM_EncodeAndDecodeSave(benchmark::State& state) {
    auto game = SteadyGame();
    if (!game) {
        state.SkipWithError("no game data");
        return;
    }
    for (auto _ : state) {
        Bytes bytes = EncodeSavedGame(game->world);
        if (DecodeSavedGame(bytes, game->world) != FileFault::None) state.SkipWithError("refused");
    }
}
BENCHMARK(BM_EncodeAndDecodeSave)->Unit(benchmark::kMicrosecond);

}  // namespace
