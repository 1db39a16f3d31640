// brn-cp932-glyphs: writes the glyph table of the game's text (src/screens/glyph_table.inc)
// from the unifont package's Japanese face in hex, once. The game then draws its text
// from the table alone, with no font file or font engine; the glyph tests check the
// table against the installed face again.
//
// usage: brn-cp932-glyphs UNIFONT_JP_HEX OUT_FILE

#include <fstream>
#include <iostream>
#include <string>

#include "glyph_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: brn-cp932-glyphs UNIFONT_JP_HEX OUT_FILE\n";
        return 2;
    }
    std::ifstream hex(argv[1], std::ios::binary);
    if (!hex) {
        std::cerr << "brn-cp932-glyphs: " << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::string error;
    const std::optional<std::string> table = brn::glyphs::RenderGlyphTable(hex, &error);
    if (!table) {
        std::cerr << "brn-cp932-glyphs: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << *table;
    out.close();
    if (!out) {
        std::cerr << "brn-cp932-glyphs: " << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
