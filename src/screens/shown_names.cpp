#include "screens/shown_names.h"

#include "world/languages.h"
#include "world/names_en.h"
#include "world/sjis.h"

namespace brn {
namespace {

std::string Fitted(const Game& game, std::string shown, int32_t fieldChars) {
    if (!InLetters(game.language)) return shown;
    return FitToField(shown, fieldChars);
}

}  // namespace

std::string FitToField(std::string_view cp932, int32_t fieldChars) {
    if (fieldChars < 1) return {};
    const auto room = static_cast<std::size_t>(fieldChars);
    if (cp932.size() <= room) return std::string(cp932);
    return std::string(SjisPrefix(cp932, room - 1)) + kNameCutMark;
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
