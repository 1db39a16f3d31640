#pragma once
// A file the player brings as a save (the browser's セーブを読み込む): whether it is a save
// of this game at all. A save has the saved game's size and begins with its format word;
// anything else (a picture, a text, random bytes) is told so in words, while a save of this
// game that Load refuses (another data version, a damaged value) keeps Load's message.

#include <cstdint>
#include <span>

#include "world/files.h"

namespace brn {

inline constexpr char kNotASaveMessage[] = "このファイルはこのゲームのセーブではありません。";

inline bool IsSaveOfThisGame(std::span<const uint8_t> bytes) {
    if (bytes.size() != kSaveFileSize) return false;
    const uint32_t tag =
        uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[3]} << 24);
    return tag == static_cast<uint32_t>(kSaveFormatTag);
}

}  // namespace brn
