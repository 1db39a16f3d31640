#pragma once
// The course as the runners meet it: one character per 200 m of the last 2,400 m before
// the finish line, telling straights from bends.

#include <cstddef>
#include <cstdint>

#include "world/race_state.h"

namespace brn {

inline constexpr int32_t kSegmentLength = 20000;  // 200 m in hundredths of a metre

// The 24-character layout of a race distance; nullptr for a distance the calendar never uses.
const char* CourseLayoutFor(int32_t raceDistance);

// "2", "3", "6", "7", "9" and "A" are the bends; every other character is straight.
inline bool IsBend(char code) {
    constexpr uint32_t kBends = 1u << ('2' - '0') | 1u << ('3' - '0') | 1u << ('6' - '0') | 1u << ('7' - '0') |
                                1u << ('9' - '0') | 1u << ('A' - '0');
    const auto index = static_cast<uint32_t>(static_cast<unsigned char>(code)) - '0';
    return index < 32 && (kBends >> index & 1u) != 0;
}

// The layout character under a position. Past the finish line the lookup lands on the
// layout's closing NUL, which is straight.
inline char SegmentAt(const RaceState& race, int32_t position) {
    const auto run = static_cast<uint32_t>(position);  // a position before 0 counts as straight too
    if (run >= static_cast<uint32_t>(kFinishLine)) return '\0';
    return race.courseLayout[run / kSegmentLength];
}

}  // namespace brn
