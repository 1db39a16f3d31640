#pragma once
// Fixed-width Shift-JIS (code page 932) text fields. The world keeps names as raw
// bytes ended by a NUL inside the field; whatever follows the NUL is part of the field
// and travels with it through the saved game.

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace brn {

template <std::size_t N>
using TextField = std::array<char, N>;

inline constexpr std::size_t kHorseNameBytes = 23;
inline constexpr std::size_t kRaceNameBytes = 25;
inline constexpr std::size_t kJockeyNameBytes = 7;
// The player's name keeps at most this many bytes of its jockey name field (the settings
// dialog cuts it there, and the data files may not give more).
inline constexpr std::size_t kPlayerNameBytes = 5;

using HorseName = TextField<kHorseNameBytes>;
using BloodlineName = TextField<kHorseNameBytes>;
using RaceName = TextField<kRaceNameBytes>;
using JockeyName = TextField<kJockeyNameBytes>;

// The visible text: the bytes up to the first NUL (or the whole field when it has none).
template <std::size_t N>
std::string_view Text(const TextField<N>& field) {
    const void* nul = std::memchr(field.data(), 0, N);
    std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field.data()) : N;
    return std::string_view(field.data(), length);
}

template <std::size_t N>
bool HasNul(const TextField<N>& field) {
    return std::memchr(field.data(), 0, N) != nullptr;
}

// A C-string copy: the text and its NUL are written, the bytes after the new NUL keep
// what the field held before. Text longer than the field allows is cut so that the NUL
// always fits.
template <std::size_t N>
void CopyText(TextField<N>& field, std::string_view text) {
    std::size_t length = text.size() < N ? text.size() : N - 1;
    std::memcpy(field.data(), text.data(), length);
    field[length] = '\0';
}

// Appends like strcat, within the field.
template <std::size_t N>
void AppendText(TextField<N>& field, std::string_view text) {
    std::size_t start = Text(field).size();
    if (start >= N) start = N - 1;
    std::size_t room = N - 1 - start;
    std::size_t length = text.size() < room ? text.size() : room;
    std::memcpy(field.data() + start, text.data(), length);
    field[start + length] = '\0';
}

template <std::size_t N>
bool IsEmptyText(const TextField<N>& field) {
    return field[0] == '\0';
}

}  // namespace brn
