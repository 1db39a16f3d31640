#pragma once
// Breeding: a new band of 120 three-year-olds in slots 0 to 119.

#include "world/game.h"

namespace brn {

void GenerateCrop(Game& game);

}  // namespace brn
