// Last week's results: one page for each of the first five race slots, with the
// finishing order of the latest race run in that slot.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/sjis.h"

namespace brn {
namespace {

// The names stand alone on their lines: room for any name the game holds.
constexpr int32_t kWideField = 32;

}  // namespace

void DrawLastWeek(const Game& game, int32_t page, Canvas& canvas) {
    const World& world = game.world;
    static const std::string raceMark = Sjis("Ｒ ");
    static const std::string placeMark = Sjis("位　");

    // The week before the year's first week is the calendar's last.
    const int32_t previousWeek = (WeekSlot(world) + kWeekSlots - 1) % kWeekSlots;
    const RaceDefinition& race = world.calendar[previousWeek][page];
    canvas.Text(0, 0,
                Decimal(page + 1) + raceMark + RaceNameText(game, previousWeek, page, kWideField) + " " +
                    SurfaceText(race.surfaceCode()) + Decimal(race.distance()) + "m");
    DrawFooter(canvas);

    const int32_t runners = world.lastWeek[page].count();
    for (int32_t place = 0; place < runners; ++place) {
        canvas.Text(
            20, 20 + 20 * place,
            Decimal(place + 1) + placeMark + HorseNameText(game, Text(world.lastWeekNames[page][place]), kWideField));
    }
}

}  // namespace brn
