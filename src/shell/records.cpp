// The records menu: the hall of fame, the course records on demand, and the replay of
// the last race with its export to an animated GIF. None of it changes the world.

#include "shell/records.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "shell/dialog_texts.h"
#include "shell/save_list.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "world/file_access.h"
#include "world/romanisation.h"
#include "world/sjis.h"

namespace brn {
namespace {

// The race menu and the lists reached from it: there the records may be looked at.
bool OnTheRaceMenuOrItsLists(ScreenState screenState) {
    switch (screenState) {
        case ScreenRaceMenu:
        case ScreenJockeyList1:
        case ScreenJockeyList2:
        case ScreenJockeyList3:
        case ScreenHorseRecord:
        case ScreenLastWeek1:
        case ScreenLastWeek2:
        case ScreenLastWeek3:
        case ScreenLastWeek4:
        case ScreenLastWeek5:
        case ScreenHallJockeys:
        case ScreenHallHorses:
        case ScreenRecordTimesOnDemand:
            return true;
        case ScreenTitle:
        case ScreenBusy:
        case ScreenRaceCard:
        case ScreenOddsTable:
        case ScreenPrizeTable:
        case ScreenRaceView:
        case ScreenReplay:
        case ScreenRaceResult:
        case ScreenTopHorses:
        case ScreenTopJockeys:
        case ScreenRecordTimes:
            return false;
    }
    return false;
}

// The replay is there from the race's result on, where R plays it too; while it plays
// it can be saved but not started again.
bool ReplayItemUsable(int32_t command, ScreenState screenState) {
    if (screenState == ScreenRaceResult) return true;
    if (screenState == ScreenReplay) return command == CommandSaveReplay;
    return OnTheRaceMenuOrItsLists(screenState);
}

bool IsRecordsList(ScreenState screenState) {
    return screenState == ScreenHallJockeys || screenState == ScreenHallHorses ||
           screenState == ScreenRecordTimesOnDemand;
}

// Race names come from editable data files: only the letters, digits and hyphens of
// them reach a file name. The second byte of a two-byte character may look like a
// letter; it goes with its lead byte.
std::string SafeAscii(std::string_view cp932) {
    std::string safe;
    for (std::size_t i = 0; i < cp932.size(); ++i) {
        const char c = cp932[i];
        if (IsSjisLeadByte(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (letter || digit || c == '-') safe.push_back(c);
    }
    return safe;
}

}  // namespace

bool IsRecordsCommand(int32_t command) {
    switch (command) {
        case CommandHallJockeys:
        case CommandHallHorses:
        case CommandRecordTimes:
        case CommandReplay:
        case CommandSaveReplay:
            return true;
        default:
            return false;
    }
}

// A name of the game's own in a file name: a katakana name in Latin letters, else its
// letters, digits and hyphens.
std::string FileNamePart(std::string_view cp932) {
    const std::optional<std::string> romanised = RomanisedKatakana(cp932);
    return SafeAscii(romanised ? *romanised : cp932);
}

// The player's name tells one career's replays from another's: a name with nothing of
// the above is written as its code page 932 bytes in hexadecimal.
std::string PlayerFileNamePart(std::string_view cp932) {
    std::string part = FileNamePart(cp932);
    if (!part.empty() || cp932.empty()) return part;
    static constexpr char kDigits[] = "0123456789abcdef";
    for (const char c : cp932) {
        const auto byte = static_cast<unsigned char>(c);
        part += kDigits[byte >> 4];
        part += kDigits[byte & 0xF];
    }
    return part;
}

std::string ReplayFileName(const RaceReplay& replay, std::string_view playerName) {
    const GameClock& clock = replay.clock();
    char date[64];
    std::snprintf(date, sizeof date, "replay-%04d-%02d-w%d-r%02d", static_cast<int>(clock.year),
                  static_cast<int>(clock.month), static_cast<int>(clock.week), static_cast<int>(clock.raceNumber));
    std::string name = date;
    for (const std::string& part : {FileNamePart(replay.raceName()), PlayerFileNamePart(playerName)}) {
        if (!part.empty()) name += "-" + part;
    }
    return name + ".gif";
}

bool Shell::CommandEnabled(int32_t command) const {
    if (!IsRecordsCommand(command)) return true;
    if (command == CommandReplay || command == CommandSaveReplay) {
        return game_.replay.available() && ReplayItemUsable(command, screen_.screenState);
    }
    return OnTheRaceMenuOrItsLists(screen_.screenState);
}

void Shell::RecordsCommand(int32_t command) {
    if (!CommandEnabled(command)) return;
    switch (command) {
        case CommandHallJockeys:
            OpenRecordsList(ScreenHallJockeys);
            break;
        case CommandHallHorses:
            OpenRecordsList(ScreenHallHorses);
            break;
        case CommandRecordTimes:
            OpenRecordsList(ScreenRecordTimesOnDemand);
            break;
        case CommandReplay:
            OpenReplay();
            break;
        case CommandSaveReplay:
            SaveReplay();
            break;
        default:
            break;
    }
}

// The GIF goes into the save folder under a name of the race and the career; a file
// already there (a link too, even one that leads nowhere) is replaced only when the player
// says so.
void Shell::SaveReplay() {
    MakeSaveFolder();
    const std::string name = ReplayFileName(game_.replay, Text(game_.world.jockeyNames[kPlayerJockey]));
    const std::filesystem::path file = saveFolder_ / PathFromUtf8(name);
    std::error_code error;
    const bool taken = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    if (taken &&
        platform_.ShowMessage(ShownUnicode(OverwriteQuestion(name, game_.language)), Say(kReplayMessageCaption),
                              MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok) {
        return;
    }
    platform_.ExportReplay(game_, file);
}

// A list returns to where it was opened, like the replay. Going from one list to another
// keeps the way back to where the first one was opened.
void Shell::OpenRecordsList(ScreenState state) {
    if (!IsRecordsList(screen_.screenState)) {
        listReturnState_ = screen_.screenState;
        listReturnCursor_ = screen_.menuCursor;
    }
    screen_.screenState = state;
    RequestRepaint(Repaint::Erase);
}

void Shell::CloseRecordsList() {
    screen_.screenState = listReturnState_;
    screen_.menuCursor = listReturnCursor_;
}

// The replay plays on the race timer in a screen of its own, from the starting picture,
// and leaves the world as it is.
void Shell::OpenReplay() {
    if (!game_.replay.available()) return;
    replayReturnState_ = screen_.screenState;
    replayReturnCursor_ = screen_.menuCursor;
    screen_.screenState = ScreenReplay;
    screen_.replayFrame = 0;
    raceView_ = OpenReplayView(game_.replay);
    platform_.StartRaceTimer();
    RequestRepaint(Repaint::Erase);
}

// The gates open with the start sound, as in the race; the last picture stays until the
// player leaves.
void Shell::StepReplay() {
    if (screen_.replayFrame + 1 >= game_.replay.frameCount()) {
        platform_.StopRaceTimer();
        return;
    }
    if (screen_.replayFrame == 0) platform_.PlaySound(kStartSoundFile);
    screen_.replayFrame += 1;
    raceView_.frameFlag = true;
    RequestRepaint(Repaint::KeepBackground);
}

void Shell::CloseReplay() {
    platform_.StopRaceTimer();
    screen_.screenState = replayReturnState_;
    screen_.menuCursor = replayReturnCursor_;
}

}  // namespace brn
