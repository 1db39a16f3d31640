// The committed glyph table against the face installed now: writing it again from the
// unifont package's hex file gives the same bytes, so a face that changes a glyph shows.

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
    std::string error;
    const std::optional<std::string> table = glyphs::RenderGlyphTable(hex, &error);
    ASSERT_TRUE(table) << error;
    EXPECT_TRUE(*table == ReadAll(BRN_SOURCE_DIR "/src/screens/glyph_table.inc"))
        << "the installed face differs from src/screens/glyph_table.inc: "
           "`cmake --build <dir> --target glyph_table` writes it again";
}

TEST(GlyphTableTest, ABadHexLineIsRefused) {
    for (const char* text : {"0041:00001824\n", "0041\n", "zz41:0000000018242442427E424242420000\n",
                             "0041:0000000018242442427E42424242000g\n"}) {
        std::istringstream hex(text);
        std::string error;
        EXPECT_FALSE(glyphs::RenderGlyphTable(hex, &error)) << text;
        EXPECT_EQ(error, "line 1 is no glyph") << text;
    }
}

}  // namespace
}  // namespace brn
