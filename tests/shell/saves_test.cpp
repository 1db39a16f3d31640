// The saves a player keeps: a refused save moved aside and never written over, 保存 that
// plays on, the autosave at every year's end, named saves and the list of every save, and
// a write interrupted on a full disk that leaves the earlier file as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "fixtures/utf8.h"
#include "season/new_game.h"
#include "shell/save_list.h"
#include "shell/shell_fixture.h"
#include "shell/window.h"
#include "world/file_access.h"
#include "world/file_layouts.h"
#include "world/file_messages.h"
#include "world/save_folder.h"

namespace brn::testing {
namespace {

namespace fs = std::filesystem;

// Drives the shell by menu commands and keys against a recording platform, then compares the files
// on disk byte for byte with the encoded world. The fixture fixes the clock, starts a new game and
// stands on the race menu, the screen from which saving is accepted. A test scripts the player's
// side first (the typed name, the list choice, the answers to questions), gives the command, and
// then reads back the messages, the log and the folder. Platform records pile up, so tests clear
// them before the step they judge.
constexpr char kConfirmCaption[] = "確認メッセージ ";
// A fixed time lets a test work out the name of a refused save beforehand, and makes repeated
// refusals fall in the same second.
constexpr int64_t kNow = 1800000000;  // the clock every test here reads

// Binary mode and the unformatted iterators keep every byte, line ends and whitespace included. A
// file that cannot be opened gives empty bytes, so comparing it with a real save fails.
Bytes ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the value lowest byte first: 999 is 0x3E7, so the bytes become E7 03 00 00. The vector
// does not grow, so offset + 3 must lie inside it.
void PutWordAt(Bytes& bytes, std::size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The file names of the folder, sorted.
std::vector<std::string> FilesIn(const fs::path& folder) {
    // The folder is not searched below its first level, and the iterator throws if it does not
    // exist.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; without the sort, comparisons with a fixed list would depend
    // on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// "brnv4-refused-YYYYMMDD-HHMMSS" in local time, written out apart from the game's code.
std::string RefusedStem(int64_t seconds) {
    // The stamp follows the time zone of the machine, so expected names must be built here and not
    // written as literals. It takes 15 characters and a terminator, well within the buffer.
    // Callers add ".sv", or "-2.sv" and so on for a name already taken.
    const std::time_t time = static_cast<std::time_t>(seconds);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&time));
    return std::string("brnv4-refused-") + stamp;
}

constexpr char kAnotherGameQuestion[] = "「brnv4.sv」には、ほかのゲームが保存されています。";
constexpr char kChangedQuestion[] = "「brnv4.sv」は、このゲームが最後に読み書きしたあとで書き換えられています。";

// The question names the file's game and this one: the player and the date.
std::string ReplaceQuestion(const char* why, const std::string& fileGame, const std::string& thisGame) {
    return std::string(why) + "\nファイルのゲーム：" + fileGame + "\nこのゲーム：" + thisGame + "\n上書きしますか？";
}

ShownMessage Question(const std::string& text) {
    return {text, kConfirmCaption, MessageButtons::OkCancel, MessageIcon::Question};
}

class SavesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Set before the new game begins, so nothing after this point in the setup reads the real
        // time.
        game->timeSource = [] { return kNow; };
        StartNewGame(*game);
        ShowScreen(ScreenRaceMenu, 4);
    }

    // A race day from the race menu: the game has changed since the last save.
    // A race day, after which the game holds what no file holds.
    void RunARaceDay() {
        ShellTest::RunARaceDay();
        ASSERT_EQ(shell->dataChangedFlag(), 1);
    }

    // The year's end from the second top-ten list: the turnover, then the autosave.
    void TurnTheYear() {
        world().clock.month = 13;
        ShowScreen(ScreenTopJockeys);
        shell->KeyDown(GameKey::I);
        ASSERT_EQ(screen().screenState, ScreenRecordTimes);
    }
};

// --- A save Load refuses ---------------------------------------------------------------

struct Refusal {
    // The name only labels a failure. The spoiling function is a plain pointer, so its lambda may
    // capture nothing. The message is the first part of what the player is shown; the new file
    // name follows it.
    const char* name;
    void (*spoil)(Bytes& bytes);
    const char* message;
};

// Each entry breaks one thing and leaves the rest as encoded. The word at byte 4 is what Load
// compares as the version; the second entry is 100 bytes short; the third keeps length and version
// right, so only the check of the values can refuse it.
const Refusal kRefusals[] = {
    {"another version", [](Bytes& b) { PutWordAt(b, 4, 999); }, kVersionMessage},
    {"too short", [](Bytes& b) { b.resize(kSaveFileSize - 100); }, kDamagedSaveMessage},
    {"a damaged value", [](Bytes& b) { PutWordAt(b, layout::SaveBlockOffset(18), 99); }, kDamagedSaveMessage},
};

// The refused bytes are moved aside before anything else happens, and a new game played
// and saved afterwards writes a new brnv4.sv without touching them.
TEST_F(SavesTest, ARefusedSaveIsMovedAsideAndOutlivesTheNextSaves) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        // The clock stands still, so a file kept from the last round would take the plain name and
        // push this one to "-2".
        fs::remove_all(folder / "saves");
        const fs::path saves = folder / "saves";
        // A shell with a save folder of its own: the data files stay in the outer folder, and the
        // listing below shows saves alone.
        shell = std::make_unique<Shell>(*game, platform);
        ASSERT_TRUE(shell->Start(folder, saves));
        // The spoiled save is put there directly and not through the shell, so the folder has to
        // exist already.
        fs::create_directories(saves);
        StartNewGame(*game);
        // These bytes are spoiled in place and kept, to be compared at the end with the file that
        // was moved aside.
        Bytes career = EncodeSavedGame(world());
        refusal.spoil(career);
        WriteBytes(saves / kSaveFileName, career);
        platform.Forget();

        shell->MenuCommand(CommandLoad);
        const std::string kept = RefusedStem(kNow) + ".sv";
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0],
                  (ShownMessage{std::string(refusal.message) + "\n読み込めなかったファイルは、同じフォルダに\n「" +
                                    kept + "」\nとして残しました。",
                                kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation}));
        // One file only: the save was renamed and not copied, and the new game that follows has
        // not been written yet.
        EXPECT_EQ(FilesIn(saves), std::vector<std::string>{kept});
        EXPECT_EQ(screen().screenState, ScreenRaceMenu);

        // The race day makes the world differ from the refused save. The first command then
        // creates brnv4.sv anew and the second writes over it, so both kinds of write get a chance
        // to disturb the kept file.
        RunARaceDay();
        shell->MenuCommand(CommandSave);
        shell->MenuCommand(CommandSaveAndQuit);
        EXPECT_EQ(ReadAll(saves / kSaveFileName), EncodeSavedGame(world()));
        EXPECT_EQ(ReadAll(saves / kept), career);
    }
}

