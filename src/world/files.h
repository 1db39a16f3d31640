#pragma once
// The four files of the game: three read-only data files (jockeys, race calendar,
// bloodlines) and the saved game. Each is a plain concatenation of little-endian int32
// words and fixed-width Shift-JIS text fields. A file is read whole and checked before
// anything of it reaches the world: a refused file changes nothing.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "world/file_access.h"
#include "world/world.h"

namespace brn {

inline constexpr char kJockeyFileName[] = "brnjock4.dat";
inline constexpr char kRaceFileName[] = "brnrace4.dat";
inline constexpr char kBloodlineFileName[] = "brnbred4.dat";
inline constexpr char kSaveFileName[] = "brnv4.sv";

inline constexpr std::size_t kJockeyFileSize = 1649;
inline constexpr std::size_t kRaceFileSize = 32856;
inline constexpr std::size_t kBloodlineFileSize = 5154;
inline constexpr std::size_t kSaveFileSize = 168029;
inline constexpr int32_t kSaveFormatTag = 40;

using Bytes = std::vector<uint8_t>;

// ---- Data files -------------------------------------------------------------------

enum class FileFault {
    None,
    Missing,          // no file of that name
    Unreadable,       // the file exists but cannot be read (permission, I/O error, not a regular file)
    VersionMismatch,  // saved game of another calendar version
    Damaged,          // wrong length or a value the game cannot use
    WriteFailed,      // saving: the file could not be written completely
};

struct FileReport {
    FileFault fault = FileFault::None;
    std::string fileName;                            // the file the fault is about
    std::string detail;                              // what was wrong, for tools and tests (not shown to the player)
    ReadFailure readFailure = ReadFailure::None;     // Missing and Unreadable: why
    WriteFailure writeFailure = WriteFailure::None;  // WriteFailed: why
};

// Reads the three data files from the folder: 0 when all three were read, -1 otherwise
// (the report says which file and why). The files are read in the order jockeys, race
// calendar, bloodlines; a file already read stays in the world when a later one fails.
int32_t LoadDataFiles(World& world, const std::filesystem::path& folder, FileReport* report = nullptr);

// The byte images of the data files. Decode checks the length and every value the game
// relies on; on failure it returns false, fills detail and leaves the world untouched.
Bytes EncodeJockeyFile(const World& world);
Bytes EncodeRaceFile(const World& world);
Bytes EncodeBloodlineFile(const World& world);
bool DecodeJockeyFile(std::span<const uint8_t> bytes, World& world, std::string* detail = nullptr);
bool DecodeRaceFile(std::span<const uint8_t> bytes, World& world, std::string* detail = nullptr);
bool DecodeBloodlineFile(std::span<const uint8_t> bytes, World& world, std::string* detail = nullptr);

// ---- Saved game -------------------------------------------------------------------

// Writes brnv4.sv into the folder through a temporary file that replaces the old save
// only once it is complete: 0 on success, -1 when it could not be written (the previous
// save is then intact; the report's writeFailure and detail say why). A symbolic link at
// the save's name is refused, never followed nor replaced.
int32_t SaveGame(const World& world, const std::filesystem::path& folder, FileReport* report = nullptr);

// Reads brnv4.sv from the folder: 0 when the game was loaded, -1 when the file is missing,
// there but unreadable, of another data version, or damaged (the report says which, and
// for an unreadable file why, in detail and readFailure); on -1 the world is untouched.
int32_t LoadGame(World& world, const std::filesystem::path& folder, FileReport* report = nullptr);

// The same for a saved game under any file name (the headless tools).
int32_t SaveGameFile(const World& world, const std::filesystem::path& file, FileReport* report = nullptr);
int32_t LoadGameFile(World& world, const std::filesystem::path& file, FileReport* report = nullptr);

Bytes EncodeSavedGame(const World& world);
// The same into `out`, whose storage is reused when it is already large enough.
void EncodeSavedGame(const World& world, Bytes& out);
// None on success; VersionMismatch or Damaged with the world untouched.
FileFault DecodeSavedGame(std::span<const uint8_t> bytes, World& world, std::string* detail = nullptr);
// The same check without loading: what DecodeSavedGame would answer, the world unchanged.
FileFault CheckSavedGameBytes(std::span<const uint8_t> bytes, const World& world, std::string* detail = nullptr);

}  // namespace brn
