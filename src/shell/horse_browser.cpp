#include "shell/horse_browser.h"

#include "world/text_field.h"

namespace brn {

std::vector<std::string> HorseBrowserLines(const World& world, int32_t band) {
    std::vector<std::string> lines;
    int32_t base = band * kBandSize;
    for (int32_t slot = base; slot < base + kBandSize; ++slot) {
        std::string_view name = Text(world.horseNames[slot]);
        if (band != 0 && name.empty()) continue;
        lines.emplace_back(name);
    }
    return lines;
}

void ConfirmHorseBrowser(ScreenContext& screen, int32_t band, int32_t selectedLine) {
    int32_t line = selectedLine < 0 ? 0 : selectedLine;
    screen.selectedHorse = band * kBandSize + line;
    screen.screenState = ScreenHorseRecord;
}

}  // namespace brn
