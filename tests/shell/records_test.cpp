// The records menu in the shell: when its items can be used, the hall of fame and the
// course records on demand, and the replay of the last race: how it is opened, played,
// left and dropped, that it draws what the race drew, and that the world does not move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/recording_canvas.h"
#include "screens/paint.h"
#include "shell/records.h"
#include "shell/shell_fixture.h"
#include "shell/window.h"
#include "world/file_access.h"
#include "world/files.h"
#include "world/sjis.h"
#include "world/text_field.h"

namespace brn::testing {
namespace {

using fixtures::RecordingCanvas;

constexpr int32_t kRecordsCommands[] = {CommandHallJockeys, CommandHallHorses, CommandRecordTimes, CommandReplay,
                                        CommandSaveReplay};

int32_t CountOf(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int32_t>(std::count(log.begin(), log.end(), entry));
}

class RecordsTest : public ShellTest {
  protected:
    // From the race menu through the race card to the start; the player rides horse 0
    // when `ridden`.
    void StartRace(int32_t runners, bool ridden) {
        EnterField(runners, ridden ? 0 : -1);
        ShowScreen(ScreenRaceMenu, 4);
        shell->KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRaceCard);
        ShowScreen(ScreenRaceCard, 2);
        shell->KeyDown(GameKey::I);
    }

    // A whole animated race, left on its result.
    void RunAnimatedRace() {
        StartRace(6, true);
        ASSERT_EQ(screen().screenState, ScreenRaceView);
        RunRace();
        ASSERT_EQ(screen().screenState, ScreenRaceResult);
        platform.Forget();
    }

    // A race day's menu after a replayable race: the result confirmed.
    void ReachRaceMenuWithReplay() {
        RunAnimatedRace();
        shell->KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRaceMenu);
        platform.Forget();
    }

    // Paints the present screen as the window would, through the shell's race view.
    std::vector<RecordingCanvas::Call> Painted() {
        RecordingCanvas canvas;
        PaintScreen(*game, screen(), shell->raceView(), canvas);
        return canvas.calls;
    }
};

// --- When the items can be used ------------------------------------------------------

TEST_F(RecordsTest, ItemsAreEnabledOnTheRaceMenuAndTheListsReachedFromIt) {
    // The replay's two items also wherever the replay is there to be seen: on the race's
    // result (as R) and, to be saved, while it plays.
    struct Case {
        ScreenState state;
        bool enabled;
        bool replay;
        bool saveReplay;
    };
    const Case cases[] = {
        {ScreenRaceMenu, true, true, true},
        {ScreenJockeyList1, true, true, true},
        {ScreenJockeyList2, true, true, true},
        {ScreenJockeyList3, true, true, true},
        {ScreenHorseRecord, true, true, true},
        {ScreenLastWeek1, true, true, true},
        {ScreenLastWeek3, true, true, true},
        {ScreenLastWeek5, true, true, true},
        {ScreenHallJockeys, true, true, true},
        {ScreenHallHorses, true, true, true},
        {ScreenRecordTimesOnDemand, true, true, true},
        {ScreenTitle, false, false, false},
        {ScreenBusy, false, false, false},
        {ScreenRaceCard, false, false, false},
        {ScreenOddsTable, false, false, false},
        {ScreenPrizeTable, false, false, false},
        {ScreenRaceView, false, false, false},
        {ScreenRaceResult, false, true, true},
        {ScreenTopHorses, false, false, false},
        {ScreenTopJockeys, false, false, false},
        {ScreenRecordTimes, false, false, false},
        {ScreenReplay, false, false, true},
    };
    for (bool withReplay : {false, true}) {
        if (withReplay) {
            ReachRaceMenuWithReplay();
            ASSERT_TRUE(game->replay.available());
        }
        for (const Case& c : cases) {
            ShowScreen(c.state);
            SCOPED_TRACE(::testing::Message()
                         << "state " << static_cast<int32_t>(c.state) << (withReplay ? " with a replay" : ""));
            EXPECT_EQ(shell->CommandEnabled(CommandHallJockeys), c.enabled);
            EXPECT_EQ(shell->CommandEnabled(CommandHallHorses), c.enabled);
            EXPECT_EQ(shell->CommandEnabled(CommandRecordTimes), c.enabled);
            EXPECT_EQ(shell->CommandEnabled(CommandReplay), c.replay && withReplay);
            EXPECT_EQ(shell->CommandEnabled(CommandSaveReplay), c.saveReplay && withReplay);
            // The other menus' commands are always there.
            EXPECT_TRUE(shell->CommandEnabled(CommandHelp));
            EXPECT_TRUE(shell->CommandEnabled(CommandNewGame));
        }
    }
}

