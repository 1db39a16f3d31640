// The menu commands, available on every screen.

#include "season/new_game.h"
#include "shell/records.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/languages.h"
#include "world/sjis.h"
#include "world/translation.h"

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
        case CommandSave:
            Save();
            break;
        case CommandSaveAs:
            SaveAs();
            break;
        case CommandOpenOtherSave:
            OpenOtherSave();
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
    StopRaceAndReplay();
    known_.clear();
    StartNewGame(game_);
    RunSettingsDialog(game_, platform_, &ridingRule_);
    EnterNewGame();
}

void Shell::Load() { LoadSaveFile(saveFolder_ / kSaveFileName); }

void Shell::EnterNewGame() {
    dataChangedFlag_ = 0;
    screen_.screenState = ScreenRaceMenu;
    RequestRepaint(Repaint::Erase);
}

// The game can be saved only between races, on the race menu. A save that fails keeps
// the window open so that the game is not lost.
void Shell::SaveAndQuit() {
    if (screen_.screenState == ScreenTitle) {
        if (platform_.ShowMessage(Say("プログラムを終了しますか？"), Say("終了確認メッセージ "),
                                  MessageButtons::OkCancel, MessageIcon::Question) == MessageAnswer::Ok) {
            platform_.CloseWindow();
        }
        return;
    }
    if (!CanSaveHere()) return;
    if (platform_.ShowMessage(Say("ゲームデータを保存して終了しますか？"), Say("保存終了"), MessageButtons::OkCancel,
                              MessageIcon::Question) != MessageAnswer::Ok) {
        return;
    }
    if (!WriteMainSave()) return;
    platform_.CloseWindow();
}

bool Shell::MayClose() {
    return dataChangedFlag_ != 1 ||
           platform_.ShowMessage(Say("データが変更されていますが保存せずに終了しますか？"), Say("強制終了"),
                                 MessageButtons::OkCancel, MessageIcon::Question) == MessageAnswer::Ok;
}

void Shell::ForceQuit() {
    if (MayClose()) platform_.CloseWindow();
}

void Shell::ShowVersion() {
    // The Japanese box shows the caption as it always was; English the program's name and
    // version as --version prints them.
    const std::string_view version = InLetters(game_.language) ? " " BRN_VERSION : "";
    std::string text = TranslatedSjis(game_.language, kWindowCaption, kVersionContext) + std::string(version) + "\n" +
                       Sjis(kAuthorshipLine);
    platform_.ShowMessage(text, Say("バージョン情報 "), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace brn
