// brn-cp932-glyphs: writes the glyph table of the game's text (src/screens/glyph_table.inc)
// from the unifont package's faces in hex: the Japanese face for every code page 932
// character, Unifont itself for the other characters the translations and names files
// use. The game then draws its text from the table alone, with no font file or font
// engine; the glyph tests check the table against the installed faces again.
//
// usage: brn-cp932-glyphs UNIFONT_JP_HEX UNIFONT_HEX SOURCE_DIR OUT_FILE

#include <fstream>
#include <iostream>
#include <string>

#include "glyph_source.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: brn-cp932-glyphs UNIFONT_JP_HEX UNIFONT_HEX SOURCE_DIR OUT_FILE\n";
        return 2;
    }
    std::ifstream japanese(argv[1], std::ios::binary);
    std::ifstream unifont(argv[2], std::ios::binary);
    for (const auto& [stream, name] : {std::pair{&japanese, argv[1]}, {&unifont, argv[2]}}) {
        if (!*stream) {
            std::cerr << "brn-cp932-glyphs: " << name << ": cannot be read\n";
            return 1;
        }
    }
    std::string error;
    const std::optional<std::string> table =
        brn::glyphs::RenderGlyphTable(japanese, unifont, brn::glyphs::TextsOfTheGame(argv[3]), &error);
    if (!table) {
        std::cerr << "brn-cp932-glyphs: " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
    out << *table;
    out.close();
    if (!out) {
        std::cerr << "brn-cp932-glyphs: " << argv[4] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
