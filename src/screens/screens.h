#pragma once
// The drawing of each screen family; PaintScreen picks one by the screen state.

#include <cstdint>

#include "screens/canvas.h"
#include "screens/race_view.h"
#include "screens/screen_state.h"
#include "world/game.h"

namespace brn {

// title_menu.cpp
void DrawTitle(Canvas& canvas);
void DrawRaceMenu(const Game& game, int32_t menuCursor, Canvas& canvas);

// jockey_list.cpp: page 0 to 2, ten jockey slots each.
void DrawJockeyList(const Game& game, int32_t page, Canvas& canvas);

// last_week.cpp: page 0 to 4, one race slot each.
void DrawLastWeek(const Game& game, int32_t page, Canvas& canvas);

// year_end.cpp
void DrawTopHorses(const Game& game, Canvas& canvas);
void DrawTopJockeys(const Game& game, Canvas& canvas);
void DrawRecordTimes(const Game& game, Canvas& canvas);

// hall_of_fame.cpp
void DrawHallJockeys(const Game& game, Canvas& canvas);
void DrawHallHorses(const Game& game, Canvas& canvas);

// race_card.cpp
void DrawRaceCard(const Game& game, int32_t menuCursor, Canvas& canvas);
void DrawOddsTable(const Game& game, Canvas& canvas);
void DrawPrizeTable(const Game& game, Canvas& canvas);
void DrawRaceResult(const Game& game, Canvas& canvas);

// race_view.cpp: the running race; the view's memory is in race_view.h.
void DrawRaceView(const Game& game, RaceView& view, Canvas& canvas);
void DrawReplay(const RaceReplay& replay, int32_t frame, RaceView& view, Canvas& canvas, const KeyLabels& keys = {});

// horse_record.cpp
void DrawHorseRecord(const Game& game, int32_t horse, Canvas& canvas);

}  // namespace brn
