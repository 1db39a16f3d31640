#pragma once
// The names a screen draws, in the game's language, each within its field.
//
// In Japanese every name is drawn as stored, as it always was. In English a name is its
// English name (world/names_en.h) and is kept whole wherever its field has room; the
// fields are as wide as the screen leaves them, in one-byte characters of 8 pixels. A
// name longer than its field is cut to the field, its last character replaced by the cut
// mark ".", so that it never runs into the next column ("Arashiyama" in a field of 6
// reads "Arash."). Only names the data cannot bound are ever cut: a romanised jockey of
// more than 6 letters in the 6 and 7 character rider columns of the race tables, the
// result and the horse record, and a hand-made horse name romanised to more than 20.

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/glyphs.h"
#include "world/game.h"

namespace brn {

inline constexpr char kNameCutMark = '.';

// The text (UTF-8) cut to `fieldChars` cells with the cut mark when it is longer; a wide
// character is never split.
std::string FitToField(std::string_view utf8, int32_t fieldChars);

// The one-byte characters from a text's start at x to the next column at nextX.
inline constexpr int32_t FieldChars(int32_t x, int32_t nextX) { return (nextX - x) / 8; }
// The same, for a name drawn after `lead` (a rank, a distance) in one text from x.
inline int32_t FieldCharsAfter(std::string_view lead, int32_t x, int32_t nextX) {
    return FieldChars(x, nextX) - TextCells(lead);
}

std::string HorseNameText(const Game& game, std::string_view cp932Name, int32_t fieldChars);
std::string JockeyNameText(const Game& game, int32_t slot, int32_t fieldChars);
// A jockey's name copied into the hall of fame.
std::string HallJockeyNameText(const Game& game, std::string_view cp932Name, int32_t fieldChars);
std::string RaceNameText(const Game& game, int32_t weekSlot, int32_t raceSlot, int32_t fieldChars);
std::string BloodlineNameText(const Game& game, int32_t slot, int32_t fieldChars);

}  // namespace brn