TEST_F(SavesTest, RefusedSavesNeverShareAName) {
    Bytes spoiled = EncodeSavedGame(world());
    PutWordAt(spoiled, 4, 999);
    for (int n = 0; n < 3; ++n) {
        // Put back each round, because the refusal before it moved the file away.
        WriteBytes(folder / kSaveFileName, spoiled);
        shell->MenuCommand(CommandLoad);  // three refusals in the same second
    }
    const std::string stem = RefusedStem(kNow);
    // In sorted order, not in the order of the refusals: '-' comes before '.', so "-2.sv" and
    // "-3.sv" stand ahead of the plain name that the first refusal took.
    std::vector<std::string> expected = {stem + "-2.sv", stem + "-3.sv", stem + ".sv"};
    std::vector<std::string> saves;
    for (const std::string& name : FilesIn(folder)) {
        // The data files share this folder, so only the saves are picked out.
        if (name.ends_with(".sv")) saves.push_back(name);
    }
    EXPECT_EQ(saves, expected);
}

// A missing save is no refusal: nothing to move, and the message is Load's own.
TEST_F(SavesTest, AMissingSaveIsNotRefusedAside) {
    const std::vector<std::string> before = FilesIn(folder);
    shell->MenuCommand(CommandLoad);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "セーブデータが見つかりません。\nいまのゲームを続けます。");
    EXPECT_EQ(FilesIn(folder), before);
}

// --- A save that is there but cannot be read ----------------------------------------------

#ifndef _WIN32
// Only a file that is not there is missing. One that cannot be read says so and why, is
// kept aside like any refused save, and the next saves write a new brnv4.sv beside it. At
// the title a new game follows; a game in play goes on.
TEST_F(SavesTest, ASaveThatCannotBeReadIsNotMissingAndIsKeptAside) {
    struct Case {
        const char* name;
        std::function<void()> make;  // turns the career in brnv4.sv into a file that cannot be read
        FileStep step;               // the read step that fails, with `error` (0: none, the file itself)
        int error;
        const char* reason;
    };
    const fs::path file = folder / kSaveFileName;
    const Case cases[] = {
        {"no permission", [] {}, FileStep::Open, EACCES, "ファイルを読む権限がありません。"},
        {"an I/O error", [] {}, FileStep::Read, EIO, "ディスクから読み込めませんでした。"},
        {"a FIFO",
         [&] {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         },
         FileStep::Open, 0, "ふつうのファイルではありません。"},
        {"a folder",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         },
         FileStep::Open, 0, "ふつうのファイルではありません。"},
    };
    const Bytes career = EncodeSavedGame(world());
    for (const bool atTheTitle : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (atTheTitle ? " at the title" : " in play"));
            for (const std::string& name : FilesIn(folder)) {
                if (name.ends_with(".sv")) fs::remove_all(folder / name);
            }
            WriteBytes(file, career);
            c.make();
            ShowScreen(atTheTitle ? ScreenTitle : ScreenRaceMenu, 4);
            world().clock.week = 3;  // the game in play, apart from the career on the disk
            const Bytes inPlay = EncodeSavedGame(world());
            platform.Forget();
            {
                std::optional<ScopedFileFault> fault;
                if (c.error != 0) fault.emplace(c.step, c.error);
                shell->MenuCommand(CommandLoad);
            }
            const std::string kept = RefusedStem(kNow) + ".sv";
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0],
                      (ShownMessage{std::string(atTheTitle ? kUnreadableSaveMessage : kUnreadableSaveInPlayMessage) +
                                        "\n" + c.reason + "\n" + RefusedSaveKeptMessage(kept),
                                    kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation}));
            // Never read a FIFO left in place: the test would wait for ever.
            ASSERT_FALSE(fs::exists(fs::symlink_status(file))) << "the file was not kept aside";
            if (c.error != 0) {
                EXPECT_EQ(ReadAll(folder / kept), career);
            }
            EXPECT_EQ(platform.log.back(), atTheTitle ? "settings" : "message");
            if (!atTheTitle) {
                EXPECT_EQ(EncodeSavedGame(world()), inPlay);
            }
            EXPECT_EQ(screen().screenState, ScreenRaceMenu);

            platform.Forget();
            shell->MenuCommand(CommandSave);
            EXPECT_EQ(platform.messages.size(), 1u) << platform.messages[0];
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_EQ(ReadAll(file), EncodeSavedGame(world()));
            if (c.error != 0) {
                EXPECT_EQ(ReadAll(folder / kept), career);
            }
        }
    }
}

// A file that cannot be read and cannot be moved either stays where it is, guarded: the
// next save to its name asks before it replaces it, and Cancel keeps it.
TEST_F(SavesTest, ASaveThatCannotBeReadNorMovedIsAskedAboutBeforeTheNextSave) {
    const fs::path file = folder / kSaveFileName;
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // it cannot be read
    CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText("ゆう"));
    world().clock.week = 3;
    {
        ScopedFileFault noRename(FileStep::Rename, EACCES);  // nor moved
        shell->MenuCommand(CommandLoad);
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, std::string(kUnreadableSaveInPlayMessage) +
                                             "\nふつうのファイルではありません。\n" + kRefusedSaveNotMovedMessage);
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);

    for (int32_t command : {CommandSave, CommandSaveAndQuit}) {
        platform.Forget();
        platform.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
        if (command == CommandSave) platform.answers.pop_front();
        shell->MenuCommand(command);
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back(),
                  Question(ReplaceQuestion(kAnotherGameQuestion, "読み込めません", "ゆう（1995年6月第3週）")));
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
        EXPECT_EQ(platform.closeCount, 0);
    }
    platform.Forget();
    platform.saveName = "brnv4";
    platform.answers = {MessageAnswer::Cancel};
    shell->MenuCommand(CommandSaveAs);
    EXPECT_EQ(platform.messages.back(),
              Question(ReplaceQuestion(kAnotherGameQuestion, "読み込めません", "ゆう（1995年6月第3週）")));
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
}

// --- Why a save failed -----------------------------------------------------------------------

