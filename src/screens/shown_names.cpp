#include "screens/shown_names.h"

#include "world/languages.h"
#include "world/names_en.h"
#include "world/sjis.h"

namespace brn {
namespace {

// The name (code page 932, from the world or its names) as the screens draw it: UTF-8,
// converted here once; fitted to its field in the layout of letters.
std::string Fitted(const Game& game, std::string_view shownCp932, int32_t fieldChars) {
    std::string shown = ShownUtf8(shownCp932);
    if (!InLetters(game.language)) return shown;
    return FitToField(shown, fieldChars);
}

}  // namespace

std::string FitToField(std::string_view utf8, int32_t fieldChars) {
    if (fieldChars < 1) return {};
    if (TextCells(utf8) <= fieldChars) return std::string(utf8);
    return std::string(CellPrefix(utf8, fieldChars - 1)) + kNameCutMark;
}

std::string HorseNameText(const Game& game, std::string_view cp932Name, int32_t fieldChars) {
    return Fitted(game, ShownHorseName(game, cp932Name), fieldChars);
}

std::string JockeyNameText(const Game& game, int32_t slot, int32_t fieldChars) {
    return Fitted(game, ShownJockeyName(game, slot), fieldChars);
}

std::string HallJockeyNameText(const Game& game, std::string_view cp932Name, int32_t fieldChars) {
    return Fitted(game, ShownJockeyNameByJapanese(game, cp932Name), fieldChars);
}

std::string RaceNameText(const Game& game, int32_t weekSlot, int32_t raceSlot, int32_t fieldChars) {
    return Fitted(game, ShownRaceName(game, weekSlot, raceSlot), fieldChars);
}

std::string BloodlineNameText(const Game& game, int32_t slot, int32_t fieldChars) {
    return Fitted(game, ShownBloodlineName(game, slot), fieldChars);
}

}  // namespace brn
