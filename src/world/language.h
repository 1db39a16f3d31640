#pragma once
// The language the player reads the game in. Japanese is the game's own and the default;
// English is a translation the player may choose. The choice belongs to the front-end's
// settings, never to the saved game: switching changes no byte of it.

namespace brn {

enum class Language { Japanese, English };

}  // namespace brn
