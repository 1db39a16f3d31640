/*
 * Reads and writes whole files through two parallel implementations, one on the Windows API and
 * one on POSIX calls. A write goes to a temporary file next to the target, is flushed and closed,
 * and only then is renamed over the target; a failed step before that deletes the temporary file.
 * Small owner classes close the handle on early returns, while their Close reports the result that
 * a destructor would lose. Both WriteAll loops ask AllowedBytes before each write, which is how
 * the test limit, a variable shared by the whole program, reaches them.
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
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace brn {
namespace {

// The test seam's limit on the bytes one write may put into its temporary file.
std::optional<std::size_t> writeLimit;

// How many of the next `size` bytes may be written after `written` bytes.
std::size_t AllowedBytes(std::size_t written, std::size_t size) {
    // With a limit of 10 and 8 bytes written, a request for 5 gets 2 and the next gets 0, which
    // WriteAll takes as failure. Testing written against the limit first keeps the unsigned
    // subtraction from wrapping.
    if (!writeLimit) return size;
    return written >= *writeLimit ? 0 : std::min(size, *writeLimit - written);
}

}  // namespace

// Limits do not nest: a second one replaces the first, and whichever is destroyed first removes
// the limit altogether.
ScopedWriteLimit::ScopedWriteLimit(std::size_t limit) { writeLimit = limit; }
ScopedWriteLimit::~ScopedWriteLimit() { writeLimit.reset(); }

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    // A path built from char8_t text is read as UTF-8 on every system, so the bytes are only
    // copied into that type here.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

#ifdef _WIN32

namespace {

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
    bool Close() {
        // Marks the handle as gone before closing it, so that the destructor cannot close it a
        // second time.
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

  private:
    HANDLE handle_;
};

// Windows reads and writes at most 4 GiB less one at a time.
constexpr std::size_t kChunk = 1 << 30;

bool WriteAll(HANDLE file, const uint8_t* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        // The cap of 1 GiB lets the count fit a DWORD; 2.5 GiB would go out as 1, 1 and 0.5.
        std::size_t allowed = AllowedBytes(written, std::min(size - written, kChunk));
        DWORD done = 0;
        if (allowed == 0 || !::WriteFile(file, data + written, static_cast<DWORD>(allowed), &done, nullptr))
            return false;
        written += done;
    }
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return std::nullopt;
    // The one spare byte tells a file of exactly maxBytes from a longer one without reading the
    // rest.
    std::vector<uint8_t> bytes(maxBytes + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD got = 0;
        DWORD wanted = static_cast<DWORD>(std::min(bytes.size() - filled, kChunk));
        if (!::ReadFile(file.get(), bytes.data() + filled, wanted, &got, nullptr)) return std::nullopt;
        // A successful read of zero bytes is the end of the file; an empty file thus gives an
        // empty vector, not an empty optional.
        if (got == 0) break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

// The temporary file is flushed to the disk, then replaces the old save in one step; the
// replacement itself is written through before the call returns.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    // The process id keeps two processes that save to the same target from sharing a temporary
    // file.
    temporary += L".tmp." + std::to_wstring(::GetCurrentProcessId());
    FileHandle file(
        ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return false;
    bool ok = WriteAll(file.get(), bytes.data(), bytes.size()) && ::FlushFileBuffers(file.get());
    // Close stands first so that it runs even after a failed write. The file was opened without
    // sharing, so it must be closed before it can be moved or deleted.
    ok = file.Close() && ok;
    if (ok)
        ok = ::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) ::DeleteFileW(temporary.c_str());
    return ok;
}

#else

namespace {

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
        // As on Windows, the member is reset first so that the descriptor is closed only once.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        std::size_t allowed = AllowedBytes(written, size - written);
        if (allowed == 0) return false;
        ssize_t done = ::write(fd, data + written, allowed);
        if (done < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // Advances by what was really written, since write may take fewer bytes than asked.
        written += static_cast<std::size_t>(done);
    }
    return true;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which open would refuse, so the current folder
    // stands in for it.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp." + std::to_string(::getpid());
    // O_TRUNC empties a leftover temporary file of the same name, so no old bytes can trail the
    // new ones.
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) return false;
    // The data must be on the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete contents.
    bool ok = WriteAll(file.get(), bytes.data(), bytes.size()) && ::fsync(file.get()) == 0;
    ok = file.Close() && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new file is already in place, so a failure to sync the folder does not change the
    // result.
    SyncFolder(path.parent_path());
    return true;
}

#endif

}  // namespace brn
