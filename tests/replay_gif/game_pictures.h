#pragma once
// The game's pictures BITMAP0 to BITMAP9 as plain pixels, read from the
// resources, and a race run to its end with its replay kept: what the replay's GIF is
// made of, for the tests and the benchmark.

#include <string>
#include <vector>

#include "png_image/png_image.h"
#include "raceday/race_sequence.h"
#include "raceday/riding_keys.h"
#include "screens/pixel_canvas.h"
#include "shell/shell_fixture.h"

namespace brn::testing {

inline const GameBitmaps& Bitmaps() {
    static const GameBitmaps bitmaps = ReadGameBitmaps(BRN_SOURCE_DIR "/resources/bitmaps");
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
