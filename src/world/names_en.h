#pragma once
// The English names the English game shows, and the names shown in either language.
//
// The jockeys, races and bloodlines have English names of their own, and each part a horse's
// name is made of (world/horse_name_parts.h) its English spelling, in an optional fourth
// data file, brnname4.dat, which the game keeps in `Game::names` beside the world and never
// saves. Without it, or with one that was refused, the English game shows the jockeys,
// races and bloodlines in Japanese and romanises the horse names. The player's own name is shown as typed, except the
// jockey file's own name for the player (the one a new player starts with), which the English game shows as that slot's
// English name.
//
// Every Shown... function returns code page 932 bytes ready to draw: in Japanese the
// stored name itself, in English the English name (plain ASCII) when there is one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/horse_name_parts.h"
#include "world/language.h"
#include "world/text_field.h"
#include "world/world.h"

namespace brn {

struct Game;

// The longest English names the file holds, in one-byte characters. Races and bloodlines
// keep to their Japanese limits, so an English name fits wherever the Japanese one does;
// a romanised jockey name may be longer than the Japanese three characters.
inline constexpr std::size_t kEnglishJockeyNameChars = 10;
inline constexpr std::size_t kEnglishRaceNameChars = kRaceNameBytes - 1;
inline constexpr std::size_t kEnglishBloodlineNameChars = kHorseNameBytes - 1;

using EnglishJockeyName = TextField<kEnglishJockeyNameChars + 1>;

// A horse-name part's English spelling ("Northern", "Sky"), and the longest name two of
// them make with the space between: the horse record's name field, the narrowest a horse's
// name has on the screens, holds 20 one-byte characters.
inline constexpr std::size_t kEnglishHorsePartChars = 11;
inline constexpr std::size_t kEnglishHorseNameChars = 20;
using EnglishHorsePart = TextField<kEnglishHorsePartChars + 1>;

struct EnglishNames {
    bool loaded = false;  // false: every name is shown in Japanese
    std::array<EnglishJockeyName, kJockeySlots> jockeys{};
    std::array<std::array<RaceName, kRaceSlots>, kWeekSlots> races{};
    std::array<BloodlineName, kBloodlineSlots> bloodlines{};
    // The player's name as the jockey file gives it, kept when the names are read: in a
    // game the world's slot 0 holds the player's own name instead.
    JockeyName dataPlayerName{};
    // The spellings of the horse-name parts, by the parts' order. A file of the first
    // version has none (partsGiven false), and an empty spelling is none: such a part is
    // romanised.
    bool partsGiven = false;
    std::array<EnglishHorsePart, kHorseNamePrefixes.size()> prefixes{};
    std::array<EnglishHorsePart, kHorseNameSuffixes.size()> suffixes{};
};

// A horse-name part in English: its spelling, or without one its romanisation, capitalised
// ("Northern", "Sakura").
std::string EnglishPrefix(const EnglishNames& names, int32_t prefix);
std::string EnglishSuffix(const EnglishNames& names, int32_t suffix);

// A horse's name (from any table that holds one: horses, results, record holders, hall of
// fame). In English a name of the generator's parts is its parts' English, one word each
// ("Northern Sky", "Sakura Musashi"); any other name of katakana alone, such as one typed
// into a save by hand, is romanised mechanically ("Shin'ichi"); anything else is shown as
// stored.
std::string ShownHorseName(const Game& game, std::string_view cp932Name);
std::string ShownHorseName(Language language, const EnglishNames& names, std::string_view cp932Name);

// A jockey by slot; slot 0 is the player, whose name is shown as typed unless it is the
// jockey file's own (in English its English name, "Rookie").
std::string ShownJockeyName(const Game& game, int32_t slot);
// A jockey's name copied elsewhere (the hall of fame): the English name of the jockey of
// that Japanese name, the jockey file's own player's name as ShownJockeyName shows it, the
// player's and any unknown name as stored.
std::string ShownJockeyNameByJapanese(const Game& game, std::string_view cp932Name);

// A player's name kept elsewhere (a save in the list of saves): the jockey file's own
// player's name as ShownJockeyName shows it, any other as stored.
std::string ShownPlayerName(const Game& game, std::string_view cp932Name);

// A race of the calendar by week slot and race slot, or by its Japanese name.
std::string ShownRaceName(const Game& game, int32_t weekSlot, int32_t raceSlot);
std::string ShownRaceNameByJapanese(const Game& game, std::string_view cp932Name);

// A bloodline by slot, or by its Japanese name.
std::string ShownBloodlineName(const Game& game, int32_t slot);
std::string ShownBloodlineNameByJapanese(const Game& game, std::string_view cp932Name);

// ---- brnname4.dat ---------------------------------------------------------------------

inline constexpr char kNameFileName[] = "brnname4.dat";
inline constexpr std::array<uint8_t, 4> kNameFileMagic = {'B', 'R', 'N', 'E'};
// The version written when the names have the horse-name parts' spellings; the first
// version, without them, is read and written as it was.
inline constexpr int32_t kNameFileVersion = 2;
inline constexpr int32_t kNameFileFirstVersion = 1;
inline constexpr std::size_t kNameFileHeaderBytes = 24;
// The parts' section: its two counts, then a field for each part.
inline constexpr std::size_t kNamePartsBytes =
    8 + (kHorseNamePrefixes.size() + kHorseNameSuffixes.size()) * sizeof(EnglishHorsePart);
// The largest file: every table full.
inline constexpr std::size_t kNameFileMaxBytes = kNameFileHeaderBytes + kJockeySlots * sizeof(EnglishJockeyName) +
                                                 kWeekSlots * kRaceSlots * kRaceNameBytes +
                                                 kBloodlineSlots * kHorseNameBytes + kNamePartsBytes;

// The file of these names for the world's data: its jockeys, calendar and bloodlines, and
// the horse-name parts when the names have them (partsGiven), else a file of the first
// version.
std::vector<uint8_t> EncodeNameFile(const World& world, const EnglishNames& names);
// Checks the whole file against the world's data before anything is taken: true with
// `names` filled and loaded, or false with `names` untouched and the fault in detail. The
// world is the data files' as read, before a game is loaded: its slot 0 name is kept as
// the data's own player's name.
bool DecodeNameFile(std::span<const uint8_t> bytes, const World& world, EnglishNames& names,
                    std::string* detail = nullptr);

enum class NameFileOutcome { Loaded, Absent, Refused };
// Reads brnname4.dat from the folder, after the three data files. Absent or refused leave
// `names` not loaded (the game shows the Japanese names); detail says why it was refused.
NameFileOutcome LoadNameFile(const World& world, const std::filesystem::path& folder, EnglishNames& names,
                             std::string* detail = nullptr);

}  // namespace brn
