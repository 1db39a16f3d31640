/*
 * Chooses the drawing function for the current screen state and decides whether its texts are
 * fitted. Japanese pictures go straight to the canvas; in other languages the same Draw call runs
 * against a FittingCanvas, which is then flushed to the real one. The race view comes from the
 * caller when its memory must last from picture to picture.
 */
#include "screens/paint.h"

#include "screens/fitted_texts.h"
#include "screens/screens.h"

namespace brn {

namespace {

// The numbered screens become pages counted from 0, so the third jockey list is page 2 and shows
// slots 20 to 29. With no default case, a state not listed draws nothing and the canvas keeps what
// it had.
void Draw(const Game& game, const ScreenContext& screen, RaceView& raceView, Canvas& canvas) {
    switch (screen.screenState) {
        case ScreenTitle:
            DrawTitle(canvas);
            break;
        case ScreenRaceMenu:
            DrawRaceMenu(game, screen.menuCursor, canvas);
            break;
        case ScreenJockeyList1:
            DrawJockeyList(game, 0, canvas);
            break;
        case ScreenJockeyList2:
            DrawJockeyList(game, 1, canvas);
            break;
        case ScreenJockeyList3:
            DrawJockeyList(game, 2, canvas);
            break;
        case ScreenHorseRecord:
            DrawHorseRecord(game, screen.selectedHorse, canvas);
            break;
        case ScreenLastWeek1:
            DrawLastWeek(game, 0, canvas);
            break;
        case ScreenLastWeek2:
            DrawLastWeek(game, 1, canvas);
            break;
        case ScreenLastWeek3:
            DrawLastWeek(game, 2, canvas);
            break;
        case ScreenLastWeek4:
            DrawLastWeek(game, 3, canvas);
            break;
        case ScreenLastWeek5:
            DrawLastWeek(game, 4, canvas);
            break;
        case ScreenRaceCard:
            // The menu cursor is shared with the race menu.
            DrawRaceCard(game, screen.menuCursor, canvas);
            break;
        case ScreenOddsTable:
            DrawOddsTable(game, canvas);
            break;
        case ScreenPrizeTable:
            DrawPrizeTable(game, canvas);
            break;
        case ScreenRaceView:
            DrawRaceView(game, raceView, canvas);
            break;
        case ScreenRaceResult:
            DrawRaceResult(game, canvas);
            break;
        case ScreenTopHorses:
            DrawTopHorses(game, canvas);
            break;
        case ScreenTopJockeys:
            DrawTopJockeys(game, canvas);
            break;
        case ScreenRecordTimes:
        case ScreenRecordTimesOnDemand:
            DrawRecordTimes(game, canvas);
            break;
        case ScreenHallJockeys:
            DrawHallJockeys(game, canvas);
            break;
        case ScreenHallHorses:
            DrawHallHorses(game, canvas);
            break;
        case ScreenReplay:
            // Gets the replay and its frame instead of the whole game, so the key labels are
            // passed separately.
            DrawReplay(game.replay, screen.replayFrame, raceView, canvas, game.keyLabels);
            break;
        // While the race day is prepared the window keeps the race menu it shows.
        case ScreenBusy:
            break;
    }
}

}  // namespace

// A translation's texts are fitted to their fields; the original's are drawn as they are.
void PaintScreen(const Game& game, const ScreenContext& screen, RaceView& raceView, Canvas& canvas) {
    if (game.language == Language::Japanese) {
        Draw(game, screen, raceView, canvas);
        return;
    }
    FittingCanvas fitting(canvas);
    Draw(game, screen, raceView, fitting);
    // Without this the picture would be lost with the local canvas. After a busy screen there is
    // nothing to replay.
    fitting.Flush();
}

void PaintScreen(const Game& game, const ScreenContext& screen, Canvas& canvas) {
    // The view is dropped on return, so repeated calls do not move a race on; for that, keep a
    // RaceView and call the other overload.
    RaceView raceView = OpenRaceView(game.race);
    PaintScreen(game, screen, raceView, canvas);
}

}  // namespace brn