// A failed save says why, in the player's language, and the file before it stays whole;
// 保存終了 keeps the window open and the day unsaved.
TEST_F(SavesTest, AFailedSaveSaysWhy) {
    struct Case {
        const char* name;
        FileStep step;
        int error;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {"disk full", FileStep::Write, ENOSPC, "ディスクがいっぱいです。", "The disk is full."},
        {"over quota", FileStep::Write, EDQUOT, "ディスクがいっぱいです。", "The disk is full."},
        {"read-only", FileStep::Open, EROFS, "保存先は読み込み専用です。", "The place to save in is read-only."},
        {"no permission", FileStep::Open, EACCES, "保存先に書き込む権限がありません。",
         "There is no permission to write there."},
        {"not a file", FileStep::Rename, EISDIR, "保存先がふつうのファイルではありません。",
         "The name to save under is not an ordinary file."},
        {"an I/O error", FileStep::SyncFile, EIO, "ディスクに書き込めませんでした。", "The disk could not be written."},
    };
    const Bytes earlier = EncodeSavedGame(world());
    WriteBytes(folder / kSaveFileName, earlier);
    for (const Language language : {Language::Japanese, Language::English}) {
        shell->SetLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            RunARaceDay();
            for (int32_t command : {CommandSave, CommandSaveAndQuit}) {
                platform.Forget();
                {
                    ScopedFileFault fault(c.step, c.error);
                    shell->MenuCommand(command);
                }
                ASSERT_FALSE(platform.messages.empty());
                const std::string expected = language == Language::Japanese
                                                 ? std::string("ゲームデータを保存できませんでした。\n") + c.japanese
                                                 : std::string("The game could not be saved.\n") + c.english;
                EXPECT_EQ(platform.messages.back(),
                          (ShownMessage{expected, language == Language::Japanese ? kConfirmCaption : "Brenlatto",
                                        MessageButtons::Ok, MessageIcon::Exclamation}));
                EXPECT_EQ(ReadAll(folder / kSaveFileName), earlier);
                EXPECT_EQ(platform.closeCount, 0);
                EXPECT_EQ(shell->dataChangedFlag(), 1);
            }
        }
    }
}

// A save in place whose folder could not be flushed to the disk is told, and the day
// counts as unsaved; the file holds this game, so the next save asks nothing.
TEST_F(SavesTest, AFolderThatCouldNotBeFlushedIsTold) {
    RunARaceDay();
    platform.Forget();
    {
        ScopedFileFault fault(FileStep::SyncFolder, EIO);
        shell->MenuCommand(CommandSave);
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "ゲームデータを保存できませんでした。\n保存したファイルをディスクに書き終えられませんでした。");
    EXPECT_EQ(ReadAll(folder / kSaveFileName), EncodeSavedGame(world()));
    EXPECT_EQ(shell->dataChangedFlag(), 1);
    platform.Forget();
    shell->MenuCommand(CommandSave);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(shell->dataChangedFlag(), 0);
}
#endif  // the file layer's fault seams and FIFOs are POSIX only

// --- 保存 ------------------------------------------------------------------------------

TEST_F(SavesTest, SaveWritesWhatSaveAndQuitWouldAndPlaysOn) {
    RunARaceDay();
    platform.Forget();
    shell->MenuCommand(CommandSave);
    EXPECT_EQ(platform.messages,
              (std::vector<ShownMessage>{{"ゲームデータを「brnv4.sv」に保存しました。", kConfirmCaption,
                                          MessageButtons::Ok, MessageIcon::Information}}));
    EXPECT_EQ(platform.closeCount, 0);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(screen().menuCursor, 4);
    EXPECT_EQ(ReadAll(folder / kSaveFileName), EncodeSavedGame(world()));

    auto reloaded = MakeGame();
    ASSERT_EQ(LoadDataFiles(reloaded->world, folder), 0);
    ASSERT_EQ(LoadGame(reloaded->world, folder), 0);
    EXPECT_EQ(EncodeSavedGame(reloaded->world), EncodeSavedGame(world()));
}

// After 保存 nothing is lost by quitting: 強制終了 asks nothing until the next race day.
TEST_F(SavesTest, ForceQuitAsksNothingAfterASaveUntilTheNextRaceDay) {
    // The typed name matters only to the second command. No day.sv exists when that command runs,
    // so no question about overwriting comes up.
    for (int32_t command : {CommandSave, CommandSaveAs}) {
        RunARaceDay();
        platform.saveName = "day";
        shell->MenuCommand(command);
        ASSERT_EQ(shell->dataChangedFlag(), 0) << command;
        platform.Forget();
        shell->MenuCommand(CommandForceQuit);
        EXPECT_TRUE(platform.messages.empty()) << command;
        EXPECT_EQ(platform.closeCount, 1);
        // Set back by hand, so that the 0 expected further down speaks of the second quit alone.
        platform.closeCount = 0;

        RunARaceDay();
        platform.Forget();
        // With a race day unsaved, the quit asks; Cancel must keep the window open.
        platform.answers = {MessageAnswer::Cancel};
        shell->MenuCommand(CommandForceQuit);
        ASSERT_EQ(platform.messages.size(), 1u) << command;
        EXPECT_EQ(platform.messages[0].caption, "強制終了");
        EXPECT_EQ(platform.closeCount, 0);
    }
}

// 保存 and 名前を付けて保存 are given wherever 保存終了 is, and refuse off the race menu as it
// does; on the title there is no game to save.
TEST_F(SavesTest, SavingOffTheRaceMenuIsRefused) {
    for (int32_t command : {CommandSave, CommandSaveAs}) {
        EXPECT_EQ(shell->CommandEnabled(command), shell->CommandEnabled(CommandSaveAndQuit));
        for (ScreenState state : {ScreenTitle, ScreenRaceCard, ScreenRaceView, ScreenJockeyList1, ScreenTopHorses}) {
            ShowScreen(state);
            platform.Forget();
            shell->MenuCommand(command);
            EXPECT_EQ(platform.messages,
                      (std::vector<ShownMessage>{{"レースメニュー以外では、セーブできません。", kConfirmCaption,
                                                  MessageButtons::Ok, MessageIcon::Exclamation}}))
                << command << " on " << static_cast<int32_t>(state);
            EXPECT_EQ(platform.closeCount, 0);
        }
    }
    EXPECT_FALSE(fs::exists(folder / kSaveFileName));
}

// --- Interrupted writes ------------------------------------------------------------------

