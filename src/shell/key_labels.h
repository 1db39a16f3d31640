#pragma once
// What each of the game's keys does on a screen, in a word a touch key can show: up, down
// and OK on the menus, next on the pages, the riding in a race. A key that does nothing
// there has no word.

#include <string_view>
#include <vector>

#include "screens/screen_state.h"
#include "shell/shell.h"

namespace brn {

struct KeyLabel {
    GameKey key;
    std::string_view text;  // Japanese, UTF-8: the front-end shows it in the game's language
};

std::vector<KeyLabel> TouchKeyLabels(ScreenState state);

}  // namespace brn
