#pragma once
// Whole-file reads and crash-safe whole-file writes, the same on POSIX systems and on
// Windows (wide file names there), always in binary.
//
// A read never blocks: the file is opened without waiting (a FIFO or a device answers at
// once) and anything but a regular file is refused. Only a file that does not exist is
// "missing"; every other failure says why.
//
// A write goes to a temporary file beside the target, is flushed to the disk and renamed
// over the target only when complete, so the earlier file stays whole whatever happens.
// A save never follows a symbolic link: a link at the target's name is refused (NotAFile,
// "a symbolic link"), so the link and the file it points to both stay as they were.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brn {

// ---- Reading ----------------------------------------------------------------------

enum class ReadFailure {
    None,
    Missing,          // no file of that name
    NoPermission,     // the file exists but may not be read
    NotARegularFile,  // a folder, a FIFO, a device, a socket
    IoError,          // the system failed to read it
};

struct FileRead {
    ReadFailure failure = ReadFailure::None;
    std::string reason;          // the system's words, for tools and stderr ("" when read)
    std::vector<uint8_t> bytes;  // what was read, when failure is None

    bool ok() const { return failure == ReadFailure::None; }
};

// The file's bytes, at most maxBytes of them (a longer file yields maxBytes + 1 bytes so
// that the caller sees it is too long), or why they could not be read.
FileRead ReadFile(const std::filesystem::path& path, std::size_t maxBytes);

// The same, for callers that need no reason: empty when the file could not be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// ---- Writing ----------------------------------------------------------------------

enum class WriteFailure {
    None,
    DiskFull,          // no room left (or over a quota or a size limit)
    ReadOnly,          // a read-only file system
    NotAFile,          // the name is a folder, a device, a FIFO or a symbolic link
    NoPermission,      // the folder or the file may not be written
    FolderSyncFailed,  // the new file is in place, but the folder could not be flushed to the disk
    IoError,           // anything else: a missing folder, an I/O error
};

struct FileWrite {
    WriteFailure failure = WriteFailure::None;
    std::string reason;  // the system's words, for tools and stderr ("" when written)

    bool ok() const { return failure == WriteFailure::None; }
    explicit operator bool() const { return ok(); }
};

// Writes the bytes to a temporary file beside the target (`NAME.tmp.PID`), flushes it to
// the disk and renames it over the target only when complete, then flushes the folder.
// On any failure but FolderSyncFailed the target is as it was and no temporary file is left.
FileWrite WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// ---- Renaming and removing --------------------------------------------------------

// Renames a file within its folder without replacing anything: false when `to` exists or
// the rename failed. A symbolic link is renamed as a link.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* reason = nullptr);
// Removes a file (never a folder): true when it is gone.
bool RemoveFile(const std::filesystem::path& path, std::string* reason = nullptr);

// The temporary files that killed writes left in the folder ("brnv4.sv.tmp.1234"), removed
// unless their process still runs: how many were removed. Called once at start.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder);
// Whether a file name is one of those temporary files.
bool IsTemporaryFileName(std::string_view fileName);

// Called after every write, rename and removal this layer makes, with the folder it
// changed. The browser edition copies the folder to its lasting storage there; on the
// desktop the layer flushes the folder itself and needs no hook. Empty: nothing is called.
using FolderChangedHook = std::function<void(const std::filesystem::path& folder)>;
void SetFolderChangedHook(FolderChangedHook hook);

// ---- Names ------------------------------------------------------------------------

// File names as UTF-8 text (command lines, messages) on every system. A plain std::string
// would go through the system's narrow code page on Windows.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// ---- Test seams -------------------------------------------------------------------

// While one lives, WriteFileAtomically writes at most `limit` bytes into its temporary
// file and then fails (DiskFull), as on a disk that fills up.
class ScopedWriteLimit {
  public:
    explicit ScopedWriteLimit(std::size_t limit);
    ~ScopedWriteLimit();
    ScopedWriteLimit(const ScopedWriteLimit&) = delete;
    ScopedWriteLimit& operator=(const ScopedWriteLimit&) = delete;
};

// The steps of a read or a write where the system can fail.
enum class FileStep { Open, Read, Write, SyncFile, Rename, SyncFolder };

// While one lives, the step fails with the system error `error` (an errno value; POSIX
// systems only), as the system would.
class ScopedFileFault {
  public:
    ScopedFileFault(FileStep step, int error);
    ~ScopedFileFault();
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

}  // namespace brn
