#pragma once
// Draws the screen that the screen state names. Drawing changes nothing in the game; the
// race view moves on only its own memory (where it drew what, the gait of the legs).

#include "screens/canvas.h"
#include "screens/race_view.h"
#include "screens/screen_state.h"
#include "world/game.h"

namespace brn {

void PaintScreen(const Game& game, const ScreenContext& screen, RaceView& raceView, Canvas& canvas);
// For a screen drawn on its own: a race view drawn so is the first picture of the race.
void PaintScreen(const Game& game, const ScreenContext& screen, Canvas& canvas);

}  // namespace brn
