// The menu commands on every kind of screen, and the start of the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "season/new_game.h"
#include "shell/save_list.h"
#include "shell/shell_fixture.h"
#include "shell/window.h"
#include "world/file_messages.h"
#include "world/sjis.h"
#include "world/translation.h"

namespace brn::testing {
namespace {

// The caption ends in a space, and the tests compare whole messages, so trimming it here or in the
// shell makes them disagree.
constexpr char kConfirmCaption[] = "確認メッセージ ";

// Looks only for the file's name, not its contents, and takes the folder so that tests with
// separate data and save folders can ask about each.
bool SaveExists(const std::filesystem::path& folder) { return std::filesystem::exists(folder / kSaveFileName); }

// One screen of each kind: the title, the two button screens, paging screens, the race
// view and the year's end.
const ScreenState kEveryKindOfScreen[] = {ScreenTitle,      ScreenRaceMenu,   ScreenJockeyList2, ScreenHorseRecord,
                                          ScreenLastWeek5,  ScreenRaceCard,   ScreenOddsTable,   ScreenPrizeTable,
                                          ScreenRaceView,   ScreenRaceResult, ScreenTopHorses,   ScreenTopJockeys,
                                          ScreenRecordTimes};

// One missing data file is enough for Start to fail. The test uses its own game and window, so
// nothing the fixture's shell did shows up in the log.
TEST_F(ShellTest, StartWithoutDataFilesTellsThePlayerAndCloses) {
    std::filesystem::remove(folder / kRaceFileName);
    auto fresh = MakeGame();
    FakePlatform window;
    Shell starting(*fresh, window);
    EXPECT_FALSE(starting.Start(folder));
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0], (ShownMessage{"ゲームファイルが見つかりません。\nゲームを終了します。",
                                                kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation}));
    // The order matters: the player must see the message before the window is told to close.
    EXPECT_EQ(window.log, (std::vector<std::string>{"message", "close"}));
    EXPECT_EQ(starting.screen().screenState, ScreenTitle);
}

// A save killed midway leaves its temporary file; the next start clears it away, and
// nothing else of the folder.
TEST_F(ShellTest, StartRemovesTheTemporaryFilesOfAKilledSave) {
    const std::string leftover = std::string(kSaveFileName) + ".tmp.999999999";
    for (const std::string& name : {leftover, std::string("notes.tmp.1")}) std::ofstream(folder / name) << "x";
    auto fresh = MakeGame();
    FakePlatform window;
    Shell starting(*fresh, window);
    EXPECT_TRUE(starting.Start(folder));
    EXPECT_FALSE(std::filesystem::exists(folder / leftover));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.tmp.1"));
}

TEST_F(ShellTest, StartReadsTheDataFilesAndShowsTheTitle) {
    auto fresh = MakeGame([] { return int64_t{0}; });
    FakePlatform window;
    Shell starting(*fresh, window);
    EXPECT_TRUE(starting.Start(folder));
    EXPECT_TRUE(window.log.empty());
    // The fresh game takes its jockey count from the files in the folder, so the fixture's number
    // here shows they were read into this world.
    EXPECT_EQ(fresh->world.jockeyCount, fixtures::kSmallJockeyCount);
    EXPECT_EQ(starting.screen().screenState, ScreenTitle);
    EXPECT_EQ(starting.screen().menuCursor, 0);
    EXPECT_EQ(starting.dataChangedFlag(), 0);
}

class EveryScreenTest : public ShellTest, public ::testing::WithParamInterface<ScreenState> {};

TEST_P(EveryScreenTest, NewGameOpensTheSettingsAndEndsOnTheRaceMenu) {
    ShowScreen(GetParam(), 1);
    platform.timerRunning = GetParam() == ScreenRaceView;
    world().clock = GameClock{1997, 9, 3, 5};
    platform.settingsChoice = SettingsValues{2, Cp932FromOwnText("ＡＢ"), true};
    shell->MenuCommand(CommandNewGame);
    EXPECT_EQ(platform.log, (std::vector<std::string>{"timer stop", "settings"}));
    EXPECT_FALSE(platform.timerRunning);
    EXPECT_EQ(world().clock.year, 1995);
    EXPECT_EQ(world().clock.month, 6);
    EXPECT_FALSE(Text(world().horseNames[0]).empty());
    EXPECT_EQ(Text(world().jockeyNames[kPlayerJockey]), Cp932FromOwnText("ＡＢ"));
    EXPECT_EQ(world().passMode, 1);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(screen().menuCursor, 1);
    EXPECT_EQ(shell->dataChangedFlag(), 0);
    EXPECT_EQ(platform.repaints.back(), Repaint::Erase);
}

