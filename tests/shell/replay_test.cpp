// The replay against the race it replays: a 1,000 m race ridden with a fixed list of
// keys, drawn picture by picture as the window draws it, then replayed and drawn again
// through the same code; the memory the replay of the longest race holds; and a race
// longer than the replay's frames.

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <vector>

#include "fixtures/recording_canvas.h"
#include "screens/paint.h"
#include "shell/shell_fixture.h"
#include "world/files.h"

namespace brn::testing {
namespace {

using fixtures::RecordingCanvas;
using Picture = std::vector<RecordingCanvas::Call>;

// The player's keys, by step: an urge now and then, the whip, a try to move out and in.
std::optional<GameKey> KeyAtStep(int32_t step) {
    if (step % 23 == 5) return GameKey::Eight;
    if (step % 37 == 11) return GameKey::O;
    if (step % 41 == 29) return GameKey::U;
    if (step > 300 && step % 9 == 0) return GameKey::I;
    if (step % 53 == 50) return GameKey::K;
    return std::nullopt;
}

class ReplayTest : public ShellTest {
  protected:
    void StartRiddenRace(int32_t runners, int32_t distance) {
        EnterField(runners, 0);
        fixtures::PutRace(world(), WeekSlot(world()), RaceSlot(world()),
                          {.distance = distance, .condition = 203, .raceClass = 10, .prize = 1000});
        ShowScreen(ScreenRaceMenu, 4);
        shell->KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRaceCard);
        ShowScreen(ScreenRaceCard, 2);
        shell->KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRaceView);
    }

    // The picture of `screenState` drawn through the shell's race view, as the window
    // would draw it now.
    Picture Paint(ScreenState screenState) {
        ScreenContext shown = screen();
        shown.screenState = screenState;
        RecordingCanvas canvas;
        PaintScreen(*game, shown, shell->raceView(), canvas);
        return canvas.calls;
    }
};

TEST_F(ReplayTest, TheReplayDrawsFrameForFrameWhatTheRaceDrew) {
    StartRiddenRace(8, 1000);
    ASSERT_EQ(game->race.playerRunner >= 0, true);
    std::vector<Picture> live{Paint(ScreenRaceView)};
    while (screen().screenState == ScreenRaceView) {
        if (const auto key = KeyAtStep(game->race.raceTick)) shell->KeyDown(*key);
        shell->TimerTick();
        // The window draws each step's picture; the last step's is drawn here too, though
        // the window passes straight to the result (whose erase would make it whole).
        if (screen().screenState == ScreenRaceResult) shell->raceView().erased = false;
        live.push_back(Paint(ScreenRaceView));
    }
    ASSERT_EQ(screen().screenState, ScreenRaceResult);
    EXPECT_EQ(static_cast<int32_t>(live.size()), game->race.raceTick + 1);
    const Bytes saved = EncodeSavedGame(world());

    shell->KeyDown(GameKey::R);
    ASSERT_EQ(screen().screenState, ScreenReplay);
    std::vector<Picture> replayed{Paint(ScreenReplay)};
    for (int32_t frame = 1; frame < game->replay.frameCount(); ++frame) {
        shell->TimerTick();
        ASSERT_EQ(screen().replayFrame, frame);
        replayed.push_back(Paint(ScreenReplay));
    }
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenRaceResult);

    ASSERT_EQ(replayed.size(), live.size());
    for (std::size_t frame = 0; frame < live.size(); ++frame) {
        ASSERT_TRUE(replayed[frame] == live[frame]) << "frame " << frame << " differs";
    }
    // The start drew everything, the steps only what moved.
    EXPECT_GT(live.front().size(), 385u);
    EXPECT_LT(live.back().size(), 100u);
    EXPECT_EQ(EncodeSavedGame(world()), saved);
}

// The longest race of the calendar with a full field of twelve.
TEST_F(ReplayTest, TheReplayOfTheLongestRaceHoldsUnderOneMegabyte) {
    StartRiddenRace(12, 3600);
    ASSERT_EQ(game->race.fieldSize, 12);
    ASSERT_EQ(game->race.raceDistance, 3600);
    RunRace();
    ASSERT_EQ(screen().screenState, ScreenRaceResult);
    const int32_t frames = game->replay.frameCount();
    EXPECT_EQ(frames, game->race.raceTick + 1);
    const std::size_t bytes = sizeof(RaceReplay) + game->replay.memoryBytes();
    std::cout << "replay of a 3600 m race of 12 runners: " << frames << " frames, " << bytes << " bytes\n";
    RecordProperty("ReplayFrames", frames);
    RecordProperty("ReplayBytes", static_cast<int>(bytes));
    EXPECT_LT(bytes, 1024u * 1024u);
}

// A race held in place until `steps - 1` steps have run, then finished by its last step:
// a race of exactly `steps` steps, however slow no real race is.
void RunHeldRace(Shell& shell, Game& game, int32_t steps) {
    RaceState& race = game.race;
    while (race.raceTick < steps - 1) {
        shell.TimerTick();
        for (int32_t k = 0; k < race.fieldSize; ++k) race.runners[k].position = kFinishLine - 100000;
    }
    for (int32_t k = 0; k < race.fieldSize; ++k) race.runners[k].position = kFinishLine - 1;
    shell.TimerTick();
}

// A race longer than the replay's frames: a replay of the race's start and every step up to
// the limit is kept whole, plays to its last frame and is exported; one step more, and the
// replay is dropped, memory and all, and nothing offers it.
TEST_F(ReplayTest, ARaceLongerThanTheReplaysFramesLeavesNoReplay) {
    struct Case {
        int32_t steps;
        bool kept;
    };
    const Case cases[] = {{RaceReplay::kMaxFrames - 1, true}, {RaceReplay::kMaxFrames, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        StartRiddenRace(6, 1000);
        RunHeldRace(*shell, *game, c.steps);
        ASSERT_EQ(screen().screenState, ScreenRaceResult);
        ASSERT_EQ(game->race.raceTick, c.steps);
        EXPECT_EQ(game->replay.available(), c.kept);
        EXPECT_EQ(game->replay.frameCount(), c.kept ? RaceReplay::kMaxFrames : 0);
        EXPECT_EQ(game->replay.memoryBytes() == 0, !c.kept);
        EXPECT_EQ(shell->CommandEnabled(CommandReplay), c.kept);
        EXPECT_EQ(shell->CommandEnabled(CommandSaveReplay), c.kept);

        const std::size_t exported = platform.exported.size();
        shell->MenuCommand(CommandSaveReplay);
        EXPECT_EQ(platform.exported.size() - exported, c.kept ? 1u : 0u);
        shell->KeyDown(GameKey::R);
        if (!c.kept) {
            EXPECT_EQ(screen().screenState, ScreenRaceResult);
            shell->KeyDown(GameKey::I);  // on to the next race menu
            continue;
        }
        ASSERT_EQ(screen().screenState, ScreenReplay);
        while (screen().replayFrame + 1 < RaceReplay::kMaxFrames) shell->TimerTick();
        EXPECT_GE(game->replay.position(screen().replayFrame, 0), kFinishLine);  // the last frame is the finish
        shell->KeyDown(GameKey::I);
        EXPECT_EQ(screen().screenState, ScreenRaceResult);
        shell->KeyDown(GameKey::I);
    }
}

}  // namespace
}  // namespace brn::testing
