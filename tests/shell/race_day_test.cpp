// The road of a race through the shell: the race day, a race not held, the race start
// with and without pass mode, the timer ticks, the result and the year's end.

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/recording_canvas.h"
#include "screens/paint.h"
#include "shell/shell_fixture.h"

namespace brn::testing {
namespace {

constexpr int32_t kRaceButtonX = 200;
constexpr int32_t kRaceButtonY = 295;

int32_t CountOf(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int32_t>(std::count(log.begin(), log.end(), entry));
}

TEST_F(ShellTest, RaceNotHeldMovesToTheNextRace) {
    EnterField(4);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], (ShownMessage{"出走登録が５頭を満たしませんでした。", "確認メッセージ ",
                                                  MessageButtons::Ok, MessageIcon::None}));
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(screen().menuCursor, 4);
    EXPECT_EQ(world().clock.raceNumber, 2);
    EXPECT_EQ(shell->dataChangedFlag(), 1);
    EXPECT_EQ(platform.repaints.back(), Repaint::Erase);
}

TEST_F(ShellTest, RaceNotHeldAtTheYearsEndLeadsThroughTheYearEnd) {
    world().clock = GameClock{1995, 12, 4, 12};
    ShowScreen(ScreenRaceMenu, 4);
    shell->LeftClick(kRaceButtonX, kRaceButtonY);
    EXPECT_EQ(world().clock.month, 13);
    EXPECT_EQ(screen().screenState, ScreenTopHorses);
    EXPECT_EQ(screen().menuCursor, 2);

    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenTopJockeys);
    EXPECT_EQ(world().clock.month, 13);

    shell->KeyDown(GameKey::I);  // the year turns over here
    EXPECT_EQ(screen().screenState, ScreenRecordTimes);
    EXPECT_EQ(screen().menuCursor, 3);
    EXPECT_EQ(world().clock.year, 1996);
    EXPECT_EQ(world().clock.month, 1);
    EXPECT_EQ(Text(world().horseNames[0]).empty(), false);  // a new band was bred

    screen().menuCursor = 0;
    shell->LeftClick(0, 0);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(screen().menuCursor, 3);
}

TEST_F(ShellTest, RaceKeyAndRaceButtonClickRunTheSameRaceDay) {
    auto other = fixtures::MakeSmallGame();
    fixtures::PutStarterCalendar(other->world);
    FakePlatform otherPlatform;
    Shell otherShell(*other, otherPlatform);
    ASSERT_TRUE(otherShell.Start(folder));
    EnterField(9);
    std::swap(game, other);
    EnterField(9);
    std::swap(game, other);

    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    otherShell.screen().screenState = ScreenRaceMenu;
    otherShell.screen().menuCursor = 0;
    otherShell.LeftClick(kRaceButtonX, kRaceButtonY);

    for (Shell* s : {shell.get(), &otherShell}) {
        EXPECT_EQ(s->screen().screenState, ScreenRaceCard);
        EXPECT_EQ(s->screen().menuCursor, 2);
        EXPECT_EQ(s->dataChangedFlag(), 1);
    }
    EXPECT_EQ(game->race.fieldSize, 9);
    EXPECT_EQ(EncodeSavedGame(game->world), EncodeSavedGame(other->world));
    for (int32_t k = 0; k < game->race.fieldSize; ++k) {
        EXPECT_EQ(game->race.field[k].horse, other->race.field[k].horse);
        EXPECT_EQ(game->race.odds[k], other->race.odds[k]);
        EXPECT_GT(game->race.odds[k], 0.0) << "odds of runner " << k;
    }
}

TEST_F(ShellTest, ThePlayersMountIsAnnouncedBeforeTheRaceCard) {
    EnterField(8, 3);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], (ShownMessage{"今度のレースでテスト3号に騎乗します。", "確認メッセージ",
                                                  MessageButtons::Ok, MessageIcon::None}));
    EXPECT_NE(game->race.playerRunner, -1);
    EXPECT_EQ(screen().screenState, ScreenRaceCard);
}

TEST_F(ShellTest, ThePlayerBookedTwiceChoosesInTheMountDialog) {
    EnterField(8, 2);
    world().horses[5].regularJockey() = kPlayerJockey;
    platform.mountChoice = 1;
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(CountOf(platform.log, "mount"), 1);
    ASSERT_NE(game->race.playerRunner, -1);
    EXPECT_EQ(game->race.field[game->race.playerRunner].horse, 5);
}

struct StartCase {
    int32_t passMode;
    int32_t playerHorse;  // -1: the player does not ride
    bool animated;
};

class RaceStartTest : public ShellTest, public ::testing::WithParamInterface<StartCase> {};

