#include "shell/shell.h"

#include <iostream>
#include <string>

#include "world/file_access.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/names_en.h"
#include "world/sjis.h"
#include "world/translation.h"

namespace brn {

void PlatformRaceDayUi::ShowRaceNotHeld() {
    platform_.ShowMessage(TranslatedSjis(language_, "出走登録が５頭を満たしませんでした。"),
                          TranslatedSjis(language_, "確認メッセージ "), MessageButtons::Ok, MessageIcon::None);
}

int32_t PlatformRaceDayUi::ChooseMount(const Game& game, int32_t firstRunner, int32_t secondRunner) {
    return platform_.OpenMountDialog(game, firstRunner, secondRunner);
}

void PlatformRaceDayUi::AnnounceMount(const std::string& text) {
    platform_.ShowMessage(text, TranslatedSjis(language_, "確認メッセージ"), MessageButtons::Ok, MessageIcon::None);
}

// The English names are optional: without them, or with a file the game refuses, the
// English game shows the Japanese names. A refused file is worth a line on standard error
// (once, at start); the player gets no message box for it.
void LoadEnglishNames(Game& game, const std::filesystem::path& dataFolder) {
    std::string detail;
    if (LoadNameFile(game.world, dataFolder, game.names, &detail) == NameFileOutcome::Refused)
        std::cerr << kNameFileName << ": " << detail << "; the names are shown in Japanese\n";
}

Shell::Shell(Game& game, Platform& platform) : game_(game), platform_(platform), raceDayUi_(platform, game.language) {}

void Shell::SetLanguage(Language language) {
    game_.language = language;
    RequestRepaint(Repaint::Erase);
}

std::string Shell::Say(std::string_view japaneseUtf8) const { return TranslatedSjis(game_.language, japaneseUtf8); }

// An erased picture has lost the race's track, however many ticks come before the paint:
// the race view draws its next picture whole.
void Shell::RequestRepaint(Repaint kind) {
    // Marked before the platform is told, so a paint made during that call would already see it.
    // KeepBackground leaves an earlier mark standing.
    if (kind == Repaint::Erase) raceView_.erased = true;
    platform_.RequestRepaint(kind);
}

bool Shell::Start(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFolder) {
    dataFolder_ = dataFolder;
    saveFolder_ = saveFolder;
    game_.SeedFromClock();
    FileReport report;
    if (LoadDataFiles(game_.world, dataFolder_, &report) == 0) {
        LoadEnglishNames(game_, dataFolder_);
        RemoveLeftoverTemporaryFiles(saveFolder_);  // of a save a kill or a crash broke off
        return true;
    }
    std::cerr << Utf8FromPath(dataFolder_ / PathFromUtf8(report.fileName)) << ": " << report.detail << "\n";
    platform_.ShowMessage(ShownSjis(DataFileMessage(report, game_.language)), Say("確認メッセージ "),
                          MessageButtons::Ok, MessageIcon::Exclamation);
    platform_.CloseWindow();
    return false;
}

}  // namespace brn
