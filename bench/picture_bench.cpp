// How long the game's own canvas takes to draw its picture, with no window: a whole
// redraw of each list screen (text and pictures), the first picture of a race and one
// timer frame of it (the race runs on a 100 ms timer).
//
// build/picture_bench --benchmark_filter=...

#include <benchmark/benchmark.h>

#include "fixtures/golden_game.h"
#include "png_image/png_image.h"
#include "raceday/odds.h"
#include "screens/paint.h"
#include "screens/pixel_canvas.h"

namespace brn {
namespace {

const GameBitmaps& Bitmaps() {
    static const GameBitmaps bitmaps = ReadGameBitmaps(fixtures::GameBitmapPath());
    return bitmaps;
}

struct Scene {
    std::unique_ptr<Game> game = fixtures::MakeGoldenGame();
    ScreenContext screen;
    RaceView raceView = OpenRaceView(game->race);
    PixelImage picture{kPictureWidth, kPictureHeight};

    PixelArea Paint() {
        PixelCanvas canvas(picture, Bitmaps());
        PaintScreen(*game, screen, raceView, canvas);
        return canvas.changed();
    }
};

void BM_ListScreen(benchmark::State& state) {
    Scene scene;
    TableOdds(*scene.game);
    scene.screen.screenState = static_cast<ScreenState>(state.range(0));
    scene.screen.selectedHorse = fixtures::kGoldenRecordHorse;
    for (auto _ : state) benchmark::DoNotOptimize(scene.Paint());
}
BENCHMARK(BM_ListScreen)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (ScreenState screen : {ScreenRaceMenu, ScreenJockeyList1, ScreenRaceCard, ScreenOddsTable, ScreenRaceResult,
                                   ScreenHorseRecord, ScreenTopJockeys, ScreenHallHorses})
            b->Arg(static_cast<int64_t>(screen));
    })
    ->Unit(benchmark::kMicrosecond);

void BM_RaceFrameWhole(benchmark::State& state) {
    Scene scene;
    scene.screen.screenState = ScreenRaceView;
    for (auto _ : state) {
        scene.raceView.frameFlag = false;
        benchmark::DoNotOptimize(scene.Paint());
    }
}
BENCHMARK(BM_RaceFrameWhole)->Unit(benchmark::kMicrosecond);

void BM_RaceFrameTimer(benchmark::State& state) {
    Scene scene;
    scene.screen.screenState = ScreenRaceView;
    scene.Paint();
    for (auto _ : state) {
        fixtures::RunGoldenRace(*scene.game, 1, [&] {
            scene.raceView.frameFlag = true;
            benchmark::DoNotOptimize(scene.Paint());
        });
        if (scene.game->race.runners[0].position > kFinishLine) {
            state.PauseTiming();
            scene.game = fixtures::MakeGoldenGame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RaceFrameTimer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brn