// Only pass mode with the player not riding skips the animation: no timer, no sound.
TEST_P(RaceStartTest, StartButtonAnimatesUnlessPassing) {
    const StartCase c = GetParam();
    world().passMode = c.passMode;
    EnterField(6, c.playerHorse);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(screen().screenState, ScreenRaceCard);
    platform.Forget();
    shell->KeyDown(GameKey::I);  // the cursor stands on the start button
    if (c.animated) {
        EXPECT_EQ(screen().screenState, ScreenRaceView);
        EXPECT_TRUE(platform.timerRunning);
        EXPECT_EQ(game->race.finishedCount, 0);
    } else {
        EXPECT_EQ(screen().screenState, ScreenRaceResult);
        EXPECT_FALSE(platform.timerRunning);
        EXPECT_EQ(CountOf(platform.log, "timer start"), 0);
        EXPECT_TRUE(platform.sounds.empty());
        EXPECT_EQ(game->race.finishedCount, game->race.fieldSize);
        EXPECT_EQ(world().lastWeek[0].count(), game->race.fieldSize);  // settled
    }
    EXPECT_EQ(platform.repaints.back(), Repaint::Erase);
}

INSTANTIATE_TEST_SUITE_P(PassMode, RaceStartTest,
                         ::testing::Values(StartCase{1, -1, false}, StartCase{1, 0, true}, StartCase{0, -1, true},
                                           StartCase{0, 0, true}));

TEST_F(ShellTest, TimerRunsTheRaceToTheResult) {
    EnterField(6);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    shell->LeftClick(200, 260);
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    // The race view opens on the field with the gait phases field building drew.
    EXPECT_FALSE(shell->raceView().frameFlag);
    for (int32_t k = 0; k < game->race.fieldSize; ++k) {
        EXPECT_EQ(shell->raceView().gaitPhase[k], game->race.runners[k].gaitPhase);
        EXPECT_EQ(shell->raceView().drawnLane[k], k + 1);
    }
    platform.Forget();

    shell->TimerTick();
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"BRGATE2.WAV"});
    EXPECT_EQ(game->race.raceTick, 1);
    EXPECT_TRUE(shell->raceView().frameFlag);
    EXPECT_EQ(platform.repaints, std::vector<Repaint>{Repaint::KeepBackground});

    int32_t ticks = 1 + RunRace();
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
    EXPECT_EQ(platform.sounds.size(), 1u);
    EXPECT_EQ(CountOf(platform.log, "timer stop"), 1);
    EXPECT_FALSE(platform.timerRunning);
    EXPECT_EQ(game->race.raceTick, ticks);
    EXPECT_EQ(game->race.finishedCount, game->race.fieldSize);
    EXPECT_EQ(game->race.finishTick[game->race.fieldSize - 1], ticks);
    EXPECT_EQ(world().lastWeek[0].count(), 6);
    EXPECT_EQ(platform.repaints.back(), Repaint::Erase);
    // Every tick but the last repaints over the race.
    EXPECT_EQ(std::count(platform.repaints.begin(), platform.repaints.end(), Repaint::KeepBackground), ticks);

    // Ticks that arrive after the finish change nothing.
    platform.Forget();
    shell->TimerTick();
    EXPECT_EQ(game->race.raceTick, ticks);
    EXPECT_TRUE(platform.repaints.empty());
    EXPECT_TRUE(platform.log.empty());

    // Confirming the result brings the next race's menu; its race starts the timer again.
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(screen().menuCursor, 4);
    EXPECT_EQ(world().clock.raceNumber, 2);
    EnterField(6);
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(screen().screenState, ScreenRaceCard);
    shell->KeyDown(GameKey::I);
    EXPECT_TRUE(platform.timerRunning);
    RunRace();
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"BRGATE2.WAV"});  // one more since Forget
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
}

TEST_F(ShellTest, TicksOutsideTheRaceViewAreIgnored) {
    for (ScreenState state : {ScreenTitle, ScreenRaceMenu, ScreenRaceCard, ScreenRaceResult}) {
        ShowScreen(state);
        shell->TimerTick();
    }
    EXPECT_EQ(game->race.raceTick, 0);
    EXPECT_TRUE(platform.log.empty());
    EXPECT_TRUE(platform.repaints.empty());
}

TEST_F(ShellTest, TheLastRaceOfTheYearEndsOnTheTopHorses) {
    world().clock = GameClock{1995, 12, 4, 3};
    EnterField(6);
    world().passMode = 1;
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    world().clock.raceNumber = world().racesPerDay;  // the day's last race
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(screen().screenState, ScreenRaceResult);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(world().clock.month, 13);
    EXPECT_EQ(screen().screenState, ScreenTopHorses);
}

class RaceViewTest : public ShellTest {
  protected:
    // A race of six with the player on runner p, not yet stepped.
    void StartRidingRace() {
        EnterField(6, 0);
        ShowScreen(ScreenRaceMenu, 4);
        shell->KeyDown(GameKey::I);
        shell->KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRaceView);
        ASSERT_NE(game->race.playerRunner, -1);
        platform.Forget();
    }
    RunnerState& player() { return game->race.runners[game->race.playerRunner]; }
    // Puts every other runner far behind, except runner `other` (if any).
    void PlaceOthers(int32_t other, int32_t position, int32_t lane) {
        for (int32_t k = 0; k < game->race.fieldSize; ++k) {
            if (k == game->race.playerRunner) continue;
            game->race.runners[k].position = k == other ? position : 100000;
            game->race.runners[k].lane = k == other ? lane : 16;
        }
    }
};

