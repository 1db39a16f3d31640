#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace brn {

// The file's bytes, at most maxBytes of them (a longer file yields maxBytes + 1 bytes so
// that the caller sees it is too long); empty optional when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes the bytes to a temporary file beside the target, flushes it to the disk and
// renames it over the target only when complete. On failure the target is as it was.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace brn
