#include "screens/glyphs.h"

#include <cstring>
#include <vector>

#include "world/cp932_table.h"

namespace brn {
namespace {

#include "screens/glyph_table.inc"

constexpr int32_t kPairSlots = (0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1) * cp932::kTrailCount;

// Where a code's glyph is kept: the single bytes first, then the pairs by lead index and
// trail byte; -1 for a code outside code page 932's ranges.
int32_t SlotOf(uint16_t code) {
    if (code < 0x100) return IsSjisLeadByte(static_cast<unsigned char>(code)) ? -1 : code;
    const auto lead = static_cast<uint8_t>(code >> 8);
    const int32_t trail = code & 0xFF;
    if (!IsSjisLeadByte(lead) || trail < cp932::kTrailFirst || trail > cp932::kTrailLast) return -1;
    return 0x100 + cp932::LeadIndex(lead) * cp932::kTrailCount + trail - cp932::kTrailFirst;
}

int32_t HexValue(char digit) { return digit <= '9' ? digit - '0' : digit - 'A' + 10; }

Glyph Decode(const char* hex) {
    Glyph glyph;
    const std::size_t digits = std::strlen(hex);
    glyph.width = digits == 32 ? 8 : 16;
    const std::size_t perRow = digits / 16;
    for (std::size_t row = 0; row < 16; ++row) {
        uint32_t bits = 0;
        for (std::size_t k = 0; k < perRow; ++k)
            bits = bits << 4 | static_cast<uint32_t>(HexValue(hex[row * perRow + k]));
        // A narrow glyph's row is kept in the high byte, so that bit 15 is always the left.
        glyph.rows[row] = static_cast<uint16_t>(perRow == 2 ? bits << 8 : bits);
    }
    return glyph;
}

// The table decoded once, on the first text drawn.
struct GlyphTable {
    std::vector<Glyph> glyphs;
    std::vector<int16_t> bySlot;

    GlyphTable() : bySlot(0x100 + kPairSlots, -1) {
        glyphs.reserve(std::size(kGlyphSources));
        for (const GlyphSource& source : kGlyphSources) {
            const int32_t slot = SlotOf(source.code);
            if (slot < 0) continue;
            bySlot[static_cast<std::size_t>(slot)] = static_cast<int16_t>(glyphs.size());
            glyphs.push_back(Decode(source.rows));
        }
    }
};

}  // namespace

const Glyph* GlyphOf(uint16_t code) {
    static const GlyphTable table;
    const int32_t slot = SlotOf(code);
    if (slot < 0) return nullptr;
    const int16_t index = table.bySlot[static_cast<std::size_t>(slot)];
    return index < 0 ? nullptr : &table.glyphs[static_cast<std::size_t>(index)];
}

}  // namespace brn
