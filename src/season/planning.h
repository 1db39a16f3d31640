#pragma once
// Race planning: every horse chooses its own next race from the calendar.

#include <cstdint>

#include "world/game.h"

namespace brn {

// The earnings that decide a horse's class, halved for older horses as the season goes
// on; yearOffset 1 looks at next year (the horse one year older) in the given month.
int32_t classStanding(const World& world, int32_t horse, int32_t yearOffset, int32_t month);

// Looks ahead from the current week slot + weekOffset to the end of next year and sets
// the horse's plannedWeek / plannedRace (-1 / -1 when nothing suits it).
void PlanNextRace(Game& game, int32_t horse, int32_t weekOffset, int32_t lastPlace, int32_t raceFieldSize);

}  // namespace brn