TEST_F(RaceViewTest, RidingKeysActOnThePlayersRunnerWithoutARepaint) {
    StartRidingRace();
    shell->KeyDown(GameKey::Eight);
    EXPECT_EQ(player().surge, 17);
    EXPECT_EQ(player().reserve, -2);
    shell->KeyDown(GameKey::K);
    EXPECT_EQ(player().surge, 0);
    EXPECT_EQ(player().reserve, 0);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(game->race.whipCount[game->race.playerRunner], 1);
    EXPECT_TRUE(platform.repaints.empty());
    EXPECT_EQ(screen().screenState, ScreenRaceView);
}

// The picture is erased as the race opens; when steps come before the window paints
// (not yet shown, or a slow paint at 4x), the race's next picture is still drawn whole,
// not as a step over a track that is no longer there. Once drawn, steps draw only what moved.
TEST_F(RaceViewTest, StepsBeforeThePaintAfterAnEraseStillDrawTheWholePicture) {
    StartRidingRace();
    shell->TimerTick();
    shell->TimerTick();
    ASSERT_EQ(platform.repaints, (std::vector<Repaint>{Repaint::KeepBackground, Repaint::KeepBackground}));
    const auto painted = [this](RaceView& view) {
        fixtures::RecordingCanvas canvas;
        PaintScreen(*game, screen(), view, canvas);
        return canvas.calls;
    };
    RaceView whole = shell->raceView();
    whole.frameFlag = false;
    whole.erased = false;
    const auto wholePicture = painted(whole);
    EXPECT_EQ(painted(shell->raceView()), wholePicture);
    shell->TimerTick();
    EXPECT_LT(painted(shell->raceView()).size(), wholePicture.size() / 2);
}

// A race is ridden under the rule in force when it started: a rule chosen during the race
// counts from the next one. The original rule is the default.
TEST_F(RaceViewTest, TheRidingRuleOfARaceIsTheOneInForceAtItsStart) {
    EXPECT_EQ(shell->ridingRule(), RidingRule::Original);
    struct RuleCase {
        RidingRule atStart;
        RidingRule later;
        int32_t surgeAfterPair;  // restrain, then urge
    };
    const RuleCase cases[] = {
        {RidingRule::Original, RidingRule::New, 17},
        {RidingRule::New, RidingRule::Original, 0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(RidingRuleName(c.atStart));
        shell->SetRidingRule(c.atStart);
        StartRidingRace();
        shell->SetRidingRule(c.later);
        shell->KeyDown(GameKey::K);
        shell->KeyDown(GameKey::Eight);
        EXPECT_EQ(player().surge, c.surgeAfterPair);
        EXPECT_EQ(player().reserve, 0);
    }
}

TEST_F(ShellTest, RidingKeysDoNothingWhenThePlayerDoesNotRide) {
    EnterField(6);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    RaceState before = game->race;
    for (GameKey key : {GameKey::Eight, GameKey::K, GameKey::I, GameKey::U, GameKey::O}) shell->KeyDown(key);
    for (int32_t k = 0; k < game->race.fieldSize; ++k) {
        EXPECT_EQ(game->race.runners[k].lane, before.runners[k].lane);
        EXPECT_EQ(game->race.runners[k].surge, before.runners[k].surge);
        EXPECT_EQ(game->race.whipCount[k], before.whipCount[k]);
    }
}

struct NeighbourCase {
    const char* what;
    int32_t gap;        // hundredths of a metre from the player to the other runner
    int32_t otherLane;  // the player runs in lane 5
    int32_t laneAfterIn;
    int32_t laneAfterOut;
};

class NeighbourTest : public RaceViewTest, public ::testing::WithParamInterface<NeighbourCase> {};

// A runner level with the player (less than a metre apart either way) in the next lane
// blocks the move to that side.
TEST_P(NeighbourTest, MoveInAndOutRespectTheRunnerAlongside) {
    const NeighbourCase c = GetParam();
    StartRidingRace();
    for (GameKey key : {GameKey::U, GameKey::O}) {
        player().position = 300000;
        player().lane = 5;
        PlaceOthers(game->race.playerRunner == 0 ? 1 : 0, 300000 + c.gap, c.otherLane);
        shell->KeyDown(key);
        EXPECT_EQ(player().lane, key == GameKey::U ? c.laneAfterIn : c.laneAfterOut) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, NeighbourTest,
                         ::testing::Values(NeighbourCase{"level on the inside", 0, 4, 5, 6},
                                           NeighbourCase{"level on the outside", 0, 6, 4, 5},
                                           NeighbourCase{"99 ahead on the inside", 99, 4, 5, 6},
                                           NeighbourCase{"99 behind on the outside", -99, 6, 4, 5},
                                           NeighbourCase{"a metre ahead on the inside", 100, 4, 4, 6},
                                           NeighbourCase{"a metre behind on the outside", -100, 6, 4, 6},
                                           NeighbourCase{"level two lanes in", 0, 3, 4, 6},
                                           NeighbourCase{"level in the same lane", 0, 5, 4, 6}));

}  // namespace
}  // namespace brn::testing
