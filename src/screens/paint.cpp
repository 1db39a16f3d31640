#include "screens/paint.h"

#include "screens/screens.h"

namespace brn {

void PaintScreen(const Game& game, const ScreenContext& screen, RaceView& raceView, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    switch (screen.screenState) {
        case ScreenTitle:
            DrawTitle(canvas);
            break;
        case ScreenRaceMenu:
            DrawRaceMenu(world, screen.menuCursor, canvas, language);
            break;
        case ScreenJockeyList1:
            DrawJockeyList(world, 0, canvas, language);
            break;
        case ScreenJockeyList2:
            DrawJockeyList(world, 1, canvas, language);
            break;
        case ScreenJockeyList3:
            DrawJockeyList(world, 2, canvas, language);
            break;
        case ScreenHorseRecord:
            DrawHorseRecord(world, screen.selectedHorse, canvas, language);
            break;
        case ScreenLastWeek1:
            DrawLastWeek(world, 0, canvas, language);
            break;
        case ScreenLastWeek2:
            DrawLastWeek(world, 1, canvas, language);
            break;
        case ScreenLastWeek3:
            DrawLastWeek(world, 2, canvas, language);
            break;
        case ScreenLastWeek4:
            DrawLastWeek(world, 3, canvas, language);
            break;
        case ScreenLastWeek5:
            DrawLastWeek(world, 4, canvas, language);
            break;
        case ScreenRaceCard:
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
            DrawTopHorses(world, canvas, language);
            break;
        case ScreenTopJockeys:
            DrawTopJockeys(world, canvas, language);
            break;
        case ScreenRecordTimes:
        case ScreenRecordTimesOnDemand:
            DrawRecordTimes(world, canvas, language);
            break;
        case ScreenHallJockeys:
            DrawHallJockeys(world, canvas, language);
            break;
        case ScreenHallHorses:
            DrawHallHorses(world, canvas, language);
            break;
        case ScreenReplay:
            DrawReplay(game.replay, screen.replayFrame, raceView, canvas);
            break;
        // While the race day is prepared the window keeps the race menu it shows.
        case ScreenBusy:
            break;
    }
}

void PaintScreen(const Game& game, const ScreenContext& screen, Canvas& canvas) {
    RaceView raceView = OpenRaceView(game.race);
    PaintScreen(game, screen, raceView, canvas);
}

}  // namespace brn
