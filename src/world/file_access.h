#pragma once
// Whole-file reads and crash-safe whole-file writes, the same on POSIX systems and on
// Windows (wide file names there), always in binary.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brn {

// The file's bytes, at most maxBytes of them (a longer file yields maxBytes + 1 bytes so
// that the caller sees it is too long); empty optional when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes the bytes to a temporary file beside the target, flushes it to the disk and
// renames it over the target only when complete. On failure the target is as it was.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// File names as UTF-8 text (command lines, messages) on every system. A plain std::string
// would go through the system's narrow code page on Windows.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// A seam for tests: while one lives, WriteFileAtomically writes at most `limit` bytes into
// its temporary file and then fails, as on a disk that fills up.
class ScopedWriteLimit {
  public:
    explicit ScopedWriteLimit(std::size_t limit);
    ~ScopedWriteLimit();
    ScopedWriteLimit(const ScopedWriteLimit&) = delete;
    ScopedWriteLimit& operator=(const ScopedWriteLimit&) = delete;
};

}  // namespace brn
