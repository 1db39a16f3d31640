#pragma once
// The screens the window can show, and the few values of the shell that drawing reads.

#include <cstdint>

namespace brn {

// The numbers are those the shell has always used; a switch over the states names every
// one it handles, so a new screen shows up wherever it is missing.
enum class ScreenState : int32_t {
    ScreenTitle = 0,
    ScreenRaceMenu = 10,
    ScreenJockeyList1 = 11,
    ScreenJockeyList2 = 112,
    ScreenJockeyList3 = 113,
    ScreenHorseRecord = 14,
    ScreenLastWeek1 = 15,
    ScreenLastWeek2 = 152,
    ScreenLastWeek3 = 153,
    ScreenLastWeek4 = 154,
    ScreenLastWeek5 = 155,
    ScreenBusy = 20,
    ScreenRaceCard = 30,
    ScreenOddsTable = 31,
    ScreenPrizeTable = 32,
    ScreenRaceView = 50,
    ScreenReplay = 56,  // the last race again, from the records menu or the result
    ScreenRaceResult = 60,
    ScreenTopHorses = 70,
    ScreenTopJockeys = 71,
    ScreenRecordTimes = 72,
    // The records menu's lists, shown on demand from the race menu.
    ScreenHallJockeys = 80,
    ScreenHallHorses = 81,
    ScreenRecordTimesOnDemand = 82,
};
using enum ScreenState;

// Owned by the shell; drawing only reads it.
struct ScreenContext {
    ScreenState screenState = ScreenTitle;
    int32_t menuCursor = 0;
    int32_t selectedHorse = 0;
    int32_t replayFrame = 0;  // the replay's picture: the race after that many steps
};

}  // namespace brn
