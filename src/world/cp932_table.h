#pragma once
// The shape of the code page 932 table (cp932_table.inc, written by tools/cp932-table):
// a character for each single byte, a character for each lead byte and trail byte pair,
// and the code of each character that has one.

#include <cstdint>

#include "world/sjis.h"

namespace brn::cp932 {

// A table entry for a code that is refused (U+FFFF is no character).
inline constexpr uint16_t kNoCharacter = 0xFFFF;

// Trail bytes of a pair run from 0x40 to 0xFC; any other byte after a lead byte is refused.
inline constexpr int kTrailFirst = 0x40;
inline constexpr int kTrailLast = 0xFC;
inline constexpr int kTrailCount = kTrailLast - kTrailFirst + 1;

// Lead bytes 0x81-0x9F then 0xE0-0xFC, numbered from 0.
inline int LeadIndex(uint8_t lead) { return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1); }

struct Encoding {
    uint16_t unicode;
    uint16_t code;  // a single byte, or lead * 256 + trail
};

}  // namespace brn::cp932
