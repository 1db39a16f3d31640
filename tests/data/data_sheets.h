#pragma once
// The game's own sheets under data/ and the data files the build compiled from them.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "data_files.h"

namespace brn::testing {

inline const std::filesystem::path kDataDir = BRN_SOURCE_DIR "/data";
inline const std::filesystem::path kGameDir = BRN_BINARY_DIR "/game";

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string SheetOf(const data::DataFileKind& kind) { return ReadText(kDataDir / kind.csvName); }

inline std::span<const uint8_t> AsBytes(const std::string& text) {
    return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace brn::testing
