#pragma once
// The drawing of each screen family; PaintScreen picks one by the screen state. The
// screens drawn from the world alone take the language; the others read the game's.

#include <cstdint>

#include "screens/canvas.h"
#include "screens/race_view.h"
#include "screens/screen_state.h"
#include "world/game.h"

namespace brn {

// title_menu.cpp
void DrawTitle(Canvas& canvas);
void DrawRaceMenu(const World& world, int32_t menuCursor, Canvas& canvas, Language language = Language::Japanese);

// jockey_list.cpp: page 0 to 2, ten jockey slots each.
void DrawJockeyList(const World& world, int32_t page, Canvas& canvas, Language language = Language::Japanese);

// last_week.cpp: page 0 to 4, one race slot each.
void DrawLastWeek(const World& world, int32_t page, Canvas& canvas, Language language = Language::Japanese);

// year_end.cpp
void DrawTopHorses(const World& world, Canvas& canvas, Language language = Language::Japanese);
void DrawTopJockeys(const World& world, Canvas& canvas, Language language = Language::Japanese);
void DrawRecordTimes(const World& world, Canvas& canvas, Language language = Language::Japanese);

// hall_of_fame.cpp
void DrawHallJockeys(const World& world, Canvas& canvas, Language language = Language::Japanese);
void DrawHallHorses(const World& world, Canvas& canvas, Language language = Language::Japanese);

// race_card.cpp
void DrawRaceCard(const Game& game, int32_t menuCursor, Canvas& canvas);
void DrawOddsTable(const Game& game, Canvas& canvas);
void DrawPrizeTable(const Game& game, Canvas& canvas);
void DrawRaceResult(const Game& game, Canvas& canvas);

// race_view.cpp: the running race; the view's memory is in race_view.h.
void DrawRaceView(const Game& game, RaceView& view, Canvas& canvas);
void DrawReplay(const RaceReplay& replay, int32_t frame, RaceView& view, Canvas& canvas);

// horse_record.cpp
void DrawHorseRecord(const World& world, int32_t horse, Canvas& canvas, Language language = Language::Japanese);

}  // namespace brn