TEST_F(RecordsTest, ADisabledItemGivenAnywayDoesNothing) {
    for (ScreenState state : {ScreenTitle, ScreenRaceCard, ScreenTopJockeys, ScreenRaceResult}) {
        for (int32_t command : kRecordsCommands) {
            ShowScreen(state, 1);
            platform.Forget();
            shell->MenuCommand(command);
            EXPECT_EQ(screen().screenState, state) << command;
            EXPECT_TRUE(platform.repaints.empty());
            EXPECT_TRUE(platform.log.empty());
        }
    }
    // Without a replay, the replay items do nothing on the race menu either.
    for (int32_t command : {CommandReplay, CommandSaveReplay}) {
        ShowScreen(ScreenRaceMenu, 2);
        shell->MenuCommand(command);
        EXPECT_EQ(screen().screenState, ScreenRaceMenu);
        EXPECT_TRUE(platform.log.empty());
    }
}

// --- The lists ----------------------------------------------------------------------

// Each list opens on a cleared window and the I key or a click anywhere returns to where
// it was opened, with the cursor where it was, as the replay does.
TEST_F(RecordsTest, ListsOpenFromTheMenuOrAListAndReturnThereByKeyOrClick) {
    struct Case {
        int32_t command;
        ScreenState screen;
    };
    const Case cases[] = {{CommandHallJockeys, ScreenHallJockeys},
                          {CommandHallHorses, ScreenHallHorses},
                          {CommandRecordTimes, ScreenRecordTimesOnDemand}};
    for (const Case& c : cases) {
        for (ScreenState from : {ScreenRaceMenu, ScreenJockeyList2, ScreenLastWeek4, ScreenHorseRecord}) {
            for (bool byClick : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << c.command << " from " << static_cast<int32_t>(from) << (byClick ? " click" : " key"));
                ShowScreen(from, 1);
                platform.Forget();
                shell->MenuCommand(c.command);
                EXPECT_EQ(screen().screenState, c.screen);
                EXPECT_EQ(platform.repaints, std::vector<Repaint>{Repaint::Erase});
                // The other keys leave the list where it is.
                for (GameKey key : {GameKey::Eight, GameKey::K, GameKey::U, GameKey::O, GameKey::R})
                    shell->KeyDown(key);
                EXPECT_EQ(screen().screenState, c.screen);
                if (byClick) {
                    shell->LeftClick(200, 200);
                } else {
                    shell->KeyDown(GameKey::I);
                }
                EXPECT_EQ(screen().screenState, from);
                EXPECT_EQ(screen().menuCursor, 1);
                EXPECT_EQ(platform.repaints.back(), Repaint::Erase);
            }
        }
    }
}

// Going from one list to another, and watching the replay from a list, keeps the way back
// to where the first list was opened.
TEST_F(RecordsTest, ListsOpenedFromAListReturnToWhereTheFirstWasOpened) {
    ReachRaceMenuWithReplay();
    ShowScreen(ScreenLastWeek2, 3);
    shell->MenuCommand(CommandHallJockeys);
    shell->MenuCommand(CommandHallHorses);
    shell->MenuCommand(CommandRecordTimes);
    ASSERT_EQ(screen().screenState, ScreenRecordTimesOnDemand);
    shell->MenuCommand(CommandReplay);
    ASSERT_EQ(screen().screenState, ScreenReplay);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenRecordTimesOnDemand);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenLastWeek2);
    EXPECT_EQ(screen().menuCursor, 3);
}

// --- The replay ---------------------------------------------------------------------

// The menu's items do on the result screen what R does there, and save the replay too;
// a replay opened there returns to the result, and saving it leaves the screen as it is.
TEST_F(RecordsTest, TheResultScreensRecordsItemsReplayAndSave) {
    RunAnimatedRace();
    platform.Forget();
    shell->MenuCommand(CommandReplay);
    ASSERT_EQ(screen().screenState, ScreenReplay);
    shell->TimerTick();
    shell->MenuCommand(CommandSaveReplay);
    EXPECT_EQ(platform.exported.size(), 1u);
    EXPECT_EQ(screen().screenState, ScreenReplay);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
    shell->MenuCommand(CommandSaveReplay);
    EXPECT_EQ(platform.exported.size(), 2u);
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
}

