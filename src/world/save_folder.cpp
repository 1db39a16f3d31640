/*
 * Looks after a folder of saves: it writes autosaves and prunes the old ones, moves a file aside
 * under a time-stamped name, summarises saves for a list, and checks a name the player typed.
 * Pruning finds autosaves by file name alone, so the code that builds the name and the code that
 * parses it must stay in step. A summary takes its fields from fixed offsets, which is why the
 * file's size is settled before anything is read from it. Nothing is kept between calls; each one
 * looks at the folder or file afresh.
 */
#include "world/save_folder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <span>
#include <system_error>

#include "world/byte_io.h"
#include "world/file_access.h"
#include "world/file_layouts.h"

namespace brn {
namespace {

namespace fs = std::filesystem;

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the ending, and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

int64_t SecondsOf(fs::file_time_type time) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // libc++ 13 (the browser edition's) has no file_clock::to_sys; its file clock counts
    // from the system clock's epoch.
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
#else
    // The epoch of the file clock is the library's choice, so the time is carried over to the
    // system clock before its seconds are counted. LocalTime relies on that epoch.
    const auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
#endif
}

// The year of an autosave's file name, or nothing for any other name.
std::optional<int32_t> AutosaveYear(std::string_view name) {
    // The case of the letters counts here, unlike in IsGameSaveName, so a file whose name differs
    // only in case is not taken for an autosave and is never pruned.
    if (!StartsWith(name, kAutosavePrefix) || !EndsWith(name, kSaveExtension)) return std::nullopt;
    // sizeof counts the closing NUL of each constant, hence the two subtractions of 1.
    const std::string_view digits = name.substr(
        sizeof kAutosavePrefix - 1, name.size() - (sizeof kAutosavePrefix - 1) - (sizeof kSaveExtension - 1));
    // Nine digits reach 999999999 at most, which fits an int32_t; a tenth could overflow the sum
    // below.
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    int32_t year = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    return year;
}

struct Autosave {
    fs::path file;
    fs::file_time_type written;
    int32_t year;
};

// The last kAutosavesKept written stay; when two were written in the same instant the
// later year counts as the newer.
void RemoveOldAutosaves(const fs::path& folder) {
    // If the folder cannot be opened the loop does not run, the list stays empty and nothing is
    // removed.
    std::vector<Autosave> autosaves;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const auto year = AutosaveYear(Utf8FromPath(entry.path().filename()));
        // A folder that happens to bear an autosave's name is passed over.
        if (!year || !entry.is_regular_file(error)) continue;
        autosaves.push_back({entry.path(), entry.last_write_time(error), *year});
    }
    if (autosaves.size() <= static_cast<std::size_t>(kAutosavesKept)) return;
    std::sort(autosaves.begin(), autosaves.end(), [](const Autosave& a, const Autosave& b) {
        // Newest first, so the entries from index kAutosavesKept on are the oldest ones.
        return a.written != b.written ? a.written > b.written : a.year > b.year;
    });
    for (std::size_t k = kAutosavesKept; k < autosaves.size(); ++k) RemoveFile(autosaves[k].file);
}

// The fields the list shows, straight from their places in the file.
void ReadShownFields(std::span<const uint8_t> bytes, SaveSummary& summary) {
    // The offsets are used without a check, so the caller must pass a whole file of kSaveFileSize
    // bytes, as Summarise does.
    ByteReader name(bytes.subspan(layout::SaveBlockOffset(9), kJockeyNameBytes));
    JockeyName field{};
    name.Field(field);
    summary.playerName = std::string(Text(field));
    JockeyRecord player;
    // Slot 0 of the jockeys is the player, so the first record of this block is the one wanted.
    ByteReader record(bytes.subspan(layout::SaveBlockOffset(10), JockeyRecord::kWords * layout::kWord));
    record.Words(player.words);
    summary.wins = player.careerWins();
    ByteReader clock(bytes.subspan(layout::SaveBlockOffset(16)));
    int32_t reserved = 0;
    clock.Word(summary.clock.raceNumber);
    clock.Word(summary.clock.week);
    clock.Word(summary.clock.month);
    // This word is read only to move the reader past it; without it the year would take its value.
    clock.Word(reserved);
    clock.Word(summary.clock.year);
    clock.Word(summary.gameLevel);
}

