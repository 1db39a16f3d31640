// The saved games a player keeps beside the main one: 保存 (save and play on),
// 名前を付けて保存 and ほかのセーブを開く, the autosave at every year's end, and the rule
// that a save Load refused is moved aside before anything could write over it.

#include <filesystem>
#include <system_error>

#include "season/new_game.h"
#include "shell/save_list.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "world/file_access.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/save_folder.h"
#include "world/sjis.h"

namespace brn {
namespace {

constexpr char kConfirmCaption[] = "確認メッセージ ";

}  // namespace

// A refused file stays on the disk under a name of its own, so that the next save cannot
// write over a career that merely failed to load. A missing file has nothing to keep.
void Shell::LoadSaveFile(const std::filesystem::path& file) {
    platform_.StopRaceTimer();
    game_.replay.Clear();
    FileReport report;
    if (LoadGameFile(game_.world, file, &report) != 0) {
        std::string message = Say(LoadFailureMessage(report));
        if (report.fault != FileFault::Missing) {
            const auto kept = KeepRefusedSave(file, game_.timeSource());
            message +=
                "\n" + (kept ? Sjis(RefusedSaveKeptMessage(*kept, game_.language)) : Say(kRefusedSaveNotMovedMessage));
        }
        platform_.ShowMessage(message, Say(kConfirmCaption), MessageButtons::Ok, MessageIcon::Exclamation);
        StartNewGame(game_);
        RunSettingsDialog(game_, platform_, &ridingRule_);
    }
    EnterNewGame();
}

bool Shell::CanSaveHere() {
    if (screen_.screenState == ScreenRaceMenu) return true;
    platform_.ShowMessage(Say("レースメニュー以外では、セーブできません。"), Say(kConfirmCaption), MessageButtons::Ok,
                          MessageIcon::Exclamation);
    return false;
}

void Shell::MakeSaveFolder() {
    if (saveFolder_ == dataFolder_) return;
    std::error_code ignored;
    std::filesystem::create_directories(saveFolder_, ignored);
}

// Every save is the same atomic write of the same bytes: a file written halfway never
// replaces the one before it.
bool Shell::WriteSave(const std::filesystem::path& file) {
    if (SaveGameFile(game_.world, file) == 0) {
        keptGame_ = EncodeSavedGame(game_.world);
        WriteResumeSave();  // never older than the player's own save
        return true;
    }
    TellSaveFailed();
    return false;
}

void Shell::TellSaveFailed() {
    platform_.ShowMessage(Say(kSaveFailedMessage), Say(kConfirmCaption), MessageButtons::Ok, MessageIcon::Exclamation);
}

// After a save nothing is lost by quitting, until the next race day.
void Shell::Save() {
    if (!CanSaveHere()) return;
    MakeSaveFolder();
    if (!WriteSave(saveFolder_ / kSaveFileName)) return;
    dataChangedFlag_ = 0;
    platform_.ShowMessage(Say(kSavedMessage), Say(kConfirmCaption), MessageButtons::Ok, MessageIcon::Information);
}

void Shell::SaveAs() {
    if (!CanSaveHere()) return;
    MakeSaveFolder();
    const auto typed = platform_.AskSaveName(saveFolder_);
    if (!typed) return;
    const SaveNameCheck check = CheckSaveName(*typed);
    if (check.problem != SaveNameProblem::None) {
        platform_.ShowMessage(Say(SaveNameMessage(check.problem)), Say(kConfirmCaption), MessageButtons::Ok,
                              MessageIcon::Exclamation);
        return;
    }
    const std::filesystem::path file = saveFolder_ / PathFromUtf8(check.fileName);
    std::error_code error;
    if (std::filesystem::exists(file, error) &&
        platform_.ShowMessage(Sjis(OverwriteQuestion(check.fileName, game_.language)), Say(kConfirmCaption),
                              MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok) {
        return;
    }
    if (!WriteSave(file)) return;
    dataChangedFlag_ = 0;
    platform_.ShowMessage(Sjis(SavedAsMessage(check.fileName, game_.language)), Say(kConfirmCaption),
                          MessageButtons::Ok, MessageIcon::Information);
}

// The list is read when it is asked for; the race, if one runs, goes on behind it until a
// save is opened.
void Shell::OpenOtherSave() {
    const std::vector<SaveSummary> saves = ListSaves(saveFolder_, game_.world);
    if (saves.empty()) {
        platform_.ShowMessage(Say(kNoSavesMessage), Say(kConfirmCaption), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    const auto chosen = platform_.ChooseSave(SaveListLines(saves, game_.language));
    if (!chosen || *chosen >= saves.size()) return;
    LoadSaveFile(saveFolder_ / PathFromUtf8(saves[*chosen].fileName));
}

std::optional<Bytes> Shell::SaveBytes() {
    if (!CanSaveHere()) return std::nullopt;
    return EncodeSavedGame(game_.world);
}

bool Shell::TakeUploadedSave(std::span<const uint8_t> bytes) {
    MakeSaveFolder();
    const std::filesystem::path file = saveFolder_ / kSaveFileName;
    std::optional<std::string> kept;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        kept = KeepSaveAside(file, kReplacedSavePrefix, game_.timeSource());
        if (!kept) {
            TellSaveFailed();
            return false;
        }
    }
    if (!WriteFileAtomically(file, Bytes(bytes.begin(), bytes.end()))) {
        TellSaveFailed();
        return false;
    }
    Load();
    if (kept) {
        platform_.ShowMessage(Sjis(ReplacedSaveKeptMessage(*kept, game_.language)), Say(kConfirmCaption),
                              MessageButtons::Ok, MessageIcon::Information);
    }
    return true;
}

// The game as the new year begins, in a file of its own; brnv4.sv is never touched. A
// failure does not stop the game and is told only once in a row.
void Shell::AutosaveAtYearEnd() {
    MakeSaveFolder();
    if (WriteAutosave(game_.world, saveFolder_) == 0) {
        autosaveFailureTold_ = false;
        return;
    }
    if (autosaveFailureTold_) return;
    autosaveFailureTold_ = true;
    platform_.ShowMessage(Say(kAutosaveFailedMessage), Say(kConfirmCaption), MessageButtons::Ok,
                          MessageIcon::Exclamation);
}

}  // namespace brn