TEST_F(RecordsTest, TheResultScreensRKeyPlaysTheRaceAgainAndReturnsToTheResult) {
    RunAnimatedRace();
    const int32_t frames = game->replay.frameCount();
    EXPECT_EQ(frames, game->race.raceTick + 1);  // the start, then every step

    for (bool byClick : {false, true}) {
        platform.Forget();
        shell->KeyDown(GameKey::R);
        ASSERT_EQ(screen().screenState, ScreenReplay);
        EXPECT_EQ(screen().replayFrame, 0);
        EXPECT_TRUE(platform.timerRunning);
        EXPECT_EQ(platform.repaints, std::vector<Repaint>{Repaint::Erase});
        EXPECT_FALSE(shell->raceView().frameFlag);

        // The gates open with the start sound on the first step, as in the race.
        shell->TimerTick();
        EXPECT_EQ(screen().replayFrame, 1);
        EXPECT_EQ(platform.sounds, std::vector<std::string>{kStartSoundFile});
        EXPECT_TRUE(shell->raceView().frameFlag);
        EXPECT_EQ(platform.repaints.back(), Repaint::KeepBackground);
        shell->TimerTick();
        EXPECT_EQ(platform.sounds.size(), 1u);

        // Riding keys do nothing here.
        for (GameKey key : {GameKey::Eight, GameKey::K, GameKey::U, GameKey::O, GameKey::R}) shell->KeyDown(key);
        EXPECT_EQ(screen().screenState, ScreenReplay);
        if (byClick) {
            shell->LeftClick(100, 100);
        } else {
            shell->KeyDown(GameKey::I);
        }
        EXPECT_EQ(screen().screenState, ScreenRaceResult);
        EXPECT_FALSE(platform.timerRunning);
        EXPECT_EQ(platform.repaints.back(), Repaint::Erase);
    }
    EXPECT_EQ(game->replay.frameCount(), frames);
}

TEST_F(RecordsTest, TheReplayItemPlaysFromTheMenuOrAListAndReturnsThere) {
    ReachRaceMenuWithReplay();
    const int32_t frames = game->replay.frameCount();
    for (ScreenState from : {ScreenRaceMenu, ScreenJockeyList3, ScreenLastWeek2, ScreenHallJockeys}) {
        SCOPED_TRACE(static_cast<int32_t>(from));
        ShowScreen(from, 3);
        platform.Forget();
        shell->MenuCommand(CommandReplay);
        ASSERT_EQ(screen().screenState, ScreenReplay);
        // Played to its end, the last picture stays and the timer stops.
        for (int32_t tick = 1; tick < frames; ++tick) shell->TimerTick();
        EXPECT_EQ(screen().replayFrame, frames - 1);
        EXPECT_TRUE(platform.timerRunning);
        shell->TimerTick();
        EXPECT_EQ(screen().replayFrame, frames - 1);
        EXPECT_FALSE(platform.timerRunning);
        EXPECT_EQ(CountOf(platform.log, "sound"), 1);
        shell->KeyDown(GameKey::I);
        EXPECT_EQ(screen().screenState, from);
        EXPECT_EQ(screen().menuCursor, 3);
    }
}

// The replay runs in a screen of its own: the race timer's ticks step only the replay,
// and watching it changes nothing that is saved, nor the race itself.
TEST_F(RecordsTest, WatchingTheReplayChangesNothingInTheWorld) {
    ReachRaceMenuWithReplay();
    const Bytes saved = EncodeSavedGame(world());
    const RaceState race = game->race;
    GameRandom randomState = game->random;
    shell->MenuCommand(CommandReplay);
    for (int32_t tick = 0; tick < game->replay.frameCount() + 5; ++tick) {
        shell->TimerTick();
        Painted();
    }
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(EncodeSavedGame(world()), saved);
    EXPECT_EQ(std::memcmp(&game->race, &race, sizeof(RaceState)), 0);
    EXPECT_EQ(game->random.Next(), randomState.Next());
}

TEST_F(RecordsTest, ARaceFinishedAtOnceInPassModeLeavesNoReplay) {
    ReachRaceMenuWithReplay();
    world().setPassMode(true);
    StartRace(6, false);
    ASSERT_EQ(screen().screenState, ScreenRaceResult);
    EXPECT_FALSE(game->replay.available());
    platform.Forget();
    shell->KeyDown(GameKey::R);
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
    EXPECT_TRUE(platform.log.empty());
    shell->KeyDown(GameKey::I);
    EXPECT_FALSE(shell->CommandEnabled(CommandReplay));
    EXPECT_FALSE(shell->CommandEnabled(CommandSaveReplay));
}

// The replay lasts until the next race's field is built, New game or Load.
TEST_F(RecordsTest, TheReplayIsDroppedByTheNextFieldNewGameAndLoad) {
    ReachRaceMenuWithReplay();
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);  // the next race's field
    EXPECT_FALSE(game->replay.available());

    ReachRaceMenuWithReplay();
    shell->MenuCommand(CommandNewGame);
    EXPECT_FALSE(game->replay.available());
    ASSERT_EQ(SaveGame(world(), folder), 0);  // a game Load takes: a refused Load keeps the game as it was

    ReachRaceMenuWithReplay();
    shell->MenuCommand(CommandLoad);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0];
    EXPECT_FALSE(game->replay.available());
    EXPECT_FALSE(shell->CommandEnabled(CommandReplay));
}

