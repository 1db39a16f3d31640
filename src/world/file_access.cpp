/*
 * Reads files up to a size limit, replaces, renames and removes them, and clears away temporary
 * files left by processes that have ended. A Windows half and a POSIX half offer the same
 * functions, and the code around them is shared. A write goes to a temporary file named after the
 * target and the process, is flushed and closed, and only then takes the target's name, so that a
 * failure before that step leaves the old file in place. After a successful change the folder hook
 * is told. The hook, the write limit and the injected fault are state of the whole process.
 */
#include "world/file_access.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace brn {
namespace {

namespace fs = std::filesystem;

// The test seam's limit on the bytes one write may put into its temporary file.
std::optional<std::size_t> writeLimit;

// The test seam's failing step and its error.
std::optional<std::pair<FileStep, int>> injectedFault;

// Built on first use, so the hook can be set even while other files' static objects are still
// being initialised.
FolderChangedHook& Hook() {
    static FolderChangedHook hook;
    return hook;
}

// Call this only after the change is made. The hook gets the folder, not the file, and an empty
// path when the file was named without a folder.
void FolderChanged(const fs::path& file) {
    if (Hook()) Hook()(file.parent_path());
}

// How many of the next `size` bytes may be written after `written` bytes.
std::size_t AllowedBytes(std::size_t written, std::size_t size) {
    // With a limit of 100, 80 bytes written and 50 wanted, 20 are allowed; at 100 written it is 0,
    // which WriteAll reports as a full disk. The comparison comes first because the unsigned
    // subtraction would wrap.
    if (!writeLimit) return size;
    return written >= *writeLimit ? 0 : std::min(size, *writeLimit - written);
}

// The Windows writer spells this mark as a wide literal of its own. The two must stay alike, or
// the cleanup no longer recognises its files.
constexpr char kTemporaryMark[] = ".tmp.";

// The names the game writes atomically in the folders it cleans at start: saves and the
// pictures written beside them.
bool IsAtomicTarget(std::string_view name) {
    std::string lower(name);
    // The cast matters for UTF-8 names: where char is signed their bytes can be negative, and
    // tolower is undefined for those.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view extension : {".sv", ".gif", ".png"})
        if (lower.size() > extension.size() && lower.ends_with(extension)) return true;
    return false;
}

// The writer's process of a temporary file's name ("brnv4.sv.tmp.1234"), or nothing.
std::optional<unsigned long> TemporaryFileOwner(std::string_view name) {
    // The last mark counts, so a target that itself contains the mark still works:
    // "a.tmp.1.sv.tmp.22" gives the target "a.tmp.1.sv" and the process 22.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || !IsAtomicTarget(name.substr(0, mark))) return std::nullopt;
    // sizeof counts the closing zero of the mark, hence the 1 less: five characters are skipped.
    const std::string_view digits = name.substr(mark + sizeof kTemporaryMark - 1);
    // Ten digits hold the largest 32-bit number, 4294967295; a longer tail is not taken for a
    // process.
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    unsigned long pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + static_cast<unsigned long>(c - '0');
    }
    return pid;
}

// A save takes well under a second: a temporary file this old is left over whoever owns it.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

}  // namespace

// The end of the scope clears the limit instead of restoring an earlier one, so a nested limit
// also ends the outer one.
ScopedWriteLimit::ScopedWriteLimit(std::size_t limit) { writeLimit = limit; }
ScopedWriteLimit::~ScopedWriteLimit() { writeLimit.reset(); }

// A fault is not used up when it strikes: that step keeps failing until the scope ends. EINTR must
// therefore not be injected for Read or Write, whose loops would retry for ever.
ScopedFileFault::ScopedFileFault(FileStep step, int error) { injectedFault = {step, error}; }
ScopedFileFault::~ScopedFileFault() { injectedFault.reset(); }

void SetFolderChangedHook(FolderChangedHook hook) { Hook() = std::move(hook); }

// Goes through u8string because Windows would read a path made from plain chars in its own code
// page.
std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// Drops the reason of a failure. As with ReadFile, a result longer than maxBytes means that the
// file is too long, so callers must compare the size.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead read = ReadFile(path, maxBytes);
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
}

bool IsTemporaryFileName(std::string_view fileName) { return TemporaryFileOwner(fileName).has_value(); }

#ifdef _WIN32