// At the title no game is in play: a Load without a saved game goes on to a new game. On
// any other screen the game in play stays as it was, the race running behind the message.
TEST_P(EveryScreenTest, LoadWithoutASavedGameStartsANewGameOnlyAtTheTitle) {
    ShowScreen(GetParam(), 2);
    const bool title = GetParam() == ScreenTitle;
    platform.timerRunning = GetParam() == ScreenRaceView;
    const Bytes before = EncodeSavedGame(world());
    shell->MenuCommand(CommandLoad);
    ASSERT_EQ(platform.messages.size(), 1u);
    if (title) {
        EXPECT_EQ(platform.messages[0], (ShownMessage{"セーブデータが見つかりません。\n新規ゲームではじめます。",
                                                      kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation}));
        EXPECT_EQ(platform.log, (std::vector<std::string>{"timer stop", "message", "settings"}));
        EXPECT_FALSE(Text(world().horseNames[0]).empty());
        EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    } else {
        EXPECT_EQ(platform.messages[0], (ShownMessage{"セーブデータが見つかりません。\nいまのゲームを続けます。",
                                                      kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation}));
        EXPECT_EQ(platform.log, std::vector<std::string>{"message"});
        EXPECT_EQ(EncodeSavedGame(world()), before);
        EXPECT_EQ(screen().screenState, GetParam());
        EXPECT_EQ(screen().menuCursor, 2);
        EXPECT_EQ(platform.timerRunning, GetParam() == ScreenRaceView);
        EXPECT_TRUE(platform.repaints.empty());
    }
    EXPECT_EQ(shell->dataChangedFlag(), 0);
}

// Help and Version change nothing of the game, whatever the screen.
TEST_P(EveryScreenTest, VersionAndHelpLeaveTheScreenAlone) {
    // Cursor 2 rather than 0, so that a command which reset the cursor would be noticed.
    ShowScreen(GetParam(), 2);
    shell->MenuCommand(CommandVersion);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], (ShownMessage{std::string(kWindowCaption) + "\n" + std::string(kAuthorshipLine),
                                                  "バージョン情報 ", MessageButtons::Ok, MessageIcon::Information}));
    shell->MenuCommand(CommandHelp);
    // The exact log also rules out "timer stop": unlike New game and Load, these two commands
    // leave a running race running.
    EXPECT_EQ(platform.log, (std::vector<std::string>{"message", "help"}));
    EXPECT_EQ(screen().screenState, GetParam());
    EXPECT_EQ(screen().menuCursor, 2);
    EXPECT_TRUE(platform.repaints.empty());
}

// Save and quit works only on the race menu; the title asks to quit without saving and
// every other screen refuses.
TEST_P(EveryScreenTest, SaveAndQuitAnswersByScreen) {
    const ScreenState state = GetParam();
    ShowScreen(state);
    shell->MenuCommand(CommandSaveAndQuit);
    ShownMessage expected{"レースメニュー以外では、セーブできません。", kConfirmCaption, MessageButtons::Ok,
                          MessageIcon::Exclamation};
    if (state == ScreenTitle) {
        expected = {"プログラムを終了しますか？", "終了確認メッセージ ", MessageButtons::OkCancel,
                    MessageIcon::Question};
    } else if (state == ScreenRaceMenu) {
        expected = {"ゲームデータを保存して終了しますか？", "保存終了", MessageButtons::OkCancel,
                    MessageIcon::Question};
    }
    EXPECT_EQ(platform.messages, std::vector<ShownMessage>{expected});
    EXPECT_EQ(platform.closeCount, state == ScreenTitle || state == ScreenRaceMenu ? 1 : 0);
    EXPECT_EQ(SaveExists(folder), state == ScreenRaceMenu);
    EXPECT_EQ(screen().screenState, state);
}

// Showing a screen does not count as a change to the game, so the changed flag is still clear and
// no question is asked, even on the race screens.
TEST_P(EveryScreenTest, ForceQuitClosesAtOnceWhileNothingChanged) {
    ShowScreen(GetParam());
    shell->MenuCommand(CommandForceQuit);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.closeCount, 1);
    EXPECT_FALSE(SaveExists(folder));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenTest, ::testing::ValuesIn(kEveryKindOfScreen));

// The English version box tells the program's version as --version does, in plain letters
// (the Japanese caption's full-width １ has no place in English).
TEST_F(ShellTest, TheEnglishVersionBoxTellsTheProgramsVersion) {
    game->language = Language::English;
    shell->MenuCommand(CommandVersion);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], (ShownMessage{"Brenlatto " BRN_VERSION "\n" + std::string(kAuthorshipLine),
                                                  "About Brenlatto", MessageButtons::Ok, MessageIcon::Information}));
}

