// The committed glyph table against the faces installed now: writing it again from the
// unifont package's hex files and the game's translations gives the same bytes, so a face
// that changes a glyph, or a translation that brings a new character, shows.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "glyph_source.h"

namespace brn {
namespace {

std::string ReadAll(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GlyphTableTest, IsTheInstalledFaceWrittenAgain) {
    std::ifstream hex(BRN_UNIFONT_HEX, std::ios::binary);
    ASSERT_TRUE(hex) << BRN_UNIFONT_HEX << " is missing (Debian: unifont)";
    std::ifstream full(BRN_UNIFONT_FULL_HEX, std::ios::binary);
    ASSERT_TRUE(full) << BRN_UNIFONT_FULL_HEX << " is missing (Debian: unifont)";
    std::string error;
    const std::optional<std::string> table =
        glyphs::RenderGlyphTable(hex, full, glyphs::TextsOfTheGame(BRN_SOURCE_DIR), &error);
    ASSERT_TRUE(table) << error;
    EXPECT_TRUE(*table == ReadAll(BRN_SOURCE_DIR "/src/screens/glyph_table.inc"))
        << "the installed face differs from src/screens/glyph_table.inc: "
           "`cmake --build <dir> --target glyph_table` writes it again";
}

TEST(GlyphTableTest, ABadHexLineIsRefused) {
    for (const char* text : {"0041:00001824\n", "0041\n", "zz41:0000000018242442427E424242420000\n",
                             "0041:0000000018242442427E42424242000g\n"}) {
        for (const bool japanese : {true, false}) {
            std::istringstream bad(text);
            std::istringstream good("0041:0000000018242442427E424242420000\n");
            std::string error;
            EXPECT_FALSE(glyphs::RenderGlyphTable(japanese ? bad : good, japanese ? good : bad, "", &error)) << text;
            EXPECT_EQ(error, "line 1 is no glyph") << text;
        }
    }
}

// Only the characters the texts bring join the code page 932 ones, each with Unifont's
// glyph and the cells of its width.
TEST(GlyphTableTest, TheTextsCharactersJoinTheCodePage932Ones) {
    std::istringstream japanese("0041:0000000018242442427E424242420000\n");
    std::istringstream unifont(
        "00E9:00000C3000003C42427E4040423C0000\n"
        "9A6C:0000000000000000000000000000000000000000000000000000000000000000\n"
        "00FC:000024240000424242424242463A0000\n");
    std::string error;
    const std::optional<std::string> table = glyphs::RenderGlyphTable(japanese, unifont, "Aé马 A", &error);
    ASSERT_TRUE(table) << error;
    EXPECT_NE(table->find("{0x0041, 1, "), std::string::npos);
    EXPECT_NE(table->find("{0x00E9, 1, "), std::string::npos);
    EXPECT_NE(table->find("{0x9A6C, 2, "), std::string::npos);
    EXPECT_EQ(table->find("0x00FC"), std::string::npos);  // used by no text
    EXPECT_NE(table->find("kGlyphSources[3]"), std::string::npos);
}

}  // namespace
}  // namespace brn
