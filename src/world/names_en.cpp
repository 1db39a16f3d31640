/*
 * Chooses the text shown for a stored name, which is in code page 932 and is not changed here.
 * Functions that take a slot read the English and the stored name at the same index, and EnglishOr
 * picks between the two; those ending in ByJapanese first search the world's table for the slot.
 * Horse names have no slot: they are split into parts and spelled, or romanised whole.
 */
#include "world/names_en.h"

#include "world/game.h"
#include "world/horse_name_parts.h"
#include "world/languages.h"
#include "world/romanisation.h"

namespace brn {
namespace {

// Both are needed: the language must take its names from the English file, and that file must have
// been read. Otherwise, as for Chinese, the stored names are shown.
bool InEnglish(const Game& game) { return RowOf(game.language).names == NameSource::EnglishFile && game.names.loaded; }

// The English name when the game is in English and has one, else the stored name.
template <std::size_t N, std::size_t M>
std::string EnglishOr(const Game& game, const TextField<N>& english, const TextField<M>& stored) {
    if (InEnglish(game) && !Text(english).empty()) return std::string(Text(english));
    return std::string(Text(stored));
}

// The first slot below `count` whose name is the given one, or -1.
template <typename Table>
int32_t SlotNamed(const Table& names, int32_t count, std::string_view cp932Name, int32_t first = 0) {
    for (int32_t slot = first; slot < count; ++slot)
        if (Text(names[slot]) == cp932Name) return slot;
    return -1;
}

// The player's name is the one the jockey file starts a player with.
bool IsDataPlayerName(const Game& game, std::string_view cp932Name) {
    const std::string_view data = Text(game.names.dataPlayerName);
    return !data.empty() && cp932Name == data;
}

// Katakana romanised with a capital first letter, or nullopt for any other text.
std::optional<std::string> RomanisedName(std::string_view cp932) {
    std::optional<std::string> romanised = RomanisedKatakana(cp932);
    // The shift holds only for a lowercase first letter: 'k' becomes 'K'.
    if (romanised && !romanised->empty()) romanised->front() = static_cast<char>(romanised->front() - 'a' + 'A');
    return romanised;
}

// A part's spelling when the names give one, else its romanisation.
std::string SpellingOr(const EnglishHorsePart& spelling, std::string_view cp932Part) {
    // A version 1 name file brings no spellings, so its parts come out romanised; a part that is
    // not katakana then gives an empty text.
    if (!Text(spelling).empty()) return std::string(Text(spelling));
    return RomanisedName(cp932Part).value_or(std::string{});
}

}  // namespace

std::string EnglishPrefix(const EnglishNames& names, int32_t prefix) {
    if (prefix < 0 || prefix >= static_cast<int32_t>(kHorseNamePrefixes.size())) return {};
    return SpellingOr(names.prefixes[prefix], HorseNamePrefixesCp932()[prefix]);
}

std::string EnglishSuffix(const EnglishNames& names, int32_t suffix) {
    if (suffix < 0 || suffix >= static_cast<int32_t>(kHorseNameSuffixes.size())) return {};
    return SpellingOr(names.suffixes[suffix], HorseNameSuffixesCp932()[suffix]);
}

std::string ShownHorseName(const Game& game, std::string_view cp932Name) {
    return ShownHorseName(game.language, game.names, cp932Name);
}

// Does not ask whether the name file was loaded, since parts and whole names can be romanised
// without it. A name that neither splits nor romanises, such as one in kanji, comes back as
// stored.
std::string ShownHorseName(Language language, const EnglishNames& names, std::string_view cp932Name) {
    if (RowOf(language).names != NameSource::EnglishFile) return std::string(cp932Name);
    if (const auto split = SplitHorseName(cp932Name))
        return EnglishPrefix(names, split->prefix) + " " + EnglishSuffix(names, split->suffix);
    return RomanisedName(cp932Name).value_or(std::string(cp932Name));
}

std::string ShownJockeyName(const Game& game, int32_t slot) {
    if (slot < 0 || slot >= kJockeySlots) return {};
    const JockeyName& stored = game.world.jockeyNames[slot];
    // A name the player chose has no English form, so this slot is translated only while it holds
    // the data file's name.
    if (slot == kPlayerJockey && !IsDataPlayerName(game, Text(stored))) return std::string(Text(stored));
    return EnglishOr(game, game.names.jockeys[slot], stored);
}

std::string ShownJockeyNameByJapanese(const Game& game, std::string_view cp932Name) {
    // The search begins after the player's slot, so a player who took a jockey's name does not
    // hide that jockey's own slot.
    const int32_t slot = SlotNamed(game.world.jockeyNames, game.world.jockeyCount, cp932Name, kPlayerJockey + 1);
    if (slot >= 0) return ShownJockeyName(game, slot);
    if (IsDataPlayerName(game, cp932Name))
        return EnglishOr(game, game.names.jockeys[kPlayerJockey], game.names.dataPlayerName);
    return std::string(cp932Name);
}

std::string ShownPlayerName(const Game& game, std::string_view cp932Name) {
    if (IsDataPlayerName(game, cp932Name))
        return EnglishOr(game, game.names.jockeys[kPlayerJockey], game.names.dataPlayerName);
    return std::string(cp932Name);
}

std::string ShownRaceName(const Game& game, int32_t weekSlot, int32_t raceSlot) {
    if (weekSlot < 0 || weekSlot >= kWeekSlots || raceSlot < 0 || raceSlot >= kRaceSlots) return {};
    return EnglishOr(game, game.names.races[weekSlot][raceSlot], game.world.raceNames[weekSlot][raceSlot]);
}

std::string ShownRaceNameByJapanese(const Game& game, std::string_view cp932Name) {
    for (int32_t week = 0; week < kWeekSlots; ++week) {
        const int32_t race = SlotNamed(game.world.raceNames[week], kRaceSlots, cp932Name);
        // An empty stored name means a slot without a race, so an empty name must not match one. A
        // name held by several slots takes the English of the first, by week and then by race.
        if (race >= 0 && !cp932Name.empty()) return ShownRaceName(game, week, race);
    }
    return std::string(cp932Name);
}

std::string ShownBloodlineName(const Game& game, int32_t slot) {
    if (slot < 0 || slot >= kBloodlineSlots) return {};
    return EnglishOr(game, game.names.bloodlines[slot], game.world.bloodlineNames[slot]);
}

std::string ShownBloodlineNameByJapanese(const Game& game, std::string_view cp932Name) {
    const int32_t slot = SlotNamed(game.world.bloodlineNames, game.world.bloodlineCount, cp932Name);
    // An empty name could match an unnamed slot, so it is returned as it is.
    return slot < 0 || cp932Name.empty() ? std::string(cp932Name) : ShownBloodlineName(game, slot);
}

}  // namespace brn
