#pragma once
// The save folder and the saved games in it: the main save brnv4.sv, the year-end
// autosaves, the saves the player named, and the files Load could not read, kept aside
// so that nothing ever writes over them. Plain file operations only, so that every
// front-end (a desktop folder, a browser's stored folder) works the same.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/files.h"
#include "world/world.h"

namespace brn {

inline constexpr char kSaveExtension[] = ".sv";
inline constexpr char kRefusedSavePrefix[] = "brnv4-refused-";
inline constexpr char kAutosavePrefix[] = "brnv4-auto-";
inline constexpr char kReplacedSavePrefix[] = "brnv4-replaced-";
// The save a session leaves to be taken up again ("brnv4-resume.sv").
inline constexpr char kResumeSavePrefix[] = "brnv4-resume";
inline constexpr int kAutosavesKept = 3;

// The calendar time of `seconds` since 1970 where the player lives.
std::tm LocalTime(int64_t seconds);

// "brnv4-auto-1997.sv": the game as the year 1997 begins.
std::string AutosaveFileName(int32_t year);

// Writes the world to the autosave of its year and removes the older autosaves beyond
// the last kAutosavesKept written; 0 on success, -1 when it could not be written (the
// earlier autosaves are then as they were, and the report says why).
int32_t WriteAutosave(const World& world, const std::filesystem::path& folder, FileReport* report = nullptr);

// Moves a save that Load refused to "brnv4-refused-YYYYMMDD-HHMMSS.sv" (local time of
// `seconds`) beside it, with "-2", "-3", ... when that name is taken: a name is never
// used twice. The new file name, or nothing when the file could not be moved.
std::optional<std::string> KeepRefusedSave(const std::filesystem::path& file, int64_t seconds);
// The same under another prefix: "PREFIXYYYYMMDD-HHMMSS.sv".
std::optional<std::string> KeepSaveAside(const std::filesystem::path& file, std::string_view prefix, int64_t seconds);

// Why a listed file cannot be opened.
enum class SaveProblem { None, Unreadable, WrongSize, OtherVersion, DamagedValue };

// One saved game of the folder as the list shows it. The game's fields are read when the
// file has a saved game's size, even when a value in it is damaged.
struct SaveSummary {
    std::string fileName;  // UTF-8
    SaveProblem problem = SaveProblem::None;
    int64_t writtenAt = 0;   // seconds since 1970
    std::string playerName;  // code page 932
    int32_t gameLevel = 0;
    GameClock clock{};
    int32_t wins = 0;  // the player's wins in the whole career

    bool valid() const { return problem == SaveProblem::None; }
};

// Every ".sv" file of the folder: the main save first, then the newest first. A file of
// the right size and version is checked whole, as Load would check it, against the
// world's data files; other files are not read at all (wrong size) or only as far as
// their version. Empty when the folder does not exist.
std::vector<SaveSummary> ListSaves(const std::filesystem::path& folder, const World& world);

// What is wrong with a name the player typed for a save.
enum class SaveNameProblem {
    None,
    Empty,
    LeavesTheFolder,  // a path: separators, ".", "..", a drive
    BadCharacter,     // a character no Windows file name may hold
    ReservedName,     // CON, NUL, COM1 and the like, with or without an extension
    TrailingDotOrSpace,
    TooLong,
    RefusedSaveName,  // the names kept for refused saves
    GameSaveName,     // the names the game gives its own saves: autosaves, resume, kept aside, temporary
};

struct SaveNameCheck {
    SaveNameProblem problem = SaveNameProblem::None;
    std::string fileName;  // UTF-8, ".sv" added when it was not there
};

// The longest name, in bytes of UTF-8, before ".sv" is added.
inline constexpr std::size_t kMaxSaveNameBytes = 100;

// A name is a file name in the save folder, valid on every system the game runs on, and
// none of the names the game gives its own files there: the year-end rotation removes old
// autosaves and the start removes leftover temporary files, a named save among them
// would go with them.
SaveNameCheck CheckSaveName(std::string_view typed);

// What ListSaves shows for one file of the save folder.
SaveSummary SummariseSave(const std::filesystem::path& file, const World& world);

}  // namespace brn
