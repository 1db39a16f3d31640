// The race view as the desktop window draws it, for the browser tests to compare the
// page's canvas with: a new game of a seed, confirmed as the settings dialog opens, its
// first race day (always held) started from the race card, and the picture after some
// steps of the race timer, painted after every step as the window paints every repaint.
//
//   web_race_view_picture SEED STEPS OUT.png

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "png_image/png_image.h"
#include "screens/paint.h"
#include "screens/pixel_canvas.h"
#include "shell/fake_platform.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "world/game.h"

namespace {

bool ParseNumber(std::string_view text, int64_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Paints what the shell asked to be repainted since the last paint: a picture erased to
// white first when asked so, like the window's.
class Window {
  public:
    Window(brn::Shell& shell, brn::Game& game, brn::testing::FakePlatform& platform, const brn::GameBitmaps& bitmaps)
        : shell_(shell),
          game_(game),
          platform_(platform),
          bitmaps_(bitmaps),
          picture_(brn::kPictureWidth, brn::kPictureHeight) {}

    void Paint() {
        if (platform_.repaints.empty()) return;
        if (platform_.Erased()) picture_ = brn::PixelImage(brn::kPictureWidth, brn::kPictureHeight);
        platform_.repaints.clear();
        brn::PixelCanvas canvas(picture_, bitmaps_);
        brn::PaintScreen(game_, shell_.screen(), shell_.raceView(), canvas);
    }
    const brn::PixelImage& picture() const { return picture_; }

  private:
    brn::Shell& shell_;
    brn::Game& game_;
    brn::testing::FakePlatform& platform_;
    const brn::GameBitmaps& bitmaps_;
    brn::PixelImage picture_;
};

}  // namespace

int main(int argc, char* argv[]) {
    int64_t seed = 0;
    int64_t steps = 0;
    if (argc != 4 || !ParseNumber(argv[1], seed) || !ParseNumber(argv[2], steps)) {
        std::fprintf(stderr, "usage: web_race_view_picture SEED STEPS OUT.png\n");
        return 2;
    }
    auto game = brn::MakeGame([next = seed]() mutable { return next++; });
    brn::testing::FakePlatform platform;
    brn::Shell shell(*game, platform);
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "brn-web-race-view-saves";
    if (!shell.Start(BRN_GAME_DIR, saves)) return 1;
    const brn::GameBitmaps bitmaps = brn::ReadGameBitmaps(BRN_SOURCE_DIR "/resources/bitmaps");
    Window window(shell, *game, platform, bitmaps);
    window.Paint();

    shell.MenuCommand(brn::CommandNewGame);
    window.Paint();
    for (int n = 0; n < 4; ++n) shell.KeyDown(brn::GameKey::K);  // the race button
    shell.KeyDown(brn::GameKey::I);
    window.Paint();
    if (shell.screen().screenState != brn::ScreenRaceCard) {
        std::fprintf(stderr, "the first race day showed no race card\n");
        return 1;
    }
    shell.KeyDown(brn::GameKey::I);  // the start button
    window.Paint();
    for (int64_t step = 0; step < steps && shell.screen().screenState == brn::ScreenRaceView; ++step) {
        shell.TimerTick();
        window.Paint();
    }
    if (shell.screen().screenState != brn::ScreenRaceView) {
        std::fprintf(stderr, "the race ended before %lld steps\n", static_cast<long long>(steps));
        return 1;
    }
    return brn::WritePng(window.picture(), argv[3]) ? 0 : 1;
}