namespace {

// Owns one handle and closes it on every way out of a function. It cannot be copied, since two
// owners would close the same handle twice.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) ::CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Gives up the handle before closing it, so that the destructor does not close it again. The
    // result counts for a written file, because closing can report an error too.
    bool Close() {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

  private:
    HANDLE handle_;
};

// Windows reads and writes at most 4 GiB less one at a time.
constexpr std::size_t kChunk = 1 << 30;

std::string Reason(DWORD error) { return "Windows error " + std::to_string(error); }

WriteFailure WriteFailureOf(DWORD error) {
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return WriteFailure::DiskFull;
        case ERROR_WRITE_PROTECT:
            return WriteFailure::ReadOnly;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return WriteFailure::NoPermission;
        case ERROR_DIRECTORY:
            return WriteFailure::NotAFile;
        default:
            return WriteFailure::IoError;
    }
}

FileWrite Failed(WriteFailure failure, std::string reason) { return FileWrite{failure, std::move(reason)}; }
FileWrite Failed(DWORD error) { return Failed(WriteFailureOf(error), Reason(error)); }

// 0 when all was written, else the system's error.
DWORD WriteAll(HANDLE file, const uint8_t* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        // The cap by kChunk also keeps the cast to DWORD below from losing bits.
        std::size_t allowed = AllowedBytes(written, std::min(size - written, kChunk));
        if (allowed == 0) return ERROR_DISK_FULL;
        DWORD done = 0;
        if (!::WriteFile(file, data + written, static_cast<DWORD>(allowed), &done, nullptr)) return ::GetLastError();
        written += done;
    }
    return 0;
}

// A name the save must not replace: a folder, a device or a link.
std::optional<FileWrite> UnreplaceableTarget(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    // Links are tested before folders, because a link to a folder carries both attributes.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return Failed(WriteFailure::NotAFile, "a symbolic link");
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Failed(WriteFailure::NotAFile, "a folder");
    if (attributes & FILE_ATTRIBUTE_DEVICE) return Failed(WriteFailure::NotAFile, "a device");
    return std::nullopt;
}

bool ProcessRuns(unsigned long pid) {
    if (pid == ::GetCurrentProcessId()) return false;  // at start nothing of ours is being written
    HANDLE opened = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!opened) return false;
    FileHandle process(opened);
    DWORD code = 0;
    // Opening the process is not proof enough: an ended process can still be opened while someone
    // holds a handle to it, so the exit code decides.
    return ::GetExitCodeProcess(process.get(), &code) && code == STILL_ACTIVE;
}

}  // namespace

FileRead ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead read;
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        // Taken at once, since the attribute query on the next line may overwrite it. Windows
        // refuses to open a folder this way with "access denied", so only the attributes tell a
        // folder from missing rights.
        const DWORD error = ::GetLastError();
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        read.reason = Reason(error);
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            read.failure = ReadFailure::Missing;
        else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            read.failure = ReadFailure::NotARegularFile;
            read.reason = "a folder";
        } else if (error == ERROR_ACCESS_DENIED)
            read.failure = ReadFailure::NoPermission;
        else
            read.failure = ReadFailure::IoError;
        return read;
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        read.failure = ReadFailure::NotARegularFile;
        read.reason = "not a regular file";
        return read;
    }
    // One byte of room beyond the limit tells a full file from one too long: with a limit of 100,
    // a file of 100 bytes gives 100 and any longer one gives 101.
    read.bytes.resize(maxBytes + 1);
    std::size_t filled = 0;
    while (filled < read.bytes.size()) {
        DWORD got = 0;
        DWORD wanted = static_cast<DWORD>(std::min(read.bytes.size() - filled, kChunk));
        if (!::ReadFile(file.get(), read.bytes.data() + filled, wanted, &got, nullptr)) {
            read.failure = ReadFailure::IoError;
            read.reason = Reason(::GetLastError());
            read.bytes.clear();
            return read;
        }
        // A successful read of no bytes is the end of the file.
        if (got == 0) break;
        filled += got;
    }
    read.bytes.resize(filled);
    return read;
}

// The temporary file is flushed to the disk, then replaces the old save in one step; the
// replacement itself is written through before the call returns.
FileWrite WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (auto refused = UnreplaceableTarget(path)) return *refused;
    std::filesystem::path temporary = path;
    // The process number keeps two running games from writing the same temporary file and lets the
    // cleanup find the owner.
    temporary += L".tmp." + std::to_wstring(::GetCurrentProcessId());
    FileHandle file(
        ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return Failed(::GetLastError());
    DWORD error = WriteAll(file.get(), bytes.data(), bytes.size());
    // Flushed before the move, or a power cut could leave the target's name on bytes that never
    // reached the disk.
    if (!error && !::FlushFileBuffers(file.get())) error = ::GetLastError();
    // Closed before the move because the file was opened without sharing, and Windows would refuse
    // to rename it while open. An earlier error is kept over one from closing.
    if (!file.Close() && !error) error = ::GetLastError();
    if (!error && !::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = ::GetLastError();
    if (error) {
        ::DeleteFileW(temporary.c_str());
        return Failed(error);
    }
    FolderChanged(path);
    return {};
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* reason) {
    // Without the flag for replacing, an existing target makes this fail; without the flag for
    // copying, so does a target on another volume.
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        if (reason) *reason = Reason(::GetLastError());
        return false;
    }
    FolderChanged(to);
    return true;
}

