#pragma once
// What the shell asks of the window system: message boxes, the three modal dialogs, the
// race timer, the start sound, the help viewer, repaints and closing the window. The Qt
// window implements it; the shell's tests answer it from a script.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raceday/riding_keys.h"
#include "screens/screen_state.h"
#include "world/game.h"

namespace brn {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Exclamation, Question, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// What the settings dialog shows and what the player set in it.
struct SettingsValues {
    int32_t levelEntry = -1;  // selected line of the level list, -1 none
    std::string playerName;   // code page 932, as typed
    bool passModeOn = false;
    RidingRule ridingRule = RidingRule::Original;  // kept by the window, never in the saved game

    bool operator==(const SettingsValues&) const = default;
};

// What the horse browser's OK chose: the age band (0 to 4) and the selected line of its
// list, -1 none.
struct HorseBrowserChoice {
    int32_t band = 0;
    int32_t selectedLine = -1;

    bool operator==(const HorseBrowserChoice&) const = default;
};

// One saved game in the list of ほかのセーブを開く, its texts in UTF-8 under the headings
// of kSaveListHeadings (shell/save_list.h).
struct SaveListLine {
    std::vector<std::string> columns;
    bool openable = false;

    bool operator==(const SaveListLine&) const = default;
};

// A screen change repaints on a cleared window; cursor moves and race frames draw over
// what is there.
enum class Repaint { KeepBackground, Erase };

class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box over the window; text and caption are UTF-8, in the game's language.
    virtual MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) = 0;

    // The settings dialog, opened on `shown`. Its OK passes what the player set to
    // `beforeClosing` while the dialog is still open (the shell may ask a question there)
    // and closes with the values that returns. Empty when the dialog closed without OK.
    virtual std::optional<SettingsValues> OpenSettingsDialog(
        const SettingsValues& shown, const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) = 0;
    // The horse browser on the world's horses; what its OK chose, empty without OK.
    virtual std::optional<HorseBrowserChoice> OpenHorseBrowser(const Game& game) = 0;
    // The choice between two mounts of the field: 0 rides the first runner, 1 the second.
    virtual int32_t OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) = 0;

    // The 100 ms race timer; starting it while it runs starts it afresh.
    virtual void StartRaceTimer() = 0;
    virtual void StopRaceTimer() = 0;
    // The race was paused or goes on again: a front-end may say so around the picture.
    virtual void PauseChanged(bool paused) { (void)paused; }

    // Starts a wave file of the game folder and returns at once.
    virtual void PlaySound(std::string_view fileName) = 0;
    virtual void OpenHelp() = 0;
    // Writes the replay of the last race as an animated GIF to `file` and tells the
    // player where it went, or that it could not be written.
    virtual void ExportReplay(const Game& game, const std::filesystem::path& file) = 0;
    // 名前を付けて保存: the name the player gave a new save in `folder` (UTF-8), nothing
    // when the player cancelled. A choice outside the folder comes back as the path it is,
    // which the shell refuses.
    virtual std::optional<std::string> AskSaveName(const std::filesystem::path& folder) = 0;
    // ほかのセーブを開く: the saves of the save folder, one line each; the line the player
    // chose to open, nothing when the player cancelled. Lines that cannot be opened say why.
    virtual std::optional<std::size_t> ChooseSave(const std::vector<SaveListLine>& lines) = 0;
    virtual void RequestRepaint(Repaint kind) = 0;
    // Ends the program once the running handler has returned.
    virtual void CloseWindow() = 0;
};

}  // namespace brn
