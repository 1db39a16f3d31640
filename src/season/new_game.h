#pragma once
// The start of a game and the turn of the year.

#include "world/game.h"

namespace brn {

void StartNewGame(Game& game);
// Does nothing unless the clock's month is 13.
void TurnOverYear(Game& game);
void ShiftAgeBands(Game& game);

}  // namespace brn