// The characters of a translation code page 932 lacks.
std::u32string BeyondCodePage932(std::string_view utf8) {
    std::u32string beyond;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> c = NextUtf8CodePoint(utf8, i);
        if (!c) return U"<not utf-8>";
        if (CodePage932Bytes(*c) == 0) beyond += *c;
    }
    return beyond;
}

// A message box carries its text as Unicode from the translation to the front-end: in the
// pseudo-language (accented letters) and in Simplified Chinese every character arrives as
// the translation has it, none as '?'.
TEST_F(ShellTest, AMessageCarriesEveryCharacterOfItsTranslation) {
    const std::string_view refused = "レースメニュー以外では、セーブできません。";
    for (const Language language : {Language::Pseudo, Language::ChineseSimplified}) {
        SCOPED_TRACE(std::string(kLanguageCodes[LanguageIndex(language)]));
        game->language = language;
        platform.Forget();
        ShowScreen(ScreenJockeyList2);
        shell->MenuCommand(CommandSaveAndQuit);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0], (ShownMessage{std::string(Translated(language, refused)),
                                                      std::string(Translated(language, kConfirmCaption)),
                                                      MessageButtons::Ok, MessageIcon::Exclamation}));
    }
    // The pseudo-language's text is one the old code page 932 boxes could not show.
    const std::string_view pseudo = Translated(Language::Pseudo, refused);
    EXPECT_FALSE(BeyondCodePage932(pseudo).empty()) << pseudo;
    EXPECT_EQ(pseudo.find(kStandIn), std::string_view::npos) << pseudo;
    EXPECT_EQ(platform.messages[0].text.find(kStandIn), std::string::npos);
}

TEST_F(ShellTest, CancelKeepsTheWindowOpen) {
    for (ScreenState state : {ScreenTitle, ScreenRaceMenu}) {
        ShowScreen(state);
        platform.answers = {MessageAnswer::Cancel};
        shell->MenuCommand(CommandSaveAndQuit);
        EXPECT_EQ(platform.closeCount, 0);
        EXPECT_EQ(screen().screenState, state);
    }
    EXPECT_FALSE(SaveExists(folder));
}

TEST_F(ShellTest, SaveAndQuitWritesTheGameBeforeClosing) {
    StartNewGame(*game);
    ShowScreen(ScreenRaceMenu);
    world().clock = GameClock{1996, 3, 2, 7};
    shell->MenuCommand(CommandSaveAndQuit);
    ASSERT_EQ(platform.closeCount, 1);
    // Reads the save back into a second game, data files first and then the save, where 0 means
    // success. Comparing the encoded bytes covers everything a save holds, not just the clock set
    // above.
    auto reloaded = MakeGame();
    ASSERT_EQ(LoadDataFiles(reloaded->world, folder), 0);
    ASSERT_EQ(LoadGame(reloaded->world, folder), 0);
    EXPECT_EQ(EncodeSavedGame(reloaded->world), EncodeSavedGame(world()));
}

// A save that cannot be written must not close the window: the game would be lost.
TEST_F(ShellTest, SaveThatFailsKeepsTheGameOnTheRaceMenu) {
    ShowScreen(ScreenRaceMenu, 4);
    std::filesystem::remove_all(folder);
    shell->MenuCommand(CommandSaveAndQuit);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1],
              (ShownMessage{"ゲームデータを保存できませんでした。\nディスクに書き込めませんでした。", kConfirmCaption,
                            MessageButtons::Ok, MessageIcon::Exclamation}));
    EXPECT_EQ(platform.closeCount, 0);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(screen().menuCursor, 4);
}

TEST_F(ShellTest, LoadRestoresTheSavedGame) {
    StartNewGame(*game);
    world().clock = GameClock{1996, 3, 2, 7};
    world().passMode = 1;
    ASSERT_EQ(SaveGame(world(), folder), 0);
    const Bytes saved = EncodeSavedGame(world());
    // The world is changed after the save, so a load that did nothing would leave bytes different
    // from those saved.
    world().clock = GameClock{1999, 1, 1, 1};
    world().passMode = 0;
    ShowScreen(ScreenTitle);
    shell->MenuCommand(CommandLoad);
    EXPECT_TRUE(platform.messages.empty());
    // A successful load opens no settings dialog; only the new game that follows a failed load
    // does.
    EXPECT_EQ(platform.log, std::vector<std::string>{"timer stop"});
    EXPECT_EQ(EncodeSavedGame(world()), saved);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(shell->dataChangedFlag(), 0);
    EXPECT_EQ(platform.repaints, std::vector<Repaint>{Repaint::Erase});
}

