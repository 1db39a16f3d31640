// The glyphs of the game's text: Unifont's Japanese face by code page 932 code, one-byte
// characters (ASCII, half-width katakana) 8 pixels wide, the pairs 16 unless the face
// draws the character narrow (Greek, Roman numerals), which then stands at the left of
// its 16-pixel cell.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screens/glyphs.h"
#include "screens/pixel_canvas.h"
#include "world/sjis.h"

namespace brn {
namespace {

struct GlyphCase {
    const char* name;
    uint16_t code;
    int32_t width;
    std::array<uint16_t, 16> rows;
};

// The rows as unifont_jp.hex gives them (a narrow glyph's byte moved to the high byte).
const GlyphCase kGlyphCases[] = {
    {"A", 0x41, 8, {0, 0, 0, 0, 0x1800, 0x2400, 0x2400, 0x4200, 0x4200, 0x7E00, 0x4200, 0x4200, 0x4200, 0x4200, 0, 0}},
    {"half-width a",
     0xB1,
     8,
     {0, 0, 0x7F00, 0x0100, 0x0900, 0x0A00, 0x0A00, 0x0800, 0x0800, 0x0800, 0x0800, 0x1000, 0x1000, 0x2000, 0x2000, 0}},
    {"hiragana a",
     0x82A0,
     16,
     {0x0000, 0x0100, 0x0100, 0x0160, 0x1F80, 0x0200, 0x0220, 0x03F8, 0x0624, 0x0A42, 0x1282, 0x2102, 0x2204, 0x1C08,
      0x0030, 0x0000}},
    {"Greek Alpha",
     0x839F,
     8,
     {0, 0, 0, 0, 0x1800, 0x2400, 0x2400, 0x4200, 0x4200, 0x7E00, 0x4200, 0x4200, 0x4200, 0x4200, 0, 0}},
    {"full-width backslash",
     0x815F,
     16,
     {0x0000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100, 0x0080, 0x0040, 0x0020, 0x0010, 0x0008, 0x0004,
      0x0002, 0x0000}},
};

TEST(GlyphsTest, HoldUnifontsRowsByCode) {
    for (const GlyphCase& expected : kGlyphCases) {
        SCOPED_TRACE(expected.name);
        const Glyph* glyph = GlyphOf(expected.code);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->width, expected.width);
        EXPECT_EQ(glyph->rows, expected.rows);
    }
}

// Every printable ASCII byte and half-width katakana is 8 pixels wide; the kanji, kana
// and full-width letters of the screens are 16 (a few symbols, ※ among them, are narrow).
TEST(GlyphsTest, OneByteCharactersAreNarrow) {
    for (uint16_t code = 0x20; code <= 0xDF; ++code) {
        if (code >= 0x7F && code < 0xA1) continue;
        const Glyph* glyph = GlyphOf(code);
        ASSERT_NE(glyph, nullptr) << std::hex << code;
        EXPECT_EQ(glyph->width, 8) << std::hex << code;
    }
    for (const char* text : {"騎", "手", "一", "覧", "Ｒ", "　", "万", "円", "ー"}) {
        const std::string code = Sjis(text);
        const Glyph* glyph =
            GlyphOf(static_cast<uint16_t>(static_cast<uint8_t>(code[0]) << 8 | static_cast<uint8_t>(code[1])));
        ASSERT_NE(glyph, nullptr) << text;
        EXPECT_EQ(glyph->width, 16) << text;
    }
}

TEST(GlyphsTest, CodesWithoutACharacterHaveNoGlyph) {
    for (uint16_t code : {0x00, 0x80, 0xA0, 0xFD, 0x82 /* a lead byte alone */, 0x8120 /* a bad trail byte */,
                          0x8540 /* no character */, 0xF040 /* user-defined, not in the face */}) {
        EXPECT_EQ(GlyphOf(code), nullptr) << std::hex << code;
    }
}

// A narrow glyph in a pair's cell: its 8 pixels at the left, the right half white.
TEST(GlyphsTest, ANarrowGlyphStandsAtTheLeftOfAWideCell) {
    PixelImage image(32, 16, 0xFF00FFu);
    const GameBitmaps none;
    PixelCanvas canvas(image, none);
    canvas.Text(0, 0, Sjis("Α"));
    const Glyph* alpha = GlyphOf(0x839F);
    ASSERT_NE(alpha, nullptr);
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 16; ++x) {
            const bool ink = x < 8 && (alpha->rows[static_cast<std::size_t>(y)] & (0x8000u >> x)) != 0;
            ASSERT_EQ(image.At(x, y), ink ? kTextInk : kTextPaper) << x << "," << y;
        }
        EXPECT_EQ(image.At(16, y), 0xFF00FFu);
    }
}

}  // namespace
}  // namespace brn
