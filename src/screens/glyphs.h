#pragma once
// The glyphs of the game's text: Unifont's Japanese face for every code page 932
// character it has, from the committed table glyph_table.inc (tools/cp932-glyphs makes
// it from the unifont package). No font file is read and no font engine runs.

#include <array>
#include <cstdint>

namespace brn {

struct Glyph {
    int32_t width = 0;                // 8 or 16 pixels; every glyph is 16 high
    std::array<uint16_t, 16> rows{};  // from the top, the leftmost pixel the highest bit
};

// One entry of the table: a code (a pair as lead * 256 + trail) and its rows in hex.
struct GlyphSource {
    uint16_t code;
    const char* rows;
};

// The glyph of a single byte (below 0x100) or of a pair; null for a code that is no
// character, or a character the face lacks.
const Glyph* GlyphOf(uint16_t code);

}  // namespace brn
