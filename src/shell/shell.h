#pragma once
// The game's one window, seen from the game: which screen is shown, which button is
// highlighted, and what every key, mouse move, click, menu command and timer tick does.
// It draws nothing itself; it asks the platform to repaint and the screens draw what the
// screen state names.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "raceday/race_day_ui.h"
#include "screens/race_view.h"
#include "screens/screen_state.h"
#include "shell/platform.h"
#include "world/files.h"
#include "world/game.h"

namespace brn {

// The keys the game listens to, by key code: the 8 of the main row and the letters K, I,
// U and O, with or without Shift; R on the result screen replays the race.
enum class GameKey { Eight, K, I, U, O, R };

inline constexpr char kStartSoundFile[] = "BRGATE2.WAV";

// Field building's questions, answered through the platform's message boxes and the
// mount dialog.
class PlatformRaceDayUi : public RaceDayUi {
  public:
    PlatformRaceDayUi(Platform& platform, const Language& language) : platform_(platform), language_(language) {}
    void ShowRaceNotHeld() override;
    int32_t ChooseMount(const Game& game, int32_t firstRunner, int32_t secondRunner) override;
    void AnnounceMount(const std::string& text) override;

  private:
    Platform& platform_;
    const Language& language_;  // the game's, read when a message is shown
};

// Reads the optional brnname4.dat beside the data files into game.names.
void LoadEnglishNames(Game& game, const std::filesystem::path& dataFolder);

class Shell {
  public:
    Shell(Game& game, Platform& platform);

    // Seeds the generator and reads the data files of the data folder; the saved game is
    // read from and written to the save folder. In a game folder both are that folder.
    // When a data file is missing or damaged it tells the player, closes the window and
    // returns false.
    bool Start(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFolder);
    bool Start(const std::filesystem::path& gameFolder) { return Start(gameFolder, gameFolder); }

    void KeyDown(GameKey key);
    void MouseMove(int32_t x, int32_t y);
    void LeftClick(int32_t x, int32_t y);
    void MenuCommand(int32_t command);
    void TimerTick();
    // A front-end that hands the player the save file (the browser edition): the game
    // as 保存 writes it, or nothing where 保存 cannot be given (the player has been told).
    std::optional<Bytes> SaveBytes();
    // A save file the player brought, already checked: it becomes brnv4.sv, the save
    // there before it kept aside and named to the player, and is loaded as Load does.
    // False when it could not be written (the player has been told).
    bool TakeUploadedSave(std::span<const uint8_t> bytes);
    // Whether the window may close without saving: after a race day not saved, only when
    // the player says so (強制終了's question). The window asks it of a close that the game
    // did not ask for itself (the close box, the system menu, Alt+F4).
    bool MayClose();
    // Whether a menu command can be given on the present screen (the records menu's
    // items are not always usable).
    bool CommandEnabled(int32_t command) const;

    ScreenContext& screen() { return screen_; }
    const ScreenContext& screen() const { return screen_; }
    // The race view's memory: the window draws the race through it.
    RaceView& raceView() { return raceView_; }
    // 1 once a race day has been started since the last New game or Load.
    int32_t dataChangedFlag() const { return dataChangedFlag_; }
    // The race days begun since the window opened, held or not: a key script's day.
    int64_t raceDaysBegun() const { return raceDaysBegun_; }
    // The riding rule the player chose, which the window keeps beside the saved game. A
    // race is ridden under the rule in force when it started.
    RidingRule ridingRule() const { return ridingRule_; }
    void SetRidingRule(RidingRule rule) { ridingRule_ = rule; }
    // The language the screens are drawn in: the picture is drawn again whole. The saved
    // game does not hold it.
    void SetLanguage(Language language);
    // The one language of the run: the picture's, the menus', the dialogs' and the
    // message boxes'.
    Language language() const { return game_.language; }

  private:
    // A fixed text (Japanese, UTF-8) as the message boxes take it: in the game's language,
    // code page 932.
    std::string Say(std::string_view japaneseUtf8) const;
    // A message and, on a line of its own, why (nothing when there is no reason).
    std::string SayWithReason(std::string_view japaneseUtf8, std::string_view reasonUtf8) const;
    // Input on the two button screens and on the paging screens.
    void PressRaceMenuButton(int32_t button);
    void PressRaceCardButton(int32_t button);
    void Confirm();
    void RaceKey(GameKey key);
    void MoveCursor(int32_t step, int32_t lastButton);

    // The road of a race.
    void RunRaceDay();
    void StartRace();
    void ConfirmResult();
    void ShowNextRaceOrYearEnd();
    void ConfirmTopJockeys();

    // The records menu and the replay (records.cpp).
    void RecordsCommand(int32_t command);
    void OpenRecordsList(ScreenState state);
    void CloseRecordsList();
    void OpenReplay();
    void StepReplay();
    void CloseReplay();

    // Every repaint the shell asks for goes through here.
    void RequestRepaint(Repaint kind);

    // Menu commands.
    void NewGame();
    void Load();
    void SaveAndQuit();

    // The saved games beside the main one (save_commands.cpp).
    void Save();
    void SaveAs();
    void OpenOtherSave();
    void AutosaveAtYearEnd();
    // Loads a saved game as Load does: a file that is refused is moved aside; at the
    // title a new game begins, a game in play goes on.
    void LoadSaveFile(const std::filesystem::path& file);
    void TellLoadRefused(const std::filesystem::path& file, const FileReport& report, bool gameInPlay);
    // A race under way and the last race's replay end with the game they belong to.
    void StopRaceAndReplay();
    // Only the race menu can be saved; elsewhere the player is told so. False there.
    bool CanSaveHere();
    // Makes a save folder apart from the data (the player's own) before its first write;
    // a game folder is used as it is.
    void MakeSaveFolder();
    // Writes a save to a file of the save folder; tells the player when it failed.
    bool WriteSave(const std::filesystem::path& file, const Bytes& bytes);
    // The question before a save replaces a file that does not hold what this game last
    // read or wrote there (UTF-8); nothing when the file is this game's to replace.
    std::optional<std::string> ReplaceQuestionFor(const std::filesystem::path& file, const Bytes& bytes) const;
    // An OK or Cancel question; true on OK.
    bool Ask(std::string_view questionUtf8);
    // 保存 and 保存終了: brnv4.sv; false when it was not written (the player has been told).
    bool WriteMainSave();
    void TellSaveFailed(WriteFailure failure);
    void ForceQuit();
    void ShowVersion();
    void EnterNewGame();

    Game& game_;
    Platform& platform_;
    PlatformRaceDayUi raceDayUi_;
    ScreenContext screen_{};
    RaceView raceView_{};
    int32_t dataChangedFlag_ = 0;
    int64_t raceDaysBegun_ = 0;
    // A failed autosave is told once; the next one that works clears it.
    bool autosaveFailureTold_ = false;
    RidingRule ridingRule_ = RidingRule::Original;
    RidingRule raceRule_ = RidingRule::Original;  // the rule of the race being run
    // Where the lists of the records menu return to when the player leaves them.
    ScreenState listReturnState_ = ScreenRaceMenu;
    int32_t listReturnCursor_ = 0;
    // Where the replay returns to when the player leaves it.
    ScreenState replayReturnState_ = ScreenRaceMenu;
    int32_t replayReturnCursor_ = 0;
    // What this game last read from or wrote to each file, since it began or was loaded:
    // a file that holds anything else when a save would replace it is another game's.
    std::map<std::filesystem::path, Bytes> known_;
    std::filesystem::path dataFolder_ = ".";
    std::filesystem::path saveFolder_ = ".";
};

}  // namespace brn
