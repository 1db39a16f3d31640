#pragma once
// Draws the screen that the screen state names. Drawing changes nothing in the world but
// two things: the odds table recomputes the odds, and the race view advances each
// runner's gait phase (and its own drawing memory).

#include "screens/canvas.h"
#include "screens/screen_state.h"
#include "world/game.h"

namespace brn {

void PaintScreen(Game& game, ScreenContext& screen, Canvas& canvas);

}  // namespace brn