// A disk that fills up halfway: the file written before stays whole and the player hears
// of it. The autosave's failure lets the game go on.
TEST_F(SavesTest, AnInterruptedWriteKeepsTheEarlierFileAndTellsThePlayer) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string file;
        const char* message;
    };
    const Case cases[] = {
        {"保存", [&] { shell->MenuCommand(CommandSave); }, kSaveFileName, kSaveFailedMessage},
        {"名前を付けて保存",
         [&] {
             platform.saveName = "named";
             shell->MenuCommand(CommandSaveAs);
         },
         "named.sv", kSaveFailedMessage},
        {"autosave", [&] { TurnTheYear(); }, AutosaveFileName(1996), kAutosaveFailedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes earlier(kSaveFileSize, 0x5A);
        WriteBytes(folder / c.file, earlier);
        ShowScreen(ScreenRaceMenu);
        platform.Forget();
        {
            ScopedWriteLimit full(kSaveFileSize / 2);
            c.write();
        }
        EXPECT_EQ(ReadAll(folder / c.file), earlier);
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back(),
                  (ShownMessage{std::string(c.message) + "\nディスクがいっぱいです。", kConfirmCaption,
                                MessageButtons::Ok, MessageIcon::Exclamation}));
        EXPECT_EQ(platform.closeCount, 0);
        for (const std::string& name : FilesIn(folder)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

// --- A save over another game -------------------------------------------------------------

class ReplaceTest : public SavesTest {
  protected:
    void SetUp() override {
        SavesTest::SetUp();
        CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText("ゆう"));
        world().clock = GameClock{1996, 12, 4, 1};
        december = EncodeSavedGame(world());
        world().clock = GameClock{1996, 5, 1, 1};
        may = EncodeSavedGame(world());
    }
    // A window of its own on the same folder: another run of the program.
    std::unique_ptr<Game> SecondGame() {
        auto second = fixtures::MakeSmallGame();
        fixtures::PutStarterCalendar(second->world);
        CloseEmptyRaceSlots(second->world);
        second->timeSource = [] { return kNow; };
        return second;
    }
    void LoadOnTheTitle(Shell& window) {
        window.screen().screenState = ScreenTitle;
        window.MenuCommand(CommandLoad);
        ASSERT_EQ(window.screen().screenState, ScreenRaceMenu);
    }
    Bytes december;
    Bytes may;
};

// Two windows loaded from one brnv4.sv: A plays on to December and saves; B, still in May,
// is asked before its save puts the file back to May, and Cancel keeps A's December. The
// question is the same for 保存終了, which then does not close.
TEST_F(ReplaceTest, ASaveAfterAnotherWindowSavedAsksFirst) {
    WriteBytes(folder / kSaveFileName, may);
    auto secondGame = SecondGame();
    FakePlatform secondPlatform;
    Shell second(*secondGame, secondPlatform);
    ASSERT_TRUE(second.Start(folder));
    ASSERT_NO_FATAL_FAILURE(LoadOnTheTitle(*shell));
    ASSERT_NO_FATAL_FAILURE(LoadOnTheTitle(second));
    ASSERT_EQ(EncodeSavedGame(secondGame->world), may);

    world().clock = GameClock{1996, 12, 4, 1};
    platform.Forget();
    shell->MenuCommand(CommandSave);  // A: the file is as A read it
    EXPECT_EQ(platform.messages,
              (std::vector<ShownMessage>{{"ゲームデータを「brnv4.sv」に保存しました。", kConfirmCaption,
                                          MessageButtons::Ok, MessageIcon::Information}}));
    ASSERT_EQ(ReadAll(folder / kSaveFileName), december);

    const std::string question = ReplaceQuestion(kChangedQuestion, "ゆう（1996年12月第4週）", "ゆう（1996年5月第1週）");
    secondPlatform.Forget();
    secondPlatform.answers = {MessageAnswer::Cancel};
    second.MenuCommand(CommandSave);
    EXPECT_EQ(secondPlatform.messages, std::vector<ShownMessage>{Question(question)});
    EXPECT_EQ(ReadAll(folder / kSaveFileName), december);

    secondPlatform.Forget();
    secondPlatform.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    second.MenuCommand(CommandSaveAndQuit);
    ASSERT_EQ(secondPlatform.messages.size(), 2u);
    EXPECT_EQ(secondPlatform.messages[1], Question(question));
    EXPECT_EQ(secondPlatform.closeCount, 0);
    EXPECT_EQ(ReadAll(folder / kSaveFileName), december);

    // OK replaces it; from then on the file is B's and B saves without a question.
    secondPlatform.Forget();
    second.MenuCommand(CommandSave);
    ASSERT_EQ(secondPlatform.messages.size(), 2u);
    EXPECT_EQ(ReadAll(folder / kSaveFileName), may);
    secondPlatform.Forget();
    second.MenuCommand(CommandSave);
    EXPECT_EQ(secondPlatform.messages.size(), 1u);
}

// December's game is in brnv4.sv; May's autosave is opened and saved with 保存. The save
// would replace a game this one never had: the player is asked, and Cancel keeps December.
TEST_F(ReplaceTest, SavingAnOpenedSaveOverTheMainSaveAsksFirst) {
    WriteBytes(folder / kSaveFileName, december);
    WriteBytes(folder / AutosaveFileName(1996), may);
    ASSERT_NO_FATAL_FAILURE(LoadOnTheTitle(*shell));
    const auto lines = SaveListLines(ListSaves(folder, world()));
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[1].columns[0], AutosaveFileName(1996));
    platform.saveChoice = 1;
    shell->MenuCommand(CommandOpenOtherSave);
    ASSERT_EQ(EncodeSavedGame(world()), may);

    const std::string question =
        ReplaceQuestion(kAnotherGameQuestion, "ゆう（1996年12月第4週）", "ゆう（1996年5月第1週）");
    for (int32_t command : {CommandSave, CommandSaveAndQuit}) {
        platform.Forget();
        platform.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
        if (command == CommandSave) platform.answers.pop_front();
        shell->MenuCommand(command);
        EXPECT_EQ(platform.messages.back(), Question(question)) << command;
        EXPECT_EQ(ReadAll(folder / kSaveFileName), december);
        EXPECT_EQ(platform.closeCount, 0);
    }
    platform.Forget();
    shell->MenuCommand(CommandSave);
    EXPECT_EQ(ReadAll(folder / kSaveFileName), may);
    EXPECT_EQ(platform.messages.back().text, "ゲームデータを「brnv4.sv」に保存しました。");
}

