// How long one repaint of the window's picture takes: the game's canvas drawing into its
// picture and the copy of what changed into the image the window shows, for a whole race
// frame and a timer frame (the race runs on a 100 ms timer), at zoom 1 and 4; and the
// copy of the whole picture at each zoom. The list screens without the copy are in
// bench/picture_bench.cpp.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/qt/qt_canvas.h"
#include "screens/paint.h"
#include "screens_qt/golden_game.h"

namespace brn {
namespace {

const GameBitmaps& Bitmaps() {
    static const GameBitmaps bitmaps = LoadGameBitmaps(fixtures::GameBitmapFolder());
    return bitmaps;
}

struct Scene {
    explicit Scene(int zoom = 1) : zoom(zoom) {}

    int zoom;
    std::unique_ptr<Game> game = fixtures::MakeGoldenGame();
    ScreenContext screen;
    RaceView raceView = OpenRaceView(game->race);
    PixelImage picture{kPictureWidth, kPictureHeight};
    QImage window{kPictureWidth * zoom, kPictureHeight* zoom, QImage::Format_RGB32};

    // As the window repaints: draw, then copy what changed.
    void Paint() {
        PixelCanvas canvas(picture, Bitmaps());
        PaintScreen(*game, screen, raceView, canvas);
        ShowPicture(picture, canvas.changed(), zoom, window);
    }
};

void BM_RaceFrameWhole(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    scene.screen.screenState = ScreenRaceView;
    for (auto _ : state) {
        scene.raceView.frameFlag = false;
        scene.Paint();
    }
}
BENCHMARK(BM_RaceFrameWhole)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_RaceFrameTimer(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_RaceFrameTimer)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The whole picture into the window's image at zoom 1 to 4, as after a change of screen.
void BM_WholePictureCopy(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    const PixelImage picture(kPictureWidth, kPictureHeight, 0x336699u);
    QImage shown(kPictureWidth * zoom, kPictureHeight * zoom, QImage::Format_RGB32);
    for (auto _ : state) {
        ShowPicture(picture, PixelArea{0, 0, kPictureWidth, kPictureHeight}, zoom, shown);
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_WholePictureCopy)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The window's paint event at zoom 4: the zoomed picture drawn whole onto the widget's
// backing image (Qt's raster backing store is such an image).
void BM_WindowPaintAtZoom4(benchmark::State& state) {
    const PixelImage picture(kPictureWidth, kPictureHeight, 0x336699u);
    QImage shown(kPictureWidth * 4, kPictureHeight * 4, QImage::Format_RGB32);
    ShowPicture(picture, PixelArea{0, 0, kPictureWidth, kPictureHeight}, 4, shown);
    QImage backing(shown.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&backing);
        painter.drawImage(QPoint(0, 0), shown);
        painter.end();
        benchmark::DoNotOptimize(backing.constBits());
    }
}
BENCHMARK(BM_WindowPaintAtZoom4)->Unit(benchmark::kMicrosecond);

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
