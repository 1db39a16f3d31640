/*
 * Turns the hex glyph table into bitmaps and measures texts in 8-pixel cells. The table is decoded
 * once and searched by code point; TextCells and CellPrefix step through a text with NextCells,
 * which takes each character's cells from its glyph. GlyphOf reaches the same table from a code
 * page 932 code by way of UTF-8.
 */
#include "screens/glyphs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "world/sjis.h"

namespace brn {
namespace {

#include "screens/glyph_table.inc"

// Takes 0-9 and capital A-F only: a small 'a' would give 42 and spill into the digits before it.
int32_t HexValue(char digit) { return digit <= '9' ? digit - '0' : digit - 'A' + 10; }

Glyph Decode(const GlyphSource& source) {
    Glyph glyph;
    const std::size_t digits = std::strlen(source.rows);
    glyph.width = digits == 32 ? 8 : 16;
    glyph.cells = source.cells;
    // 32 digits make 2 per row (8 pixels), 64 make 4 (16 pixels). A narrow row "18" ends up as
    // 0x1800.
    const std::size_t perRow = digits / 16;
    for (std::size_t row = 0; row < 16; ++row) {
        uint32_t bits = 0;
        for (std::size_t k = 0; k < perRow; ++k)
            bits = bits << 4 | static_cast<uint32_t>(HexValue(source.rows[row * perRow + k]));
        // A narrow glyph's row is kept in the high byte, so that bit 15 is always the left.
        glyph.rows[row] = static_cast<uint16_t>(perRow == 2 ? bits << 8 : bits);
    }
    return glyph;
}

// The table decoded once, on the first text drawn, in code point order.
struct GlyphTable {
    // Entry i here belongs to glyphs[i]. Nothing sorts the entries, so the source table must
    // itself be ascending for the binary search to work.
    std::vector<char32_t> characters;
    std::vector<Glyph> glyphs;

    GlyphTable() {
        characters.reserve(std::size(kGlyphSources));
        glyphs.reserve(std::size(kGlyphSources));
        for (const GlyphSource& source : kGlyphSources) {
            characters.push_back(source.character);
            glyphs.push_back(Decode(source));
        }
    }
};

}  // namespace

const Glyph* GlyphOfCharacter(char32_t character) {
    static const GlyphTable table;
    const auto found = std::lower_bound(table.characters.begin(), table.characters.end(), character);
    if (found == table.characters.end() || *found != character) return nullptr;
    return &table.glyphs[static_cast<std::size_t>(found - table.characters.begin())];
}

namespace {

// The cells of the character at byte i, moving i past it.
int32_t NextCells(std::string_view utf8, std::size_t& i) {
    const std::optional<char32_t> character = NextUtf8CodePoint(utf8, i);
    if (!character) {
        // Stepping over the bad byte keeps the callers' loops moving to the end.
        ++i;
        return 1;
    }
    const Glyph* glyph = GlyphOfCharacter(*character);
    return glyph ? glyph->cells : MissingGlyphCells(*character);
}

}  // namespace

int32_t TextCells(std::string_view utf8) {
    int32_t cells = 0;
    for (std::size_t i = 0; i < utf8.size();) cells += NextCells(utf8, i);
    return cells;
}

std::string_view CellPrefix(std::string_view utf8, int32_t maxCells) {
    int32_t cells = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        cells += NextCells(utf8, i);
        // A wide character that straddles the limit is left out whole: two of them with maxCells 3
        // give only the first.
        if (cells > maxCells) return utf8.substr(0, start);
    }
    return utf8;
}

const Glyph* GlyphOf(uint16_t code) {
    std::string bytes;
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code & 0xFF);
    const std::optional<std::string> utf8 = Utf8FromCp932(bytes);
    if (!utf8 || utf8->empty()) return nullptr;
    std::size_t at = 0;
    const std::optional<char32_t> character = NextUtf8CodePoint(*utf8, at);
    // The code must decode to exactly one character, with no bytes left over.
    return character && at == utf8->size() ? GlyphOfCharacter(*character) : nullptr;
}

}  // namespace brn
