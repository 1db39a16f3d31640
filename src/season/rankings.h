#pragma once
// The year's rankings and the all-time hall of fame.

#include "world/world.h"

namespace brn {

void ComputeRankings(World& world);
void UpdateHallOfFame(World& world);

}  // namespace brn