// The ways a load is refused: no file, another version, a damaged file.
class LoadRefusalTest : public ShellTest {
  protected:
    struct Refusal {
        const char* what;
        std::function<void()> prepare;  // puts the refused file in place
        const char* atTheTitle;         // the message there
        const char* inPlay;             // the message while a game is in play
        bool kept;                      // a file is there to keep aside
    };
    const std::vector<Refusal> cases = {
        {"no saved game", [] {}, "セーブデータが見つかりません。\n新規ゲームではじめます。",
         "セーブデータが見つかりません。\nいまのゲームを続けます。", false},
        {"another version",
         [this] {
             auto other = std::make_unique<World>(world());
             other->dataVersion += 1;
             WriteBytes(folder / kSaveFileName, EncodeSavedGame(*other));
         },
         "バージョンが違うので読み込めません。\n新規ゲームではじめます。",
         "バージョンが違うので読み込めません。\nいまのゲームを続けます。", true},
        {"damaged",
         [this] {
             ASSERT_EQ(SaveGame(world(), folder), 0);
             std::filesystem::resize_file(folder / kSaveFileName, kSaveFileSize - 1);
         },
         "セーブデータが壊れているので読み込めません。\n新規ゲームではじめます。",
         "セーブデータが壊れているので読み込めません。\nいまのゲームを続けます。", true},
    };
};

// Each way a load fails at the title says what happened, and a new game follows all of them.
TEST_F(LoadRefusalTest, LoadSaysWhyTheSavedGameCannotBeUsed) {
    const char* kept[] = {nullptr, "brnv4-refused-19700101-000000.sv", "brnv4-refused-19700101-000000-2.sv"};
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Refusal& c = cases[k];
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder / kSaveFileName);
        c.prepare();
        ShowScreen(ScreenTitle);
        platform.Forget();
        shell->MenuCommand(CommandLoad);
        ASSERT_EQ(platform.messages.size(), 1u);
        // A refused file is kept aside, and the message goes on to say where.
        ShownMessage expected{c.atTheTitle, kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation};
        if (kept[k]) expected.text += "\n" + RefusedSaveKeptMessage(kept[k]);
        EXPECT_EQ(platform.messages[0], expected);
        EXPECT_EQ(platform.log.back(), "settings");
        EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    }
}

// With a game in play, a refused load says why and changes nothing of the game: not the
// world, the screen, the race under way, its replay nor the unsaved race day. The refused
// file is still moved aside.
TEST_F(LoadRefusalTest, ALoadRefusedWhileAGameIsInPlayKeepsTheGame) {
    StartNewGame(*game);
    EnterField(6);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(screen().screenState, ScreenRaceCard);
    shell->KeyDown(GameKey::I);  // the race starts
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    for (int tick = 0; tick < 5; ++tick) shell->TimerTick();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder / kSaveFileName);
        c.prepare();
        const Bytes before = EncodeSavedGame(world());
        const int32_t raceTick = game->race.raceTick;
        const int32_t replayFrames = game->replay.frameCount();
        platform.Forget();
        shell->MenuCommand(CommandLoad);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_TRUE(platform.messages[0].text.starts_with(c.inPlay)) << platform.messages[0];
        EXPECT_EQ(platform.messages[0].text.find("brnv4-refused-") != std::string::npos, c.kept);
        EXPECT_EQ(SaveExists(folder), false);
        EXPECT_EQ(platform.log, std::vector<std::string>{"message"});
        EXPECT_EQ(EncodeSavedGame(world()), before);
        EXPECT_EQ(screen().screenState, ScreenRaceView);
        EXPECT_TRUE(platform.timerRunning);
        EXPECT_EQ(game->race.raceTick, raceTick);
        EXPECT_EQ(game->replay.frameCount(), replayFrames);
        EXPECT_EQ(shell->dataChangedFlag(), 1);
    }
    EXPECT_GT(RunRace(), 0);  // the race goes on to its finish
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
}

TEST_F(ShellTest, DamagedSaveIsRefusedWholeAndANewGameBegins) {
    ASSERT_EQ(SaveGame(world(), folder), 0);
    std::filesystem::resize_file(folder / kSaveFileName, kSaveFileSize - 1);
    world().passMode = 1;
    shell->MenuCommand(CommandLoad);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.starts_with(std::string(kDamagedSaveMessage) + "\n")) << platform.messages[0];
    EXPECT_NE(platform.messages[0].text.find("brnv4-refused-"), std::string::npos);  // where the file went
    // The refused file no longer has the save's name, so it cannot be loaded again or overwritten
    // by the next save.
    EXPECT_FALSE(SaveExists(folder));
    EXPECT_EQ(platform.log.back(), "settings");
    EXPECT_EQ(world().clock.year, 1995);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

