#pragma once
// The player's five riding keys, as one entry point: the window's key handling and the
// headless riders of brn-sim both press them here, so a scripted ride goes through the
// very path a key at the keyboard takes.

#include "world/game.h"

namespace brn {

enum class RidingKey { Urge, Restrain, Whip, MoveIn, MoveOut };

// Does nothing when the player does not ride in this race.
void PressRidingKey(Game& game, RidingKey key);

}  // namespace brn
