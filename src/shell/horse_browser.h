#pragma once
// The horse browser's rules: five age bands to choose from, the names of a band's horses
// in slot order, and the chosen horse for the record screen.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/screen_state.h"
#include "shell/platform.h"
#include "world/language.h"
#include "world/world.h"

namespace brn {

struct Game;

// The band buttons, top to bottom: band b holds the horses aged 3 + b in slots 120 * b on.
inline constexpr std::array<std::string_view, kBands> kBandNames = {"３歳馬", "４歳馬", "５歳馬", "６歳馬", "７歳馬"};

// The list lines of a band (code page 932 names). The three-year-olds show all 120 slots,
// unnamed ones as empty lines; the older bands leave out the slots without a name, so a
// band not yet bred shows an empty list.
// In English the names are the English ones.
std::vector<std::string> HorseBrowserLines(const Game& game, int32_t band);

// OK: the horse on the selected line of the band becomes the record screen's horse.
// With no line selected the band's first slot is shown.
void ConfirmHorseBrowser(ScreenContext& screen, const HorseBrowserChoice& choice);

}  // namespace brn
