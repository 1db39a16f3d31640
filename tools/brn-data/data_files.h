#pragma once
// The three data files and their CSV sources, and the two directions between them; and
// the optional fourth file, brnname4.dat, of the sources' englishName columns.

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "world/files.h"
#include "world/names_en.h"

namespace brn::data {

struct DataFileKind {
    std::string_view datName;  // the file the game reads
    std::string_view csvName;  // its source under data/
    std::size_t size;          // every data file has its own length
    void (*compile)(std::string_view csv, World& world, EnglishNames& names);
    std::string (*decompile)(const World& world, const EnglishNames& names);
    Bytes (*encode)(const World& world);
    bool (*decode)(std::span<const uint8_t> bytes, World& world, std::string* detail);
};

// The English spellings of the horse-name parts: a source of brnname4.dat only.
inline constexpr std::string_view kHorseNamesCsv = "horse_names.csv";

// Jockeys, race calendar, bloodlines.
const std::array<DataFileKind, 3>& DataFileKinds();
// The kind whose file has this length, or nullptr.
const DataFileKind* KindOfSize(std::size_t size);

// CSV source to file bytes, read back by the game's own reader before they are returned.
// Throws DataError: with line and column for a fault of the source, line 0 otherwise.
Bytes CompileDataFile(const DataFileKind& kind, std::string_view csv);
// The same into the world and names given, which keep what the other sources put there.
Bytes CompileDataFile(const DataFileKind& kind, std::string_view csv, World& world, EnglishNames& names);
// File bytes to CSV that compiles back to the very same bytes. Throws DataError (line 0)
// when the game would refuse the file or it holds something the CSV cannot express.
std::string DecompileDataFile(const DataFileKind& kind, std::span<const uint8_t> bytes);
// The same with the englishName column of the names (when they are loaded).
std::string DecompileDataFile(const DataFileKind& kind, std::span<const uint8_t> bytes, const EnglishNames& names);

// The fourth file of the world's data, read back by the game's own reader first; throws
// DataError (line 0) when the game would refuse it.
Bytes CompileNameFile(const World& world, const EnglishNames& names);

// Compiles dataDir/{jockeys,races,bloodlines}.csv into the three files in outDir, and into
// brnname4.dat (with dataDir/horse_names.csv when there is one) when a source has the
// englishName column (otherwise an old brnname4.dat
// there is removed, since it would no longer match). Nothing is written unless all
// compile; each fault is one line of `errors`.
bool CompileFolder(const std::filesystem::path& dataDir, const std::filesystem::path& outDir, std::string& errors);
// One data file to one CSV file, the kind told by the file's length.
bool DecompileFile(const std::filesystem::path& datFile, const std::filesystem::path& csvFile, std::string& errors);
// The three data files of a game folder to the three CSV sources in outDir, with the
// englishName columns when the folder has a brnname4.dat (which must then be sound), and
// horse_names.csv when that file has the parts' spellings.
bool DecompileFolder(const std::filesystem::path& gameDir, const std::filesystem::path& outDir, std::string& errors);

}  // namespace brn::data
