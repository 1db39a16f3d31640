#pragma once
// From the planned entries to a field of runners at the start.

#include <cstdint>

#include "raceday/race_day_ui.h"
#include "world/game.h"

namespace brn {

// Returns raceNotHeld: 1 when fewer than five horses came (they have been planned again),
// 0 when the field stands at the start.
int32_t BuildField(Game& game, RaceDayUi& ui);

}  // namespace brn