// What needs no question: a file that is not there, one this game read or wrote and that
// has not changed since (a named save between does not make it strange), and one that
// already holds this very game. A new game meets the player's earlier career as another game.
TEST_F(ReplaceTest, ASaveAsksOnlyWhenAnotherGameWouldBeLost) {
    shell->MenuCommand(CommandSave);  // no file yet
    EXPECT_EQ(platform.messages.size(), 1u);
    WriteBytes(folder / kSaveFileName, december);
    ASSERT_NO_FATAL_FAILURE(LoadOnTheTitle(*shell));
    platform.saveName = "backup";
    shell->MenuCommand(CommandSaveAs);
    RunARaceDay();
    platform.Forget();
    shell->MenuCommand(CommandSave);
    EXPECT_EQ(platform.messages.size(), 1u) << platform.messages[0];
    const Bytes played = EncodeSavedGame(world());
    EXPECT_EQ(ReadAll(folder / kSaveFileName), played);

    shell->MenuCommand(CommandNewGame);
    ShowScreen(ScreenRaceMenu);
    platform.Forget();
    platform.answers = {MessageAnswer::Cancel};
    shell->MenuCommand(CommandSave);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.starts_with(kAnotherGameQuestion)) << platform.messages[0];
    EXPECT_EQ(ReadAll(folder / kSaveFileName), played);

    WriteBytes(folder / kSaveFileName, EncodeSavedGame(world()));  // another window saved this very game
    platform.Forget();
    shell->MenuCommand(CommandSave);
    EXPECT_EQ(platform.messages.size(), 1u) << platform.messages[0];
}

// 名前を付けて保存 always asks before it replaces a file; where the file holds another game,
// the question names both, as 保存's does.
TEST_F(ReplaceTest, SaveAsOverAnotherGameNamesBothGames) {
    WriteBytes(folder / "career.sv", december);
    platform.saveName = "career";
    platform.answers = {MessageAnswer::Cancel};
    shell->MenuCommand(CommandSaveAs);
    EXPECT_EQ(platform.messages, std::vector<ShownMessage>{
                                     Question(ReplaceQuestion("「career.sv」には、ほかのゲームが保存されています。",
                                                              "ゆう（1996年12月第4週）", "ゆう（1996年5月第1週）"))});
    EXPECT_EQ(ReadAll(folder / "career.sv"), december);
    platform.Forget();
    shell->MenuCommand(CommandSaveAs);  // OK
    EXPECT_EQ(ReadAll(folder / "career.sv"), may);
    platform.Forget();
    platform.answers = {MessageAnswer::Cancel};
    shell->MenuCommand(CommandSaveAs);  // now this game's file: the plain question
    EXPECT_EQ(platform.messages,
              std::vector<ShownMessage>{Question("「career.sv」はもうあります。\n上書きしますか？")});
}

// A file that holds no game to name is named for what it is.
TEST_F(ReplaceTest, TheQuestionSaysWhenTheFileHoldsNoGame) {
    WriteBytes(folder / kSaveFileName, Bytes(100, 7));
    platform.answers = {MessageAnswer::Cancel};
    shell->MenuCommand(CommandSave);
    EXPECT_EQ(platform.messages, std::vector<ShownMessage>{Question(ReplaceQuestion(
                                     kAnotherGameQuestion, "ファイルの大きさが違います", "ゆう（1996年5月第1週）"))});
    EXPECT_EQ(ReadAll(folder / kSaveFileName), Bytes(100, 7));
}

// --- 名前を付けて保存 ----------------------------------------------------------------------

TEST_F(SavesTest, SaveAsWritesACopyUnderThePlayersName) {
    platform.saveName = "二人目の騎手";
    shell->MenuCommand(CommandSaveAs);
    // The name dialog is given the save folder.
    EXPECT_EQ(platform.saveNameFolders, std::vector<fs::path>{folder});
    const fs::path file = folder / PathFromUtf8("二人目の騎手.sv");
    EXPECT_EQ(ReadAll(file), EncodeSavedGame(world()));
    EXPECT_FALSE(fs::exists(folder / kSaveFileName));
    EXPECT_EQ(platform.messages.back(), (ShownMessage{"「二人目の騎手.sv」に保存しました。", kConfirmCaption,
                                                      MessageButtons::Ok, MessageIcon::Information}));

    // The same name again asks first; Cancel leaves the file as it was.
    world().clock.week = 3;
    platform.Forget();
    // Typed with its extension this time, yet it must mean the same file and not one ending in
    // ".sv.sv".
    platform.saveName = "二人目の騎手.sv";
    platform.answers = {MessageAnswer::Cancel};
    shell->MenuCommand(CommandSaveAs);
    EXPECT_EQ(platform.messages,
              (std::vector<ShownMessage>{{"「二人目の騎手.sv」はもうあります。\n上書きしますか？", kConfirmCaption,
                                          MessageButtons::OkCancel, MessageIcon::Question}}));
    // This can tell the two apart only because the week was changed after the first save;
    // otherwise old and new bytes would be equal.
    EXPECT_NE(ReadAll(file), EncodeSavedGame(world()));
    shell->MenuCommand(CommandSaveAs);  // OK this time
    EXPECT_EQ(ReadAll(file), EncodeSavedGame(world()));

    platform.Forget();
    platform.saveName.reset();  // cancelled
    shell->MenuCommand(CommandSaveAs);
    // The log holds the dialog alone, so cancelling it brings no message.
    EXPECT_EQ(platform.log, std::vector<std::string>{"save name"});
}

