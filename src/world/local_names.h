#pragma once
// The names of the world in a language with a names file of its own (a row of
// world/languages.h whose names are NameSource::NamesFile): data/names/<code>.csv,
// compiled into the game, gives each jockey, race, bloodline and horse-name part its name
// in that language by its Japanese name. The saved game keeps the Japanese names; a name
// the file lacks is shown in Japanese.

#include <optional>
#include <span>
#include <string_view>

#include "world/language.h"

namespace brn {

enum class NameKind { Jockey, Race, Bloodline, Prefix, Suffix };

// "jockey", "race", "bloodline", "prefix", "suffix": the names file's words for the kinds.
std::string_view NameKindWord(NameKind kind);

struct LocalNameRow {
    std::string_view kind;      // NameKindWord
    std::string_view japanese;  // UTF-8, as data/*.csv writes the name
    std::string_view name;      // UTF-8
};

// Every row of the language's names file, as the file has them; empty for a language
// without one.
std::span<const LocalNameRow> LocalNamesOf(Language language);

// The name of a Japanese name (UTF-8) in the language, or nullopt when it has none.
std::optional<std::string_view> LocalName(Language language, NameKind kind, std::string_view japaneseUtf8);

}  // namespace brn
