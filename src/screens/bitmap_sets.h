#pragma once
// The game's pictures come in one set for each language the player can read: the same ten
// pictures of the same sizes, with the same places to click, lettered in that language.
// The Japanese set stands in the bitmap folder itself, BITMAP0.png to BITMAP9.png; every
// other language's set in the subfolder its row of world/languages.h names ("en",
// "zh-Hans"), under the same file names.

#include <string_view>

#include "world/languages.h"

namespace brn {

// The subfolder of the bitmap folder holding the set of `language`; empty for Japanese.
constexpr std::string_view BitmapSetSubfolder(Language language) { return RowOf(language).bitmapFolder; }

}  // namespace brn
