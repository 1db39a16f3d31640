#pragma once
// A race day in the order the game runs it, shared by the window and the headless runs:
// the field and its odds, the race step by step to the last finisher, then the clock and,
// after the year's last race, the year's rankings.

#include "raceday/race_day_ui.h"
#include "world/game.h"

namespace brn {

// Builds the field of the race the clock points at and, when it is held, its odds.
// False when the race is not held.
bool OpenRace(Game& game, RaceDayUi& ui);

// One step of the running race (a tenth of a second): the race clock moves on, every
// runner moves, the runners past the line are placed.
void AdvanceRace(Game& game);
inline bool RaceFinished(const RaceState& race) { return race.finishedCount >= race.fieldSize; }

// After a race, run or not held: the clock moves on to the next race. True when that was
// the year's last race; then the year's rankings and the hall of fame have been made, and
// TurnOverYear is still to come.
bool CloseRaceDay(Game& game);

}  // namespace brn
