// The resume save: a front-end whose window may be closed at any moment without a word to
// the game (a browser tab) keeps the game between race days in brnv4-resume.sv, in the
// desktop's save format, so that the next visit can take it up where it was left. It is
// written at the race menu after every race day and whenever the window is hidden; the
// player's own brnv4.sv is written only when the player saves.

#include "shell/resume_save.h"

#include <system_error>

#include "shell/shell.h"
#include "world/file_access.h"
#include "world/files.h"

namespace brn {

bool Shell::WriteResumeSave() {
    if (!resumeSaves_ || raceDayUnderway_ || screen_.screenState == ScreenTitle) return false;
    Bytes bytes = EncodeSavedGame(game_.world);
    if (bytes == resumeGame_) return true;
    MakeSaveFolder();
    if (!WriteFileAtomically(saveFolder_ / kResumeSaveFileName, bytes)) return false;
    keptGame_ = bytes;
    resumeGame_ = std::move(bytes);
    return true;
}

void Shell::EndRaceDay() {
    raceDayUnderway_ = false;
    WriteResumeSave();
}

bool Shell::KeepGameForLater() { return WriteResumeSave(); }

bool Shell::HasUnkeptChanges() const {
    if (screen_.screenState == ScreenTitle) return false;
    return raceDayUnderway_ || EncodeSavedGame(game_.world) != keptGame_;
}

bool Shell::CanContinue() const {
    if (!resumeSaves_ || screen_.screenState != ScreenTitle) return false;
    const std::optional<Bytes> bytes = ReadWholeFile(saveFolder_ / kResumeSaveFileName, kSaveFileSize + 1);
    return bytes && CheckSavedGameBytes(*bytes, game_.world) == FileFault::None;
}

void Shell::Continue() {
    if (!CanContinue()) return;
    LoadSaveFile(saveFolder_ / kResumeSaveFileName);
    resumeGame_ = keptGame_;
}

}  // namespace brn
