// The title picture and the week's race menu.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "world/sjis.h"

namespace brn {
namespace {

constexpr int32_t kButtonWidth = 165;
constexpr int32_t kButtonHeight = 30;
constexpr int32_t kMenuButtons = 5;  // last week, jockeys, horse record, options, race
constexpr int32_t kMenuButtonX = 105;

int32_t MenuButtonY(int32_t button) { return 120 + 40 * button; }

}  // namespace

void DrawTitle(Canvas& canvas) {
    // The picture's top 40 rows and left 5 columns stay out of the window.
    canvas.Blit(Bitmap::Title, 5, 40, 380, 400, 0, 0);
}

void DrawRaceMenu(const World& world, int32_t menuCursor, Canvas& canvas) {
    static const std::string raceMark = Sjis("Ｒ ");
    static const std::string tenThousandYen = Sjis("万円");
    static const std::string mixed = Sjis("混合");
    static const std::string designated = Sjis("指定");
    static const std::string raceAndDistance = Sjis("戦  距離 ");

    canvas.Blit(Bitmap::RaceMenu, 0, 0, 373, 355, 0, 0);
    // The tile sheet holds each button plain on the left and highlighted on the right.
    for (int32_t button = 0; button < kMenuButtons; ++button) {
        canvas.Blit(Bitmap::MenuButtons, 0, kButtonHeight * button, kButtonWidth, kButtonHeight, kMenuButtonX,
                    MenuButtonY(button));
    }
    canvas.Blit(Bitmap::MenuButtons, kButtonWidth, kButtonHeight * menuCursor, kButtonWidth, kButtonHeight,
                kMenuButtonX, MenuButtonY(menuCursor));

    const RaceDefinition& race = CurrentRace(world);
    canvas.Text(40, 60,
                Decimal(world.clock.raceNumber) + raceMark + std::string(Text(CurrentRaceName(world))) + "  " +
                    Decimal(race.prize()) + tenThousandYen);
    canvas.Text(100, 80,
                (race.entryCategory() == 0 ? mixed : designated) + raceAndDistance + SurfaceText(race.surface()) +
                    Decimal(race.distance()) + "m");
}

}  // namespace brn
