#include "screens/shown_names.h"

#include "world/horse_name_parts.h"
#include "world/languages.h"
#include "world/local_names.h"
#include "world/names_en.h"
#include "world/sjis.h"

namespace brn {
namespace {

// The Japanese name (UTF-8) in a language with a names file of its own, when the file has
// it; else as it is.
std::string LocalOr(Language language, NameKind kind, std::string_view japaneseUtf8) {
    if (RowOf(language).names != NameSource::NamesFile) return std::string(japaneseUtf8);
    return std::string(LocalName(language, kind, japaneseUtf8).value_or(japaneseUtf8));
}

// The name (code page 932, from the world or its English names) as the screens draw it:
// UTF-8, converted here once, in the language's names file's words when it has them;
// fitted to its field in the layout of letters.
std::string Fitted(const Game& game, NameKind kind, std::string_view shownCp932, int32_t fieldChars) {
    std::string shown = LocalOr(game.language, kind, ShownUtf8(shownCp932));
    if (!InLetters(game.language)) return shown;
    return FitToField(shown, fieldChars);
}

// A horse's name in a language with a names file: its two parts' names, one after the
// other as Japanese writes them, or the name as stored when it is not two parts.
std::string LocalHorseName(Language language, std::string_view cp932Name) {
    const std::optional<HorseNameSplit> split = SplitHorseName(cp932Name);
    if (!split) return ShownUtf8(cp932Name);
    return LocalOr(language, NameKind::Prefix, kHorseNamePrefixes[static_cast<std::size_t>(split->prefix)].japanese) +
           LocalOr(language, NameKind::Suffix, kHorseNameSuffixes[static_cast<std::size_t>(split->suffix)].japanese);
}

}  // namespace

std::string FitToField(std::string_view utf8, int32_t fieldChars) {
    if (fieldChars < 1) return {};
    if (TextCells(utf8) <= fieldChars) return std::string(utf8);
    return std::string(CellPrefix(utf8, fieldChars - 1)) + kNameCutMark;
}

std::string HorseNameText(const Game& game, std::string_view cp932Name, int32_t fieldChars) {
    if (RowOf(game.language).names == NameSource::NamesFile) {
        std::string shown = LocalHorseName(game.language, cp932Name);
        return InLetters(game.language) ? FitToField(shown, fieldChars) : shown;
    }
    return Fitted(game, NameKind::Prefix, ShownHorseName(game, cp932Name), fieldChars);
}

std::string JockeyNameText(const Game& game, int32_t slot, int32_t fieldChars) {
    return Fitted(game, NameKind::Jockey, ShownJockeyName(game, slot), fieldChars);
}

std::string HallJockeyNameText(const Game& game, std::string_view cp932Name, int32_t fieldChars) {
    return Fitted(game, NameKind::Jockey, ShownJockeyNameByJapanese(game, cp932Name), fieldChars);
}

std::string RaceNameText(const Game& game, int32_t weekSlot, int32_t raceSlot, int32_t fieldChars) {
    return Fitted(game, NameKind::Race, ShownRaceName(game, weekSlot, raceSlot), fieldChars);
}

std::string BloodlineNameText(const Game& game, int32_t slot, int32_t fieldChars) {
    return Fitted(game, NameKind::Bloodline, ShownBloodlineName(game, slot), fieldChars);
}

}  // namespace brn