SaveProblem ProblemOf(FileFault fault) {
    // Damaged leaves the switch and shares the last return, so a value that is none of the listed
    // faults also counts as damage.
    switch (fault) {
        case FileFault::None:
            return SaveProblem::None;
        case FileFault::VersionMismatch:
            return SaveProblem::OtherVersion;
        case FileFault::Missing:
        case FileFault::Unreadable:
        case FileFault::WriteFailed:
            return SaveProblem::Unreadable;
        case FileFault::Damaged:
            break;
    }
    return SaveProblem::DamagedValue;
}

// A file of the wrong size is not read; any other is read once and checked whole, since
// only the whole file says whether Load would take it.
SaveSummary Summarise(const fs::directory_entry& entry, const World& world) {
    SaveSummary summary;
    std::error_code error;
    // Name and time are filled in before any check, so a file that fails one can still be listed
    // and sorted.
    summary.fileName = Utf8FromPath(entry.path().filename());
    summary.writtenAt = SecondsOf(entry.last_write_time(error));
    const std::uintmax_t size = entry.file_size(error);
    if (error) {
        summary.problem = SaveProblem::Unreadable;
        return summary;
    }
    if (size != kSaveFileSize) {
        summary.problem = SaveProblem::WrongSize;
        return summary;
    }
    const auto bytes = ReadWholeFile(entry.path(), kSaveFileSize);
    // The size is tested again on the bytes themselves, since the file may have changed after its
    // size was asked and ReadShownFields depends on it.
    if (!bytes || bytes->size() != kSaveFileSize) {
        summary.problem = bytes ? SaveProblem::WrongSize : SaveProblem::Unreadable;
        return summary;
    }
    // The fields are read before the check, so a save that is damaged or of another version still
    // shows its player, wins and clock. Such values are unchecked and fit only for display.
    ReadShownFields(*bytes, summary);
    summary.problem = ProblemOf(CheckSavedGameBytes(*bytes, world));
    return summary;
}

// Example: "com1.old.sv" is cut to "com1", raised to "COM1" and found reserved.
bool IsReservedWindowsName(std::string_view name) {
    // The part before the first dot counts: "con.sv" is as reserved as "CON".
    std::string base(name.substr(0, name.find('.')));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    if (std::find(kDevices.begin(), kDevices.end(), base) != kDevices.end()) return true;
    // Only the digits 1 to 9 count, so "COM0" and the five-letter "COM10" pass. The size test also
    // guards the read of base[3].
    return base.size() == 4 && (StartsWith(base, "COM") || StartsWith(base, "LPT")) && base[3] >= '1' && base[3] <= '9';
}

bool HasBadCharacter(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of a UTF-8 kana are negative and would fall below 0x20;
        // the cast lets Japanese names through.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
    });
}

// Folders on Windows and macOS ignore the case of ASCII letters.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The cast is needed because tolower is undefined for negative values. In the "C" locale only
    // A to Z change, so the bytes of other UTF-8 letters stay whole.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The names the game gives its own files, whatever the case of their letters.
bool IsGameSaveName(std::string_view name) {
    // Only the typed name is lowered, so the prefixes themselves must be in lower case to match.
    const std::string lower = Lowercase(name);
    static constexpr std::array<std::string_view, 3> kPrefixes = {kAutosavePrefix, kResumeSavePrefix,
                                                                  kReplacedSavePrefix};
    return std::any_of(kPrefixes.begin(), kPrefixes.end(),
                       [&](std::string_view prefix) { return StartsWith(lower, prefix); }) ||
           IsTemporaryFileName(lower);
}

bool LeavesTheFolder(std::string_view name) {
    // Both separators are refused on every platform. Dots matter only when they are the whole
    // name: "a..b" passes.
    return name == "." || name == ".." || name.find('/') != std::string_view::npos ||
           name.find('\\') != std::string_view::npos;
}

}  // namespace

// Gives the time in the machine's own time zone. Both calls below fill the caller's struct instead
// of a shared static one, and they take their arguments in opposite order.
std::tm LocalTime(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
#ifdef _WIN32
    ::localtime_s(&local, &time);
#else
    ::localtime_r(&time, &local);
#endif
    return local;
}

// One name per game year, so a second autosave in the same year goes to the same file.
// AutosaveYear must be able to read back what is built here.
std::string AutosaveFileName(int32_t year) { return kAutosavePrefix + std::to_string(year) + kSaveExtension; }

int32_t WriteAutosave(const World& world, const fs::path& folder, FileReport* report) {
    // Old autosaves go only after the new one is written, so a failed write costs none of those
    // already kept.
    if (SaveGameFile(world, folder / PathFromUtf8(AutosaveFileName(world.clock.year)), report) != 0) return -1;
    RemoveOldAutosaves(folder);
    return 0;
}

