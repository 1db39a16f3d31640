#pragma once
// The language the player reads the game in. Japanese is the game's own and the default;
// every other language is a translation the player may choose. The choice belongs to the
// front-end's settings, never to the saved game: switching changes no byte of it.
//
// What each language is (its code, its own name, its files, its layout) is the table of
// world/languages.h; a new language is one value here and one row there.

namespace brn {

enum class Language { Japanese, English, ChineseSimplified, Pseudo };

}  // namespace brn
