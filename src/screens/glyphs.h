#pragma once
// The glyphs of the game's text, by Unicode code point: Unifont's Japanese face for every
// code page 932 character, Unifont's own glyphs for the other characters the translations
// and names files use, from the committed table glyph_table.inc (tools/cp932-glyphs makes
// it from the unifont package). No font file is read and no font engine runs.

#include <array>
#include <cstdint>
#include <string_view>

namespace brn {

struct Glyph {
    int32_t width = 0;                // 8 or 16 pixels; every glyph is 16 high
    int32_t cells = 1;                // the 8-pixel cells the character takes in a line: 1 or 2
    std::array<uint16_t, 16> rows{};  // from the top, the leftmost pixel the highest bit
};

// One entry of the table: a code point, its cells and its rows in hex.
struct GlyphSource {
    char32_t character;
    int32_t cells;
    const char* rows;
};

// The glyph of a character; null for one the table lacks (drawn as kMissingGlyph).
const Glyph* GlyphOfCharacter(char32_t character);

// The glyph of a code page 932 code (a single byte below 0x100 or a pair); null for a code
// that is no character, or a character the face lacks.
const Glyph* GlyphOf(uint16_t code);

// The cells of a character the table lacks: two for the wide scripts (from U+1100, the
// Hangul and CJK blocks onwards), one before them.
inline constexpr int32_t MissingGlyphCells(char32_t character) { return character >= 0x1100 ? 2 : 1; }

// The cells a UTF-8 text takes (a byte that starts no character takes one), and its
// longest beginning within maxCells that splits no character.
int32_t TextCells(std::string_view utf8);
std::string_view CellPrefix(std::string_view utf8, int32_t maxCells);

}  // namespace brn