// New game or Load during a replay stop it like a race.
TEST_F(RecordsTest, NewGameDuringAReplayStopsIt) {
    ReachRaceMenuWithReplay();
    shell->MenuCommand(CommandReplay);
    ASSERT_TRUE(platform.timerRunning);
    shell->MenuCommand(CommandNewGame);
    EXPECT_FALSE(platform.timerRunning);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    shell->TimerTick();
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

// --- The export ---------------------------------------------------------------------

TEST_F(RecordsTest, SavingTheReplayWritesIntoTheSaveFolderUnderANameOfTheRaceDateAndPlayer) {
    // Installed, the data files lie in one folder and the save in another: the file goes
    // beside the save.
    const std::filesystem::path saveFolder = folder / "player" / "brenlatto";
    shell = std::make_unique<Shell>(*game, platform);
    ASSERT_TRUE(shell->Start(folder, saveFolder));
    platform.Forget();
    CopyText(world().jockeyNames[kPlayerJockey], "Ken");
    const GameClock raceDay = world().clock;
    ReachRaceMenuWithReplay();
    ShowScreen(ScreenJockeyList1);
    shell->MenuCommand(CommandSaveReplay);
    ASSERT_EQ(platform.exported.size(), 1u);
    EXPECT_EQ(platform.exported[0].parent_path(), saveFolder);
    EXPECT_TRUE(std::filesystem::is_directory(saveFolder));  // made before the first write into it
    char expected[64];
    std::snprintf(expected, sizeof expected, "replay-%04d-%02d-w%d-r%02d-Ken.gif", raceDay.year, raceDay.month,
                  raceDay.week, raceDay.raceNumber);
    EXPECT_EQ(platform.exported[0].filename().string(), expected);
    EXPECT_EQ(screen().screenState, ScreenJockeyList1);
}

// The race's name and the player's reach the file name as ASCII letters, digits and
// hyphens: katakana in Latin letters, a player's name with nothing of those as its bytes.
TEST_F(RecordsTest, TheFileNameKeepsOnlySafeCharactersOfTheRaceAndPlayerNames) {
    struct Case {
        const char* race;
        const char* player;
        const char* suffix;
    };
    const Case cases[] = {
        {"テスト特別", "", ""},
        {"../../etc/passwd", "", "-etcpasswd"},
        {"Cup 2000 G-1", "Ken", "-Cup2000G-1-Ken"},
        {"a\\b:c*d?e\"f<g>h|i", "a/b\\c", "-abcdefghi-abc"},
        {"長い名前ABCDEFGHIJKLMNOP", "", "-ABCDEFGHIJKLMNOP"},
        {"ステークス", "タロウ", "-sutekusu-taro"},
        {"テスト特別", "騎手", "-8b528ee8"},
        {"", "CON", "-CON"},
        {"", "..", "-2e2e"},
    };
    world().clock = GameClock{1998, 11, 4, 12};
    for (const Case& c : cases) {
        fixtures::PutRace(world(), WeekSlot(world()), RaceSlot(world()), {}, c.race);
        RaceReplay replay;
        replay.Start(game->race, world());
        EXPECT_EQ(ReplayFileName(replay, Cp932FromOwnText(c.player)),
                  std::string("replay-1998-11-w4-r12") + c.suffix + ".gif")
            << c.race << " " << c.player;
    }
}

// A GIF of that name already there, or a link of that name even to nowhere, is replaced
// only when the player says so; asked nothing, nothing is replaced.
TEST_F(RecordsTest, AnExistingReplayFileIsReplacedOnlyWhenThePlayerSaysSo) {
    ReachRaceMenuWithReplay();
    shell->MenuCommand(CommandSaveReplay);
    ASSERT_EQ(platform.exported.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    const std::filesystem::path file = platform.exported[0];
    struct Case {
        const char* name;
        bool link;
        MessageAnswer answer;
        std::size_t exports;
    };
    for (const Case& c : {Case{"a file, cancelled", false, MessageAnswer::Cancel, 0},
                          Case{"a file, replaced", false, MessageAnswer::Ok, 1},
                          Case{"a dangling link, cancelled", true, MessageAnswer::Cancel, 0},
                          Case{"a dangling link, replaced", true, MessageAnswer::Ok, 1}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        if (c.link) {
#ifdef _WIN32
            continue;  // no symbolic links for a test to make there
#endif
            std::filesystem::create_symlink(folder / "nowhere.gif", file);
        } else {
            std::ofstream(file) << "an earlier replay";
        }
        platform.Forget();
        platform.exported.clear();
        platform.answers.push_back(c.answer);
        shell->MenuCommand(CommandSaveReplay);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].text.find(Utf8FromPath(file.filename())), std::string::npos);
        EXPECT_EQ(platform.exported.size(), c.exports);
    }
}

}  // namespace
}  // namespace brn::testing