// Whatever the player types, the game goes on: a name code page 932 cannot hold is saved
// under that very name and the messages show it as typed (they are Unicode), before the
// file is written and after, the second time through the question.
TEST_F(SavesTest, SaveAsUnderAnyNameNeverStopsTheGame) {
    struct Named {
        std::string typed;
        std::string shown;  // the file's name as the messages show it
    };
    std::vector<Named> names = {
        {"caf\u00e9", "caf\u00e9.sv"},
        {"na\u00efve", "na\u00efve.sv"},
        {"emoji\U0001F600", "emoji\U0001F600.sv"},
        {"COM\u00b9", "COM\u00b9.sv"},
        {"\u8fd9\u4eec\u9a91\u9a6c", "\u8fd9\u4eec\u9a91\u9a6c.sv"},  // 这们骑马
    };
    // Random names from every plane: letters the code page holds and letters it lacks,
    // accents that combine, emoji, private use, the replacement character. The table is
    // seeded, so that a name that stops the game stops it again.
    const std::vector<std::pair<char32_t, char32_t>> kRanges = {
        {0x20, 0x7E},     {0xA0, 0x24F},      {0x300, 0x36F},     {0x370, 0x52F},
        {0x2000, 0x2BFF}, {0x3000, 0x30FF},   {0x4E00, 0x9FFF},   {0xE000, 0xF8FF},
        {0xFF00, 0xFFFD}, {0x1F300, 0x1FAFF}, {0x20000, 0x2A6DF}, {0x10FF00, 0x10FFFD}};
    std::mt19937 random(3232);
    for (int n = 0; n < 150; ++n) {
        std::u32string name;
        const int length = 1 + static_cast<int>(random() % 10);
        for (int k = 0; k < length; ++k) {
            const auto& [first, last] = kRanges[random() % kRanges.size()];
            name += static_cast<char32_t>(first + random() % (last - first + 1));
        }
        std::string utf8;
        for (char32_t c : name) utf8 += fixtures::Utf8Of(c);
        names.push_back({utf8, ""});
    }
    int saved = 0;
    for (const Named& name : names) {
        SCOPED_TRACE(name.typed);
        world().clock.week = 1 + saved % 4;  // each save a little different from the one before
        const SaveNameCheck check = CheckSaveName(name.typed);
        for (int round = 0; round < 2; ++round) {
            ShowScreen(ScreenRaceMenu);
            platform.Forget();
            platform.saveName = name.typed;
            ASSERT_NO_THROW(shell->MenuCommand(CommandSaveAs));
            EXPECT_EQ(screen().screenState, ScreenRaceMenu);
            EXPECT_EQ(platform.closeCount, 0);
            ASSERT_FALSE(platform.messages.empty());
            if (check.problem != SaveNameProblem::None) {
                EXPECT_EQ(platform.messages.back().icon, MessageIcon::Exclamation);
                break;
            }
            const fs::path file = folder / PathFromUtf8(check.fileName);
            EXPECT_EQ(ReadAll(file), EncodeSavedGame(world()));
            // The second time the file is there, and the question comes before the write.
            ASSERT_EQ(platform.messages.size(), round == 0 ? 1u : 2u);
            if (!name.shown.empty()) {
                EXPECT_EQ(platform.messages.back().text, "「" + name.shown + "」に保存しました。");
                if (round == 1) {
                    EXPECT_EQ(platform.messages[0].text, "「" + name.shown + "」はもうあります。\n上書きしますか？");
                }
            }
            if (round == 1) ++saved;
        }
    }
    EXPECT_GT(saved, 100);  // most random names are file names
    RunARaceDay();          // and the game plays on
}

