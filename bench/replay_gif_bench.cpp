// The replay's GIF of the longest race of the calendar, 3,600 m with a full field of
// twelve, written at zoom 1 and zoom 2 (the window enlarged). The goal: under 1.5 s at
// zoom 2.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "replay_gif/game_pictures.h"
#include "replay_gif/replay_gif.h"

namespace {

void BM_WriteReplayGif(benchmark::State& state) {
    auto game = brn::fixtures::MakeSmallGame();
    brn::fixtures::PutStarterCalendar(game->world);
    brn::testing::RunReplayedRace(*game, 12, 3600);
    const brn::GameBitmaps& bitmaps = brn::testing::Bitmaps();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "brn_replay_gif_bench.gif";
    const auto zoom = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        if (!brn::WriteReplayGif(*game, bitmaps, file, zoom)) state.SkipWithError("the GIF was not written");
    }
    state.counters["frames"] = game->replay.frameCount();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}
BENCHMARK(BM_WriteReplayGif)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
