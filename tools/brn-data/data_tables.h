#pragma once
// The three data sources and the tables of the world they fill. Compile reads one CSV
// source into the world's static part and its English names (both cleared first) and throws DataError
// with line and column at the first fault; Decompile writes that part back as CSV, with
// the englishName column when the names are loaded.

#include <string>
#include <string_view>

#include "world/names_en.h"
#include "world/world.h"

namespace brn::data {

// jockeys.csv: jockeyCount, then slot,name,skill. Slot 0 is the player.
void CompileJockeys(std::string_view csv, World& world, EnglishNames& names);
std::string DecompileJockeys(const World& world, const EnglishNames& names);

// races.csv: weeksPerMonth, racesPerDay, dataVersion, then one row per race:
// month,week,race,name,distance,surface,condition,raceClass,prize,weightRule,entryCategory.
void CompileRaces(std::string_view csv, World& world, EnglishNames& names);
std::string DecompileRaces(const World& world, const EnglishNames& names);

// bloodlines.csv: bloodlineCount, then one row per sire line with its factors 0 to 6:
// slot,name,originKind,shortRating,middleRating,longRating,dirt,growth,whipTolerance.
void CompileBloodlines(std::string_view csv, World& world, EnglishNames& names);
std::string DecompileBloodlines(const World& world, const EnglishNames& names);

// horse_names.csv: part (prefix or suffix), name (the part's katakana), englishName, one
// row for every part of the game's horse names; only the English names, which it fills,
// and no data file.
void CompileHorseNameParts(std::string_view csv, EnglishNames& names);
std::string DecompileHorseNameParts(const EnglishNames& names);

}  // namespace brn::data