// Names that are no file name, or that would lead out of the save folder, are refused
// with the reason and nothing is written anywhere.
TEST_F(SavesTest, NamesThatAreNoFileNameOfTheSaveFolderAreRefused) {
    struct Case {
        std::string typed;
        SaveNameProblem problem;
        const char* message;
    };
    const std::string outside = "セーブフォルダの外には保存できません。\nファイル名だけを入れてください。";
    const std::string badCharacter = "ファイル名に使えない文字が入っています。\n（\\ / : * ? \" < > | など）";
    const std::string reserved = "その名前はファイル名に使えません。\nほかの名前にしてください。";
    const std::string trailing = "ファイル名の最後に「.」や空白は使えません。";
    const std::string gameSave = "その名前はゲームが自分で付けるファイルのためのものです。\nほかの名前にしてください。";
    const Case cases[] = {
        {"", SaveNameProblem::Empty, "ファイル名を入れてください。"},
        {".sv", SaveNameProblem::Empty, "ファイル名を入れてください。"},
        {"../x", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {"../brn-escaped-save", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {"..", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {".", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {"sub/x", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {"..\\x", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {"/tmp/brn-outside", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {"C:\\Users\\x", SaveNameProblem::LeavesTheFolder, outside.c_str()},
        {"C:x", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"a<b", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"a>b", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"a\"b", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"a|b", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"what?", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"star*", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"tab\there", SaveNameProblem::BadCharacter, badCharacter.c_str()},
        {"CON", SaveNameProblem::ReservedName, reserved.c_str()},
        {"con.sv", SaveNameProblem::ReservedName, reserved.c_str()},
        {"NUL", SaveNameProblem::ReservedName, reserved.c_str()},
        {"Aux.txt", SaveNameProblem::ReservedName, reserved.c_str()},
        {"PRN", SaveNameProblem::ReservedName, reserved.c_str()},
        {"COM1", SaveNameProblem::ReservedName, reserved.c_str()},
        {"lpt9.sv", SaveNameProblem::ReservedName, reserved.c_str()},
        {"save.", SaveNameProblem::TrailingDotOrSpace, trailing.c_str()},
        {"save ", SaveNameProblem::TrailingDotOrSpace, trailing.c_str()},
        {std::string(101, 'x'), SaveNameProblem::TooLong, "ファイル名が長すぎます。"},
        {"brnv4-refused-20260101-000000.sv", SaveNameProblem::RefusedSaveName,
         "その名前は読み込めなかったセーブのためのものです。\nほかの名前にしてください。"},
        // The year-end rotation would remove these as old autosaves.
        {"brnv4-auto-7", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"brnv4-auto-1999.sv", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"BRNV4-AUTO-1999", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"brnv4-auto-", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"brnv4-resume", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"brnv4-resume.sv", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"Brnv4-Resume-2", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"brnv4-replaced-20260101-000000", SaveNameProblem::GameSaveName, gameSave.c_str()},
        // A save's temporary file, which the next start removes.
        {"brnv4.sv.tmp.123", SaveNameProblem::GameSaveName, gameSave.c_str()},
        {"career.SV.TMP.9", SaveNameProblem::GameSaveName, gameSave.c_str()},
    };
    const std::vector<std::string> before = FilesIn(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CheckSaveName(c.typed).problem, c.problem);
        platform.Forget();
        platform.saveName = c.typed;
        shell->MenuCommand(CommandSaveAs);
        EXPECT_EQ(
            platform.messages,
            (std::vector<ShownMessage>{{c.message, kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation}}));
    }
    EXPECT_EQ(FilesIn(folder), before);
    EXPECT_FALSE(fs::exists(folder.parent_path() / "brn-escaped-save"));
    EXPECT_FALSE(fs::exists(folder.parent_path() / "brn-escaped-save.sv"));
    EXPECT_FALSE(fs::exists("/tmp/brn-outside.sv"));
    EXPECT_FALSE(fs::exists("/tmp/brn-outside"));
}

TEST(SaveNames, GoodNamesGetTheSaveExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"career", "career.sv"},   {"career.sv", "career.sv"},  {"Career.SV", "Career.SV"},
        {"a.b", "a.b.sv"},         {"COM10", "COM10.sv"},       {"CONSOLE", "CONSOLE.sv"},
        {"My Save", "My Save.sv"}, {"二年目", "二年目.sv"},     {"brnv4-autumn", "brnv4-autumn.sv"},
        {"brnv4", "brnv4.sv"},     {"my.tmp.1", "my.tmp.1.sv"}, {"brnv4-resum", "brnv4-resum.sv"},
    };
    for (const auto& [typed, fileName] : cases) {
        const SaveNameCheck check = CheckSaveName(typed);
        EXPECT_EQ(check.problem, SaveNameProblem::None) << typed;
        EXPECT_EQ(check.fileName, fileName);
    }
}

// --- The autosave ----------------------------------------------------------------------

// Each year's end writes the game as the new year begins; the last three stay and the
// main save is never written.
TEST_F(SavesTest, EachYearsEndWritesAnAutosaveAndKeepsTheLastThree) {
    // Four turns from 1995 write 1996 to 1999, one more than is kept, so the file of 1996 must go.
    // Each is read within the loop, while it is still there and the world has not moved on.
    for (int32_t year = 1996; year <= 1999; ++year) {
        TurnTheYear();
        ASSERT_EQ(world().clock.year, year);
        EXPECT_EQ(ReadAll(folder / AutosaveFileName(year)), EncodeSavedGame(world()));
    }
    std::vector<std::string> saves;
    for (const std::string& name : FilesIn(folder)) {
        if (name.ends_with(".sv")) saves.push_back(name);
    }
    // The exact list also shows that no brnv4.sv appeared.
    EXPECT_EQ(saves, (std::vector<std::string>{"brnv4-auto-1997.sv", "brnv4-auto-1998.sv", "brnv4-auto-1999.sv"}));
    EXPECT_TRUE(platform.messages.empty());
}

// A failing autosave is told once, not at every year's end, and the game goes on.
TEST_F(SavesTest, AFailingAutosaveIsToldOnceAndTheGameGoesOn) {
    ScopedWriteLimit full(0);
    TurnTheYear();
    TurnTheYear();
    EXPECT_EQ(platform.messages,
              (std::vector<ShownMessage>{{std::string(kAutosaveFailedMessage) + "\nディスクがいっぱいです。",
                                          kConfirmCaption, MessageButtons::Ok, MessageIcon::Exclamation}}));
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

// Uses a shell whose saves go to a folder apart from the data files, and writes in three ways: 保存,
// 名前を付けて保存 and the autosave.
TEST_F(SeparateFoldersTest, EveryKindOfWriteMakesThePlayersFolder) {
    const std::function<void()> writes[] = {
        [&] { separate->MenuCommand(CommandSave); },
        [&] {
            platform.saveName = "x";
            separate->MenuCommand(CommandSaveAs);
        },
        [&] {
            world().clock.month = 13;
            separate->screen().screenState = ScreenTopJockeys;
            separate->KeyDown(GameKey::I);
        },
    };
    StartNewGame(*game);
    for (const auto& write : writes) {
        // Removed before each write, so none can rely on the folder an earlier one made.
        fs::remove_all(saveFolder);
        separate->screen().screenState = ScreenRaceMenu;
        write();
        EXPECT_TRUE(fs::is_directory(saveFolder));
        // One entry exactly: the save itself, with no temporary file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(saveFolder), fs::directory_iterator()), 1);
    }
}

// --- ほかのセーブを開く -------------------------------------------------------------------

class OpenOtherSaveTest : public SavesTest {
  protected:
    void SetUp() override {
        SavesTest::SetUp();
        CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText("ゆう"));
        world().jockeys[kPlayerJockey].careerRides() = 40;
        world().jockeys[kPlayerJockey].careerWins() = 17;
        world().setLevel(GameLevel::Intermediate);
        world().clock = GameClock{1998, 7, 3, 2};
        named = EncodeSavedGame(world());
        WriteBytes(folder / "second.sv", named);
        fs::last_write_time(folder / "second.sv", fs::file_time_type::clock::now() - std::chrono::hours(1));
        Bytes damaged = named;
        PutWordAt(damaged, layout::SaveBlockOffset(18), 99);
        WriteBytes(folder / "damaged.sv", damaged);
        WriteBytes(folder / "short.sv", Bytes(100, 1));
        Bytes other = named;
        PutWordAt(other, 4, 999);
        WriteBytes(folder / "other.sv", other);
        WriteBytes(folder / "notes.txt", Bytes(kSaveFileSize, 0));
        world().clock = GameClock{1996, 1, 1, 1};
        ASSERT_EQ(SaveGame(world(), folder), 0);
    }
    Bytes named;
};

TEST_F(OpenOtherSaveTest, TheListShowsEverySaveAndWhyOneCannotBeOpened) {
    const Bytes before = EncodeSavedGame(world());
    // No choice means the player closes the list without opening anything.
    platform.saveChoice.reset();
    shell->MenuCommand(CommandOpenOtherSave);
    EXPECT_EQ(EncodeSavedGame(world()), before);  // reading the list loads nothing
    ASSERT_EQ(platform.saveLists.size(), 1u);
    const std::vector<SaveListLine>& lines = platform.saveLists[0];
    // brnv4.sv, second.sv, damaged.sv, short.sv and other.sv; notes.txt is left out.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].columns[0], "brnv4.sv");  // the main save first
    // The result of the search is used without a check for the end, so the name asked for must be
    // in the list.
    auto line = [&](const std::string& name) {
        return *std::find_if(lines.begin(), lines.end(), [&](const SaveListLine& l) { return l.columns[0] == name; });
    };
    const SaveListLine second = line("second.sv");
    EXPECT_TRUE(second.openable);
    EXPECT_EQ(std::vector<std::string>(second.columns.begin() + 1, second.columns.begin() + 5),
              (std::vector<std::string>{"ゆう", "中級", "1998年7月第3週", "17"}));
    EXPECT_EQ(second.columns[6], "");
    // The time of the file changes with every run, so only the length of its text is compared.
    EXPECT_EQ(second.columns[5].size(), std::string("2026/12/16 19:55").size());
    const SaveListLine damaged = line("damaged.sv");
    EXPECT_FALSE(damaged.openable);
    // The name can still be read although another value is bad, so the player can see whose save
    // it was. The short file below gives no name at all.
    EXPECT_EQ(damaged.columns[1], "ゆう");
    EXPECT_EQ(damaged.columns[6], "データが壊れています");
    EXPECT_EQ(line("short.sv").columns[6], "ファイルの大きさが違います");
    EXPECT_EQ(line("short.sv").columns[1], "");
    EXPECT_EQ(line("other.sv").columns[6], "バージョンが違います");
    EXPECT_TRUE(line("brnv4.sv").openable);
    EXPECT_EQ(kSaveListHeadings.size(), lines[0].columns.size());
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(OpenOtherSaveTest, OpeningASaveLoadsItAsLoadDoes) {
    // Built by the functions that make the shell's list, so that the place found here is the right
    // index to choose there. The race day that follows writes no save and leaves the order alone.
    const auto lines = SaveListLines(ListSaves(folder, world()));
    const auto at =
        std::find_if(lines.begin(), lines.end(), [](const SaveListLine& l) { return l.columns[0] == "second.sv"; });
    RunARaceDay();
    platform.Forget();
    platform.saveChoice = static_cast<std::size_t>(at - lines.begin());
    shell->MenuCommand(CommandOpenOtherSave);
    EXPECT_EQ(EncodeSavedGame(world()), named);
    EXPECT_TRUE(platform.messages.empty());
    // The race day had set this flag; the world now equals a file on disk, so it is cleared. No
    // question was asked about the unsaved day.
    EXPECT_EQ(shell->dataChangedFlag(), 0);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(platform.log, (std::vector<std::string>{"save list", "timer stop"}));
}

// A file that turned bad after the list was shown is refused whole and moved aside, as
// with Load; the game in play goes on as it was.
TEST_F(OpenOtherSaveTest, AFileRefusedOnOpeningIsMovedAsideAndTheGameGoesOn) {
    const auto lines = SaveListLines(ListSaves(folder, world()));
    const auto at =
        std::find_if(lines.begin(), lines.end(), [](const SaveListLine& l) { return l.columns[0] == "damaged.sv"; });
    const Bytes damaged = ReadAll(folder / "damaged.sv");
    RunARaceDay();
    const Bytes inPlay = EncodeSavedGame(world());
    platform.Forget();
    platform.saveChoice = static_cast<std::size_t>(at - lines.begin());
    shell->MenuCommand(CommandOpenOtherSave);
    EXPECT_FALSE(fs::exists(folder / "damaged.sv"));
    EXPECT_EQ(ReadAll(folder / (RefusedStem(kNow) + ".sv")), damaged);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.starts_with(kDamagedSaveInPlayMessage)) << platform.messages[0];
    EXPECT_EQ(platform.log, (std::vector<std::string>{"save list", "message"}));
    EXPECT_EQ(EncodeSavedGame(world()), inPlay);
    EXPECT_EQ(shell->dataChangedFlag(), 1);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

// At the title there is no game to keep: a refused file leads to a new game.
TEST_F(OpenOtherSaveTest, AFileRefusedOnOpeningAtTheTitleBeginsANewGame) {
    const auto lines = SaveListLines(ListSaves(folder, world()));
    const auto at =
        std::find_if(lines.begin(), lines.end(), [](const SaveListLine& l) { return l.columns[0] == "damaged.sv"; });
    ShowScreen(ScreenTitle);
    platform.saveChoice = static_cast<std::size_t>(at - lines.begin());
    shell->MenuCommand(CommandOpenOtherSave);
    EXPECT_FALSE(fs::exists(folder / "damaged.sv"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.starts_with(kDamagedSaveMessage));
    EXPECT_EQ(platform.log.back(), "settings");
    EXPECT_EQ(world().clock.year, 1995);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

// In English every column is English: the jockey file's own player's name is "Rookie" as
// on the screens, the level its English word, the dates as English writes them.
TEST_F(OpenOtherSaveTest, TheEnglishListIsEnglishThrough) {
    const std::string rookie = Cp932FromOwnText("新人");
    CopyText(game->names.dataPlayerName, rookie);
    CopyText(game->names.jockeys[kPlayerJockey], "Rookie");
    game->names.loaded = true;
    CopyText(world().jockeyNames[kPlayerJockey], rookie);
    world().clock = GameClock{1998, 7, 3, 2};
    WriteBytes(folder / "rookie.sv", EncodeSavedGame(world()));
    game->language = Language::English;
    shell->MenuCommand(CommandOpenOtherSave);
    ASSERT_EQ(platform.saveLists.size(), 1u);
    const std::vector<SaveListLine>& lines = platform.saveLists[0];
    const auto rookieLine =
        std::find_if(lines.begin(), lines.end(), [](const SaveListLine& l) { return l.columns[0] == "rookie.sv"; });
    ASSERT_NE(rookieLine, lines.end());
    EXPECT_EQ(std::vector<std::string>(rookieLine->columns.begin() + 1, rookieLine->columns.begin() + 5),
              (std::vector<std::string>{"Rookie", "Intermediate", "Jul 1998, week 3", "17"}));
    // "3 Jan 2027 14:05": each digit, capital and small letter by its kind.
    std::string shape = rookieLine->columns[5];
    for (char& c : shape) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isdigit(u)) c = '9';
        if (std::isupper(u)) c = 'A';
        if (std::islower(u)) c = 'a';
    }
    EXPECT_TRUE(shape == "9 Aaa 9999 99:99" || shape == "99 Aaa 9999 99:99") << rookieLine->columns[5];
    // A name the player typed stays as typed ("ゆう"); every other column is English.
    for (const SaveListLine& line : lines) {
        for (std::size_t column = 2; column < line.columns.size(); ++column) {
            const std::string& text = line.columns[column];
            EXPECT_TRUE(
                std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                << line.columns[0] << " column " << column << ": " << text;
        }
    }
}

// The fixture's new game is never written, so the folder has no save, and the message comes in
// place of an empty list.
TEST_F(SavesTest, AnEmptyFolderHasNoSavesToOpen) {
    shell->MenuCommand(CommandOpenOtherSave);
    EXPECT_EQ(platform.messages, (std::vector<ShownMessage>{{"セーブがありません。", kConfirmCaption,
                                                             MessageButtons::Ok, MessageIcon::Information}}));
    EXPECT_TRUE(platform.saveLists.empty());
}

}  // namespace
}  // namespace brn::testing
