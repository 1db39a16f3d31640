// The title picture and the week's race menu.

#include <string>

#include "screens/button_column.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/translation.h"

namespace brn {

void DrawTitle(Canvas& canvas) {
    // The picture's top 40 rows and left 5 columns stay out of the window.
    canvas.Blit(Bitmap::Title, 5, 40, 380, 400, 0, 0);
}

void DrawRaceMenu(const Game& game, int32_t menuCursor, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText raceMark("%1Ｒ ");
    static const ScreenText tenThousandYen("万円");
    static const ScreenText mixed("混合");
    static const ScreenText designated("指定");
    static const ScreenText raceAndDistance("戦  距離 ");

    canvas.Blit(Bitmap::RaceMenu, 0, 0, 373, 355, 0, 0);
    DrawButtonColumn(kRaceMenuButtons, menuCursor, canvas);

    const RaceDefinition& race = CurrentRace(world);
    canvas.Text(40, 60,
                Filled(raceMark.In(language), {Decimal(world.clock.raceNumber)}) +
                    RaceNameText(game, WeekSlot(world), RaceSlot(world), kEnglishRaceNameChars) + "  " +
                    Decimal(race.prize()) + tenThousandYen.In(language));
    canvas.Text(100, 80,
                (race.entryCategoryCode() == EntryCategory::Mixed ? mixed : designated).In(language) +
                    raceAndDistance.In(language) + SurfaceText(race.surfaceCode(), language) +
                    Decimal(race.distance()) + "m");
}

}  // namespace brn
