// Last week's results: one page for each of the first five race slots, with the
// finishing order of the latest race run in that slot.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/translation.h"

namespace brn {
namespace {

// The names stand alone on their lines: room for any name the game holds.
constexpr int32_t kWideField = 32;

}  // namespace

void DrawLastWeek(const Game& game, int32_t page, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText raceMark("%1Ｒ ");
    static const ScreenText placeMark("%1位　");

    // The week before the year's first week is the calendar's last.
    const int32_t previousWeek = (WeekSlot(world) + kWeekSlots - 1) % kWeekSlots;
    const RaceDefinition& race = world.calendar[previousWeek][page];
    canvas.Text(0, 0,
                Filled(raceMark.In(language), {Decimal(page + 1)}) +
                    RaceNameText(game, previousWeek, page, kWideField) + " " +
                    SurfaceText(race.surfaceCode(), language) + Decimal(race.distance()) + "m");
    DrawFooter(canvas, language, game.keyLabels);

    const int32_t runners = world.lastWeek[page].count();
    for (int32_t place = 0; place < runners; ++place) {
        canvas.Text(20, 20 + 20 * place,
                    Filled(placeMark.In(language), {PlaceNumber(language, place + 1)}) +
                        HorseNameText(game, Text(world.lastWeekNames[page][place]), kWideField));
    }
}

}  // namespace brn
