// The glyphs of the game's text: Unifont's Japanese face by code page 932 code, one-byte
// characters (ASCII, half-width katakana) 8 pixels wide, the pairs 16 unless the face
// draws the character narrow (Greek, Roman numerals), which then stands at the left of
// its 16-pixel cell.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "screens/glyphs.h"
#include "screens/pixel_canvas.h"
#include "world/languages.h"
#include "world/sjis.h"
#include "world/translation.h"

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
        const std::string code = Cp932FromOwnText(text);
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
    canvas.Text(0, 0, "Α");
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

// Every character of every translation and of every names file has its glyph: the list of
// those without one is empty (`cmake --build <dir> --target glyph_table` adds them).
TEST(GlyphsTest, EveryCharacterOfEveryTranslationHasAGlyph) {
    std::vector<std::string> missing;
    const auto check = [&](std::string_view where, std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t start = at;
            const std::optional<char32_t> character = NextUtf8CodePoint(text, at);
            if (!character) {
                missing.push_back(std::string(where) + ": a byte that starts no character");
                ++at;
                continue;
            }
            if (*character == '\n' || GlyphOfCharacter(*character)) continue;
            missing.push_back(std::string(where) + ": " + std::string(text.substr(start, at - start)));
        }
    };
    for (const LanguageRow& row : kLanguageTable) {
        for (const auto& [key, text] : TableOf(row.language))
            check(std::string(row.code) + " " + std::string(key), text);
    }
    std::error_code absent;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BRN_SOURCE_DIR) / "data/names", absent)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        check(entry.path().filename().string(), text.str());
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// A character the table lacks is drawn as a box in its cell, two cells wide for the wide
// scripts, and the text goes on after it; a byte that starts no character is a box too.
TEST(GlyphsTest, ACharacterWithoutAGlyphIsDrawnAsABox) {
    ASSERT_EQ(GlyphOfCharacter(U'\u0E01'), nullptr);  // Thai, which no text of the game uses
    ASSERT_EQ(GlyphOfCharacter(U'\uD55C'), nullptr);  // Hangul
    PixelImage image(64, 16, 0xFF00FFu);
    const GameBitmaps none;
    PixelCanvas canvas(image, none);
    canvas.Text(0, 0,
                "\u0E01\uD55C\xFF"
                "A");
    EXPECT_EQ(TextCells("\u0E01\uD55C\xFF"
                        "A"),
              5);
    // The boxes' corners: the Thai letter's cell of 8, the Hangul syllable's of 16, the
    // stray byte's of 8, and the A after them in its own place.
    for (const auto& [left, width] : {std::pair{0, 8}, {8, 16}, {24, 8}}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(image.At(left + 1, 2), kTextInk);
        EXPECT_EQ(image.At(left + width - 2, 2), kTextInk);
        EXPECT_EQ(image.At(left + 1, 13), kTextInk);
        EXPECT_EQ(image.At(left + width - 2, 13), kTextInk);
        EXPECT_EQ(image.At(left + width / 2, 8), kTextPaper);  // hollow
        EXPECT_EQ(image.At(left, 8), kTextPaper);
    }
    const Glyph* a = GlyphOfCharacter(U'A');
    ASSERT_NE(a, nullptr);
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const bool ink = (a->rows[static_cast<std::size_t>(y)] & (0x8000u >> x)) != 0;
            ASSERT_EQ(image.At(32 + x, y), ink ? kTextInk : kTextPaper) << x << "," << y;
        }
    }
    EXPECT_EQ(image.At(40, 8), 0xFF00FFu);
}

// A translation with characters code page 932 lacks ("Drücken Sie…", Chinese) draws
// them from Unifont's own glyphs, and converting it for a message box never throws.
TEST(GlyphsTest, CharactersBeyondCodePage932DrawFromUnifont) {
    const std::string german = "Drücken Sie…";
    EXPECT_NO_THROW((void)ShownCp932(german));
    EXPECT_EQ(ShownCp932(german), "Dr?cken Sie\x81\x63");
    EXPECT_EQ(TextCells(german), 13);  // … is a pair of code page 932
    PixelImage image(120, 16, 0xFF00FFu);
    const GameBitmaps none;
    PixelCanvas canvas(image, none);
    canvas.Text(0, 0, german);
    const Glyph* u = GlyphOfCharacter(U'ü');
    ASSERT_NE(u, nullptr);  // the pseudo-language's accents are in the table
    EXPECT_EQ(u->cells, 1);
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            const bool ink = (u->rows[static_cast<std::size_t>(y)] & (0x8000u >> x)) != 0;
            ASSERT_EQ(image.At(16 + x, y), ink ? kTextInk : kTextPaper) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace brn
