// The menu commands, available on every screen.

#include <filesystem>
#include <system_error>

#include "season/new_game.h"
#include "shell/records.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/sjis.h"

namespace brn {

void Shell::MenuCommand(int32_t command) {
    switch (command) {
        case CommandNewGame:
            NewGame();
            break;
        case CommandLoad:
            Load();
            break;
        case CommandSaveAndQuit:
            SaveAndQuit();
            break;
        case CommandForceQuit:
            ForceQuit();
            break;
        case CommandVersion:
            ShowVersion();
            break;
        case CommandHelp:
            platform_.OpenHelp();
            break;
        default:
            if (IsRecordsCommand(command)) RecordsCommand(command);
            break;
    }
}

// A race still running is abandoned: its timer would otherwise go on stepping it while
// the settings dialog is open and settle it into the new game.
void Shell::NewGame() {
    platform_.StopRaceTimer();
    game_.replay.Clear();
    StartNewGame(game_);
    RunSettingsDialog(game_.world, platform_, &ridingRule_);
    EnterNewGame();
}

void Shell::Load() {
    platform_.StopRaceTimer();
    game_.replay.Clear();
    FileReport report;
    if (LoadGame(game_.world, saveFolder_, &report) != 0) {
        platform_.ShowMessage(Sjis(LoadFailureMessage(report)), Sjis("確認メッセージ "), MessageButtons::Ok,
                              MessageIcon::Exclamation);
        StartNewGame(game_);
        RunSettingsDialog(game_.world, platform_, &ridingRule_);
    }
    EnterNewGame();
}

void Shell::EnterNewGame() {
    dataChangedFlag_ = 0;
    screen_.screenState = ScreenRaceMenu;
    platform_.RequestRepaint(Repaint::Erase);
}

// The game can be saved only between races, on the race menu. A save that fails keeps
// the window open so that the game is not lost.
void Shell::SaveAndQuit() {
    if (screen_.screenState == ScreenTitle) {
        if (platform_.ShowMessage(Sjis("プログラムを終了しますか？"), Sjis("終了確認メッセージ "),
                                  MessageButtons::OkCancel, MessageIcon::Question) == MessageAnswer::Ok) {
            platform_.CloseWindow();
        }
        return;
    }
    if (screen_.screenState != ScreenRaceMenu) {
        platform_.ShowMessage(Sjis("レースメニュー以外では、セーブできません。"), Sjis("確認メッセージ "),
                              MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (platform_.ShowMessage(Sjis("ゲームデータを保存して終了しますか？"), Sjis("保存終了"), MessageButtons::OkCancel,
                              MessageIcon::Question) != MessageAnswer::Ok) {
        return;
    }
    // A save folder apart from the data (the player's own) is made on the first save; a
    // game folder is used as it is.
    if (saveFolder_ != dataFolder_) {
        std::error_code ignored;
        std::filesystem::create_directories(saveFolder_, ignored);
    }
    if (SaveGame(game_.world, saveFolder_) != 0) {
        platform_.ShowMessage(Sjis(kSaveFailedMessage), Sjis("確認メッセージ "), MessageButtons::Ok,
                              MessageIcon::Exclamation);
        return;
    }
    platform_.CloseWindow();
}

void Shell::ForceQuit() {
    if (dataChangedFlag_ == 1 &&
        platform_.ShowMessage(Sjis("データが変更されていますが保存せずに終了しますか？"), Sjis("強制終了"),
                              MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok) {
        return;
    }
    platform_.CloseWindow();
}

void Shell::ShowVersion() {
    std::string text = Sjis(kWindowCaption) + "\n" + Sjis(kAuthorshipLine);
    platform_.ShowMessage(text, Sjis("バージョン情報 "), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace brn
