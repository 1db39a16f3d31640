#pragma once
// Race by race through the year, and the month-by-month development of the horses.

#include <cstdint>

#include "world/game.h"

namespace brn {

void AdvanceCalendar(Game& game);
void MonthlyGrowth(Game& game, int32_t month);

}  // namespace brn
