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
#include "world/text_field.h"

namespace brn {
namespace {

constexpr char kConfirmCaption[] = "確認メッセージ ";

}  // namespace

std::string Shell::SayWithReason(std::string_view japaneseUtf8, std::string_view reasonUtf8) const {
    return reasonUtf8.empty() ? Say(japaneseUtf8) : Say(japaneseUtf8) + "\n" + Say(reasonUtf8);
}

// A refused file stays on the disk under a name of its own, so that the next save cannot
// write over a career that merely failed to load. A missing file has nothing to keep.
// At the title no game is in play and a refused file leads to a new game; a game in play
// is left as it was, its race still running and its changes still unsaved.
void Shell::LoadSaveFile(const std::filesystem::path& file) {
    const bool gameInPlay = screen_.screenState != ScreenTitle;
    if (!gameInPlay) StopRaceAndReplay();
    FileReport report;
    if (LoadGameFile(game_.world, file, &report) != 0) {
        TellLoadRefused(file, report, gameInPlay);
        if (gameInPlay) return;
        StartNewGame(game_);
        RunSettingsDialog(game_, platform_, &ridingRule_);
        known_.clear();
    } else {
        if (gameInPlay) StopRaceAndReplay();
        known_ = {{file, EncodeSavedGame(game_.world)}};
    }
    EnterNewGame();
}

void Shell::StopRaceAndReplay() {
    platform_.StopRaceTimer();
    game_.replay.Clear();
}

void Shell::TellLoadRefused(const std::filesystem::path& file, const FileReport& report, bool gameInPlay) {
    std::string message = SayWithReason(LoadFailureMessage(report, gameInPlay), ReadFailureMessage(report.readFailure));
    if (report.fault != FileFault::Missing) {
        const auto kept = KeepRefusedSave(file, game_.timeSource());
        message +=
            "\n" + (kept ? ShownSjis(RefusedSaveKeptMessage(*kept, game_.language)) : Say(kRefusedSaveNotMovedMessage));
    }
    platform_.ShowMessage(message, Say(kConfirmCaption), MessageButtons::Ok, MessageIcon::Exclamation);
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
// replaces the one before it. A save whose folder could not be flushed is in place but may
// not outlive a power cut: the player hears of it, and the file holds this game all the same.
bool Shell::WriteSave(const std::filesystem::path& file, const Bytes& bytes) {
    const FileWrite written = WriteFileAtomically(file, bytes);
    if (written.ok() || written.failure == WriteFailure::FolderSyncFailed) known_[file] = bytes;
    if (written.ok()) return true;
    TellSaveFailed(written.failure);
    return false;
}

void Shell::TellSaveFailed(WriteFailure failure) {
    platform_.ShowMessage(SayWithReason(kSaveFailedMessage, WriteFailureMessage(failure)), Say(kConfirmCaption),
                          MessageButtons::Ok, MessageIcon::Exclamation);
}

// A file holding what this game last read or wrote there, or the very game about to be
// written, is this game's to replace; so is a file that is not there. Any other holds a
// game that would be lost: another window saved there, or this game never had it (another
// save was opened, a new game begun). For those, the question that names both games.
std::optional<std::string> Shell::ReplaceQuestionFor(const std::filesystem::path& file, const Bytes& bytes) const {
    std::error_code error;
    if (std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    const auto known = known_.find(file);
    const auto onDisk = ReadWholeFile(file, kSaveFileSize);
    if (onDisk && (*onDisk == bytes || (known != known_.end() && *onDisk == known->second))) return std::nullopt;
    SaveSummary thisGame;
    thisGame.playerName = std::string(Text(game_.world.jockeyNames[kPlayerJockey]));
    thisGame.clock = game_.world.clock;
    return ReplaceGameQuestion(Utf8FromPath(file.filename()), known != known_.end(),
                               SaveGameText(SummariseSave(file, game_.world), game_.language),
                               SaveGameText(thisGame, game_.language), game_.language);
}

bool Shell::Ask(std::string_view questionUtf8) {
    return platform_.ShowMessage(ShownSjis(questionUtf8), Say(kConfirmCaption), MessageButtons::OkCancel,
                                 MessageIcon::Question) == MessageAnswer::Ok;
}

// The main save, after the player's go-ahead where it holds a game this one does not know.
bool Shell::WriteMainSave() {
    MakeSaveFolder();
    const std::filesystem::path file = saveFolder_ / kSaveFileName;
    const Bytes bytes = EncodeSavedGame(game_.world);
    const std::optional<std::string> question = ReplaceQuestionFor(file, bytes);
    return (!question || Ask(*question)) && WriteSave(file, bytes);
}

// After a save nothing is lost by quitting, until the next race day.
void Shell::Save() {
    if (!CanSaveHere() || !WriteMainSave()) return;
    dataChangedFlag_ = 0;
    platform_.ShowMessage(ShownSjis(SavedToMessage(kSaveFileName, game_.language)), Say(kConfirmCaption),
                          MessageButtons::Ok, MessageIcon::Information);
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
    // A name that is taken is always asked about; naming both games where the file holds
    // another one.
    const std::filesystem::path file = saveFolder_ / PathFromUtf8(check.fileName);
    const Bytes bytes = EncodeSavedGame(game_.world);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(file, error)) &&
        !Ask(ReplaceQuestionFor(file, bytes).value_or(OverwriteQuestion(check.fileName, game_.language)))) {
        return;
    }
    if (!WriteSave(file, bytes)) return;
    dataChangedFlag_ = 0;
    platform_.ShowMessage(ShownSjis(SavedAsMessage(check.fileName, game_.language)), Say(kConfirmCaption),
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
    const auto chosen = platform_.ChooseSave(SaveListLines(saves, game_));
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
            TellSaveFailed(WriteFailure::IoError);
            return false;
        }
    }
    const FileWrite written = WriteFileAtomically(file, Bytes(bytes.begin(), bytes.end()));
    if (!written) {
        TellSaveFailed(written.failure);
        return false;
    }
    Load();
    if (kept) {
        platform_.ShowMessage(ShownSjis(ReplacedSaveKeptMessage(*kept, game_.language)), Say(kConfirmCaption),
                              MessageButtons::Ok, MessageIcon::Information);
    }
    return true;
}

// The game as the new year begins, in a file of its own; brnv4.sv is never touched. A
// failure does not stop the game and is told only once in a row.
void Shell::AutosaveAtYearEnd() {
    MakeSaveFolder();
    FileReport report;
    if (WriteAutosave(game_.world, saveFolder_, &report) == 0) {
        autosaveFailureTold_ = false;
        return;
    }
    if (autosaveFailureTold_) return;
    autosaveFailureTold_ = true;
    platform_.ShowMessage(SayWithReason(kAutosaveFailedMessage, WriteFailureMessage(report.writeFailure)),
                          Say(kConfirmCaption), MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace brn
