// The road of a race: from the race menu's race button through the race card, the
// running race and its result to the next race menu, and at the year's end through the
// top-ten lists and the record times.

#include "raceday/race_sequence.h"
#include "raceday/settlement.h"
#include "raceday/simulation.h"
#include "season/new_game.h"
#include "shell/shell.h"

namespace brn {

void Shell::RunRaceDay() {
    raceDaysBegun_ += 1;
    raceDayUnderway_ = true;
    game_.replay.Clear();  // the replay is of the last race only
    const bool held = OpenRace(game_, raceDayUi_);
    RequestRepaint(Repaint::Erase);
    screen_.menuCursor = 2;
    dataChangedFlag_ = 1;
    screen_.screenState = ScreenBusy;
    if (held) {
        screen_.screenState = ScreenRaceCard;
    } else {
        ShowNextRaceOrYearEnd();
    }
    RequestRepaint(Repaint::Erase);
}

// With pass mode on, a race the player does not ride is finished at once.
void Shell::StartRace() {
    screen_.screenState = ScreenRaceView;
    paused_ = false;
    raceRule_ = ridingRule_;
    raceView_ = OpenRaceView(game_.race);
    if (game_.world.passModeOn() && game_.race.playerRunner == -1) {
        FastForwardRace(game_);
        screen_.screenState = ScreenRaceResult;
        RequestRepaint(Repaint::Erase);
    } else {
        game_.replay.Start(game_.race, game_.world);
        platform_.StartRaceTimer();
    }
    RequestRepaint(Repaint::Erase);
}

// One step of the race every 100 ms, the gates opening with the start sound.
// A replay runs on the same timer and steps only itself.
void Shell::TimerTick() {
    if (screen_.screenState == ScreenReplay) {
        StepReplay();
        return;
    }
    if (screen_.screenState != ScreenRaceView || paused_) return;
    RaceState& race = game_.race;
    if (race.raceTick == 0) platform_.PlaySound(kStartSoundFile);
    AdvanceRace(game_);
    game_.replay.Record(race);
    raceView_.frameFlag = true;
    RequestRepaint(Repaint::KeepBackground);
    if (RaceFinished(race)) {
        screen_.screenState = ScreenRaceResult;
        platform_.StopRaceTimer();
        SettleRace(game_);
        RequestRepaint(Repaint::Erase);
    }
}

void Shell::ConfirmResult() {
    ShowNextRaceOrYearEnd();
    RequestRepaint(Repaint::Erase);
}

// After a race, run or not held: the clock moves on, and after the year's last race
// (month 13) the year's rankings come before the next race menu.
void Shell::ShowNextRaceOrYearEnd() {
    if (CloseRaceDay(game_)) {
        screen_.screenState = ScreenTopHorses;
    } else {
        screen_.screenState = ScreenRaceMenu;
        screen_.menuCursor = 4;
        EndRaceDay();
    }
}

void Shell::ConfirmTopJockeys() {
    TurnOverYear(game_);
    AutosaveAtYearEnd();
    yearEndsSeen_ += 1;
    screen_.menuCursor = 3;
    screen_.screenState = ScreenRecordTimes;
    RequestRepaint(Repaint::Erase);
}

}  // namespace brn
