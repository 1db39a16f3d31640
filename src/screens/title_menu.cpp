// The title picture and the week's race menu.

#include <string>

#include "screens/button_column.h"
#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/languages.h"
#include "world/translation.h"

namespace brn {

void DrawTitle(Canvas& canvas) {
    // The picture's top 40 rows and left 5 columns stay out of the window.
    canvas.Blit(Bitmap::Title, 5, 40, 380, 400, 0, 0);
}

namespace {

// The white box of the race's name ends at x = 346: text ends a few pixels inside it.
constexpr int32_t kMenuBoxTextRight = 336;

}  // namespace

void DrawRaceMenu(const Game& game, int32_t menuCursor, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText raceMark("%1Ｒ ");
    static const ScreenText tenThousandYen("%1万円");
    static const ScreenText mixed("混合");
    static const ScreenText designated("指定");
    static const ScreenText raceAndDistance("戦  距離 ");

    canvas.Blit(Bitmap::RaceMenu, 0, 0, 373, 355, 0, 0);
    DrawButtonColumn(kRaceMenuButtons, menuCursor, canvas);

    const RaceDefinition& race = CurrentRace(world);
    const std::string lead = Filled(raceMark.In(language), {Decimal(world.clock.raceNumber)});
    if (InLetters(language)) {
        // The purse ends inside the box's right border; the name has the room before it.
        const std::string purse = YenText(race.prize() * kPurseUnitYen);
        DrawRightAligned(canvas, kMenuBoxTextRight, 60, purse);
        const int32_t purseX = kMenuBoxTextRight - kCharWidth * kYenTextBytes;
        canvas.Text(40, 60,
                    lead + RaceNameText(game, WeekSlot(world), RaceSlot(world), FieldCharsAfter(lead, 40, purseX - 8)));
    } else {
        canvas.Text(40, 60,
                    lead + RaceNameText(game, WeekSlot(world), RaceSlot(world), kEnglishRaceNameChars) + "  " +
                        Filled(tenThousandYen.In(language), {Decimal(race.prize())}));
    }
    canvas.Text(100, 80,
                (race.entryCategoryCode() == EntryCategory::Mixed ? mixed : designated).In(language) +
                    raceAndDistance.In(language) + SurfaceText(race.surfaceCode(), language) +
                    Decimal(race.distance()) + "m");
}

}  // namespace brn