bool RemoveFile(const std::filesystem::path& path, std::string* reason) {
    if (!::DeleteFileW(path.c_str())) {
        const DWORD error = ::GetLastError();
        // A file already gone counts as removed, but the hook is not called as nothing changed.
        if (error == ERROR_FILE_NOT_FOUND) return true;
        if (reason) *reason = Reason(error);
        return false;
    }
    FolderChanged(path);
    return true;
}

#else

namespace {

// The POSIX counterpart of FileHandle; a negative number, as a failed open returns, is held but
// never closed.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string Reason(int error) { return std::generic_category().message(error); }

// The system call's result, or -1 with errno set (and the call not made) when the test
// seam makes this step fail.
template <typename Call>
auto Step(FileStep step, Call call) -> decltype(call()) {
    if (injectedFault && injectedFault->first == step) {
        errno = injectedFault->second;
        return -1;
    }
    return call();
}

WriteFailure WriteFailureOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return WriteFailure::DiskFull;
        case EROFS:
            return WriteFailure::ReadOnly;
        case EACCES:
        case EPERM:
            return WriteFailure::NoPermission;
        // rename gives EISDIR when the target has become a folder after UnreplaceableTarget looked
        // at it.
        case EISDIR:
        case ENOTEMPTY:
        case EEXIST:
            return WriteFailure::NotAFile;
        default:
            return WriteFailure::IoError;
    }
}

FileWrite Failed(WriteFailure failure, std::string reason) { return FileWrite{failure, std::move(reason)}; }
FileWrite Failed(int error) { return Failed(WriteFailureOf(error), Reason(error)); }

// 0 when all was written, else the system's error.
int WriteAll(int fd, const uint8_t* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        std::size_t allowed = AllowedBytes(written, size - written);
        if (allowed == 0) return ENOSPC;
        ssize_t done = Step(FileStep::Write, [&] { return ::write(fd, data + written, allowed); });
        if (done < 0) {
            // Interrupted by a signal before any byte was written, so the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(done);
    }
    return 0;
}

// Makes a rename or a removal itself durable: 0, or the system's error. A file system that
// cannot flush a folder (it says EINVAL) keeps its names another way. The browser edition's
// folder lives in memory and is made lasting by the hook.
int SyncFolder(const fs::path& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    return 0;
#else
    // A bare file name has an empty parent path; the current folder is flushed then.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return errno;
    if (Step(FileStep::SyncFolder, [&] { return ::fsync(dir.get()); }) != 0 && errno != EINVAL && errno != ENOTSUP)
        return errno;
    return 0;
#endif
}

// A name the save must not replace: a folder, a device, a FIFO or a link.
std::optional<FileWrite> UnreplaceableTarget(const fs::path& path) {
    // lstat looks at the link itself, where stat would follow it and show a regular file. If the
    // lookup fails the write goes ahead, and any real trouble shows up there.
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    if (S_ISLNK(status.st_mode)) return Failed(WriteFailure::NotAFile, "a symbolic link");
    if (S_ISDIR(status.st_mode)) return Failed(WriteFailure::NotAFile, "a folder");
    if (!S_ISREG(status.st_mode)) return Failed(WriteFailure::NotAFile, "not a regular file");
    return std::nullopt;
}

// ENOTDIR means that a part of the path is a file, so nothing can exist below it: the file is
// missing.
ReadFailure ReadFailureOfOpen(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return ReadFailure::Missing;
        case EACCES:
        case EPERM:
            return ReadFailure::NoPermission;
        case ENXIO:
        case ENODEV:
        case EISDIR:
            return ReadFailure::NotARegularFile;
        default:
            return ReadFailure::IoError;
    }
}

