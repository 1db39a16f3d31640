#pragma once
// The game's pictures BITMAP0 to BITMAP9 as plain pixels, read with libpng from the
// resources, and a race run to its end with its replay kept: what the replay's GIF is
// made of, for the tests and the benchmark.

#include <png.h>

#include <string>
#include <vector>

#include "raceday/race_sequence.h"
#include "raceday/riding_keys.h"
#include "replay_gif/pixel_canvas.h"
#include "shell/shell_fixture.h"

namespace brn::testing {

inline PixelImage LoadPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return {};
    PixelImage pixels(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i) {
        pixels.pixels[i] = static_cast<uint32_t>(buffer[3 * i]) << 16 | static_cast<uint32_t>(buffer[3 * i + 1]) << 8 |
                           buffer[3 * i + 2];
    }
    return pixels;
}

inline const GameBitmaps& Bitmaps() {
    static const GameBitmaps bitmaps = [] {
        GameBitmaps loaded;
        for (std::size_t n = 0; n < loaded.size(); ++n) {
            loaded[n] = LoadPng(BRN_SOURCE_DIR "/resources/bitmaps/BITMAP" + std::to_string(n) + ".png");
        }
        return loaded;
    }();
    return bitmaps;
}

// A small world's race of `runners` over `distance` metres, the player riding the first
// horse and urging now and then, run to the last finisher with every step kept for the
// replay.
inline void RunReplayedRace(Game& game, int32_t runners, int32_t distance) {
    struct QuietUi : RaceDayUi {
        void ShowRaceNotHeld() override {}
        int32_t ChooseMount(const Game&, int32_t firstRunner, int32_t) override { return firstRunner; }
        void AnnounceMount(const std::string&) override {}
    } ui;
    EnterTestField(game.world, runners, 0);
    fixtures::PutRace(game.world, WeekSlot(game.world), RaceSlot(game.world),
                      {.distance = distance, .condition = 203, .raceClass = 10, .prize = 1000});
    if (!OpenRace(game, ui)) return;
    game.replay.Start(game.race, game.world);
    while (!RaceFinished(game.race)) {
        if (game.race.raceTick % 17 == 3) PressRidingKey(game, RidingKey::Urge);
        AdvanceRace(game);
        game.replay.Record(game.race);
    }
}

}  // namespace brn::testing