TEST_F(SeparateFoldersTest, SaveMakesThePlayersFolderAndWritesOnlyThere) {
    StartNewGame(*game);
    world().clock = GameClock{1996, 3, 2, 7};
    SaveOnTheRaceMenu();
    ASSERT_EQ(platform.closeCount, 1);
    EXPECT_TRUE(SaveExists(saveFolder));
    EXPECT_FALSE(SaveExists(folder));
    const Bytes saved = EncodeSavedGame(world());

    world().clock = GameClock{1999, 1, 1, 1};
    // Drops the question asked while saving, so that an empty message list speaks for the load
    // alone.
    platform.Forget();
    separate->MenuCommand(CommandLoad);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(EncodeSavedGame(world()), saved);
}

TEST_F(SeparateFoldersTest, LoadReadsThePlayersFolderNotTheDataFolder) {
    StartNewGame(*game);
    world().passMode = 1;
    ASSERT_EQ(SaveGame(world(), folder), 0);  // a save beside the data is not the player's
    world().passMode = 0;
    separate->MenuCommand(CommandLoad);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kNoSaveMessage);
    // The save beside the data holds pass mode 1, so 0 here shows that nothing was taken from it.
    EXPECT_EQ(world().passMode, 0);
}

TEST_F(SeparateFoldersTest, SaveFolderThatCannotBeMadeKeepsTheGame) {
    WriteBytes(folder / "player", Bytes{1, 2, 3});  // a file where the folder would go
    SaveOnTheRaceMenu();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, std::string(kSaveFailedMessage) + "\nディスクに書き込めませんでした。");
    EXPECT_EQ(platform.closeCount, 0);
}

// Force quit asks only once a race day has run, and New game or Load clear that again.
TEST_F(ShellTest, ForceQuitAsksAfterARaceDay) {
    EnterField(4);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(shell->dataChangedFlag(), 1);
    platform.Forget();

    platform.answers = {MessageAnswer::Cancel};
    shell->MenuCommand(CommandForceQuit);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], (ShownMessage{"データが変更されていますが保存せずに終了しますか？", "強制終了",
                                                  MessageButtons::OkCancel, MessageIcon::Question}));
    EXPECT_EQ(platform.closeCount, 0);

    shell->MenuCommand(CommandForceQuit);
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.closeCount, 1);
    EXPECT_FALSE(SaveExists(folder));

    for (int32_t command : {CommandNewGame, CommandLoad}) {
        // A save for Load to load: the new game of the round before.
        if (command == CommandLoad) {
            ASSERT_EQ(SaveGame(world(), folder), 0);
        }
        shell->KeyDown(GameKey::I);  // another race day from the race menu
        ASSERT_EQ(shell->dataChangedFlag(), 1);
        platform.Forget();
        shell->MenuCommand(command);
        EXPECT_EQ(shell->dataChangedFlag(), 0);
        EXPECT_TRUE(platform.messages.empty()) << platform.messages[0];
        platform.Forget();
        shell->MenuCommand(CommandForceQuit);
        EXPECT_TRUE(platform.messages.empty()) << command;
    }
}

// A race keeps running behind the refusal; the timer is left alone.
TEST_F(ShellTest, SaveDuringARaceIsRefusedAndTheRaceGoesOn) {
    EnterField(6);
    ShowScreen(ScreenRaceMenu, 4);
    shell->KeyDown(GameKey::I);
    // The first key press runs the race day and the second opens the race view.
    shell->KeyDown(GameKey::I);
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    shell->TimerTick();
    shell->MenuCommand(CommandSaveAndQuit);
    EXPECT_TRUE(platform.timerRunning);
    shell->TimerTick();
    // One tick before the refusal and one after it make 2, so the refused command neither restarts
    // the race nor moves it on.
    EXPECT_EQ(game->race.raceTick, 2);
    EXPECT_FALSE(SaveExists(folder));
}

TEST_F(ShellTest, UnknownCommandsDoNothing) {
    ShowScreen(ScreenRaceMenu, 2);
    // Not even "timer stop" is logged for these numbers, so stopping the timer belongs to
    // particular commands and not to every call of MenuCommand.
    for (int32_t command : {0, 1, 40007, 40018}) shell->MenuCommand(command);
    EXPECT_TRUE(platform.log.empty());
    EXPECT_TRUE(platform.repaints.empty());
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

}  // namespace
}  // namespace brn::testing
