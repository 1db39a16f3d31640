/*
 * Lists the names of one age band's slots for the browser and, once a choice is confirmed, turns
 * band and line into the record screen's horse and switches to that screen.
 */
#include "shell/horse_browser.h"

#include "world/game.h"
#include "world/names_en.h"
#include "world/text_field.h"

namespace brn {

std::vector<std::string> HorseBrowserLines(const Game& game, int32_t band) {
    const World& world = game.world;
    std::vector<std::string> lines;
    int32_t base = band * kBandSize;
    for (int32_t slot = base; slot < base + kBandSize; ++slot) {
        std::string_view name = Text(world.horseNames[slot]);
        if (band != 0 && name.empty()) continue;
        lines.push_back(ShownHorseName(game, name));
    }
    return lines;
}

// Changes the screen state only; PressRaceMenuButton requests the repaint afterwards.
void ConfirmHorseBrowser(ScreenContext& screen, const HorseBrowserChoice& choice) {
    int32_t line = choice.selectedLine < 0 ? 0 : choice.selectedLine;
    screen.selectedHorse = choice.band * kBandSize + line;
    screen.screenState = ScreenHorseRecord;
}

}  // namespace brn
