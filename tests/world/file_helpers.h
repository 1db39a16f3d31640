/*
 * Gives file tests a private folder that lives as long as its TempFolder object, whole-file reads
 * and writes, and 32-bit words at byte offsets of an image.
 */
#pragma once
// Temporary game folders and little-endian word access for the file tests.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "world/files.h"

namespace brn::testing {

class TempFolder {
  public:
    TempFolder() {
        // Process id and counter keep names apart between and within processes; remove_all clears
        // what an earlier process with the same id may have left.
        path_ = std::filesystem::temp_directory_path() /
                ("brn-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives empty Bytes.
inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline int32_t ReadWord(const Bytes& bytes, std::size_t offset) {
    uint32_t v = 0;
    // The bytes up to offset + 3 must lie inside the image. The unsigned cast keeps a high byte
    // from being shifted into a sign bit.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

inline void PutWord(Bytes& bytes, std::size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

}  // namespace brn::testing
