// How long one repaint takes on the Qt canvas, painting into an image of the window's
// size: a whole race frame and a timer frame (the race runs on a 100 ms timer), and the
// list screens.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt/qt_canvas.h"
#include "screens/paint.h"
#include "screens_qt/golden_game.h"

namespace brn {
namespace {

struct Scene {
    std::unique_ptr<Game> game = fixtures::MakeGoldenGame();
    ScreenContext screen;
    RaceView raceView = OpenRaceView(game->race);
    QImage window{374, 356, QImage::Format_RGB32};

    void Paint() {
        QPainter painter(&window);
        QtCanvas canvas(painter, fixtures::GameBitmapFolder());
        PaintScreen(*game, screen, raceView, canvas);
    }
};

void BM_RaceFrameWhole(benchmark::State& state) {
    Scene scene;
    scene.screen.screenState = ScreenRaceView;
    for (auto _ : state) {
        scene.raceView.frameFlag = false;
        scene.Paint();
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
            scene.Paint();
        });
        if (scene.game->race.runners[0].position > kFinishLine) {
            state.PauseTiming();
            scene.game = fixtures::MakeGoldenGame();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RaceFrameTimer)->Unit(benchmark::kMicrosecond);

void BM_ListScreen(benchmark::State& state) {
    Scene scene;
    scene.screen.screenState = static_cast<int32_t>(state.range(0));
    for (auto _ : state) scene.Paint();
}
BENCHMARK(BM_ListScreen)
    ->Arg(ScreenRaceMenu)
    ->Arg(ScreenJockeyList1)
    ->Arg(ScreenRaceCard)
    ->Arg(ScreenOddsTable)
    ->Arg(ScreenRaceResult)
    ->Arg(ScreenHorseRecord)
    ->Arg(ScreenTopJockeys)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brn

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