std::optional<std::string> KeepRefusedSave(const fs::path& file, int64_t seconds) {
    return KeepSaveAside(file, kRefusedSavePrefix, seconds);
}

// Renames the file within its own folder and returns the new name without the folder, or nullopt
// when no name was free or the rename failed.
std::optional<std::string> KeepSaveAside(const fs::path& file, std::string_view prefix, int64_t seconds) {
    const std::tm local = LocalTime(seconds);
    char stamp[32];
    // tm_year counts from 1900 and tm_mon from 0: 98, 2 and 5 at 14:07:09 give "19980305-140709".
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    const std::string base = std::string(prefix) + stamp;
    std::error_code error;
    // The first try has no number; when names are taken, "-2" to "-999" follow.
    for (int n = 1; n < 1000; ++n) {
        const std::string name = base + (n == 1 ? "" : "-" + std::to_string(n)) + kSaveExtension;
        const fs::path aside = file.parent_path() / PathFromUtf8(name);
        // symlink_status does not follow links, so even a link to nowhere counts as taken. So does
        // a name whose status cannot be read, since only a clear not_found lets the rename go
        // ahead.
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        if (!RenameFile(file, aside)) return std::nullopt;
        return name;
    }
    return std::nullopt;
}

SaveSummary SummariseSave(const fs::path& file, const World& world) {
    std::error_code error;
    // The error code is not looked at here, because Summarise asks for the file's size and reports
    // Unreadable if that fails.
    return Summarise(fs::directory_entry(file, error), world);
}

std::vector<SaveSummary> ListSaves(const fs::path& folder, const World& world) {
    std::vector<SaveSummary> saves;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // The name is lowered first, so a save whose extension is in capitals is listed too.
        if (!EndsWith(Lowercase(Utf8FromPath(entry.path().filename())), kSaveExtension)) continue;
        if (!entry.is_regular_file(error)) continue;
        saves.push_back(Summarise(entry, world));
    }
    // The main save comes first, then the newest. Times are whole seconds and may tie, so the file
    // name, unique in a folder, settles the order.
    std::sort(saves.begin(), saves.end(), [](const SaveSummary& a, const SaveSummary& b) {
        const bool aMain = a.fileName == kSaveFileName;
        const bool bMain = b.fileName == kSaveFileName;
        if (aMain != bMain) return aMain;
        if (a.writtenAt != b.writtenAt) return a.writtenAt > b.writtenAt;
        return a.fileName < b.fileName;
    });
    return saves;
}

// The first rule broken is the one reported, so the order of the tests matters: "a/b?" is told
// about the folder, not the bad character. The test for an empty name must stay ahead of the calls
// to back().
SaveNameCheck CheckSaveName(std::string_view typed) {
    SaveNameCheck check;
    if (typed.empty()) {
        check.problem = SaveNameProblem::Empty;
    } else if (LeavesTheFolder(typed)) {
        check.problem = SaveNameProblem::LeavesTheFolder;
    } else if (HasBadCharacter(typed)) {
        check.problem = SaveNameProblem::BadCharacter;
    } else if (typed.back() == '.' || typed.back() == ' ') {
        check.problem = SaveNameProblem::TrailingDotOrSpace;
    } else if (IsReservedWindowsName(typed)) {
        check.problem = SaveNameProblem::ReservedName;
    } else if (typed.size() > kMaxSaveNameBytes) {
        // The limit counts UTF-8 bytes, three for each kana, and is applied to the name as typed,
        // before an extension is added.
        check.problem = SaveNameProblem::TooLong;
    } else if (StartsWith(Lowercase(typed), kRefusedSavePrefix)) {
        // Tested ahead of the game's other names so that this prefix gets its own answer.
        check.problem = SaveNameProblem::RefusedSaveName;
    } else if (IsGameSaveName(typed)) {
        check.problem = SaveNameProblem::GameSaveName;
    } else if (Lowercase(typed) == kSaveExtension) {
        // A bare extension has no name in front of it, so it counts as empty.
        check.problem = SaveNameProblem::Empty;
    }
    // With a problem set, fileName stays empty.
    if (check.problem != SaveNameProblem::None) return check;
    check.fileName = std::string(typed);
    // Lowering serves the test only: the name keeps its letters as typed, and an extension typed
    // in capitals is not doubled.
    if (!EndsWith(Lowercase(check.fileName), kSaveExtension)) check.fileName += kSaveExtension;
    return check;
}

}  // namespace brn