bool ProcessRuns(unsigned long pid) {
    if (pid == static_cast<unsigned long>(::getpid())) return false;  // at start nothing of ours is being written
    // kill takes 0 for the caller's own process group, and a number above 2147483647 would turn
    // negative in the cast and no longer name a single process.
    if (pid == 0 || pid > 0x7FFFFFFFul) return false;
    // Signal 0 sends nothing and only asks whether the process exists. EPERM means that it does
    // but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

FileRead ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead read;
    // Without waiting: opening a FIFO for reading would wait for a writer for ever.
    FileDescriptor file(
        Step(FileStep::Open, [&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    if (file.get() < 0) {
        read.failure = ReadFailureOfOpen(errno);
        read.reason = Reason(errno);
        return read;
    }
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the name changes hands meanwhile. A folder opens without error here and is caught by the
    // test below.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        read.failure = ReadFailure::IoError;
        read.reason = Reason(errno);
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.failure = ReadFailure::NotARegularFile;
        read.reason = S_ISDIR(status.st_mode) ? "a folder" : "not a regular file";
        return read;
    }
    read.bytes.resize(maxBytes + 1);
    std::size_t filled = 0;
    // A read may return less than asked for, so this goes on until the end of the file or until
    // the spare byte is filled.
    while (filled < read.bytes.size()) {
        ssize_t got = Step(FileStep::Read,
                           [&] { return ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled); });
        if (got < 0) {
            if (errno == EINTR) continue;
            read.failure = ReadFailure::IoError;
            read.reason = Reason(errno);
            read.bytes.clear();
            return read;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    read.bytes.resize(filled);
    return read;
}

FileWrite WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    if (auto refused = UnreplaceableTarget(path)) return *refused;
    std::filesystem::path temporary = path;
    temporary += kTemporaryMark + std::to_string(::getpid());
    // A file of that name can only be left over from an earlier process of the same number.
    ::unlink(temporary.c_str());
    // O_EXCL makes the open fail if the name exists again after the unlink, so the bytes go only
    // into a file created here.
    FileDescriptor file(Step(FileStep::Open, [&] {
        return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }));
    if (file.get() < 0) return Failed(errno);
    int error = WriteAll(file.get(), bytes.data(), bytes.size());
    // The contents must be on the disk before the rename, or a crash could leave the new name on
    // an incomplete file.
    if (!error && Step(FileStep::SyncFile, [&] { return ::fsync(file.get()); }) != 0) error = errno;
    if (!file.Close() && !error) error = errno;
    if (!error && Step(FileStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()); }) != 0) error = errno;
    if (error) {
        ::unlink(temporary.c_str());
        return Failed(error);
    }
    FolderChanged(path);
    // At this point the new bytes already stand under the target's name. FolderSyncFailed
    // therefore means that the replacement may not survive a crash, not that the old file is still
    // there.
    if (int syncError = SyncFolder(path.parent_path()))
        return Failed(WriteFailure::FolderSyncFailed, "folder not flushed: " + Reason(syncError));
    return {};
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* reason) {
    struct stat status {};
    // rename would silently replace an existing file, so the new name is looked up first. A
    // dangling link counts as taken, and so does a lookup that fails for a reason other than
    // ENOENT.
    if (::lstat(to.c_str(), &status) == 0 || errno != ENOENT) {
        if (reason) *reason = "the new name is taken";
        return false;
    }
    if (Step(FileStep::Rename, [&] { return ::rename(from.c_str(), to.c_str()); }) != 0) {
        if (reason) *reason = Reason(errno);
        return false;
    }
    FolderChanged(to);
    // The result is left aside: the rename has happened, whether or not the folder could be
    // flushed.
    SyncFolder(to.parent_path());
    return true;
}

bool RemoveFile(const std::filesystem::path& path, std::string* reason) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return true;
        if (reason) *reason = Reason(errno);
        return false;
    }
    FolderChanged(path);
    SyncFolder(path.parent_path());
    return true;
}

#endif

// Call this at start, before this process writes anything: ProcessRuns answers false for our own
// number, so a temporary file still being written here would be removed.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    // With an error code passed in, a folder that cannot be opened gives an empty loop and a count
    // of 0.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const auto owner = TemporaryFileOwner(Utf8FromPath(entry.path().filename()));
        // is_regular_file follows links, so links need their own test.
        if (!owner || !entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        const auto written = entry.last_write_time(error);
        // Age overrules the owner, because a process number can be used again: a file 11 minutes
        // old goes even if its number is running, one of 2 minutes stays. When the time cannot be
        // read, the owner alone decides.
        const bool abandoned = !error && now - written > kAbandonedAfter;
        if ((abandoned || !ProcessRuns(*owner)) && RemoveFile(entry.path())) ++removed;
    }
    return removed;
}

}  // namespace brn
