#pragma once
// The glyph table of the game's text (src/screens/glyph_table.inc) made from Unifont as
// the unifont package ships it in hex: one line a code point, 16 rows of 8 or 16 pixels.
// The table is keyed by Unicode code point and holds
//   - every character code page 932 has, with the Japanese face's glyph (unifont_jp.hex)
//     and the cells of its code page 932 form (1 for a byte, 2 for a pair), so that every
//     name of the world draws as it always did; and
//   - every other character the game's translations and names files use (the texts
//     given), with Unifont's own glyph (unifont.hex) and cells as wide as the glyph,
// and nothing else, so that the table stays small.

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace brn::glyphs {

// The text of glyph_table.inc; nullopt and a message when a hex file has a bad line.
// `japaneseHex` is unifont_jp.hex, `unifontHex` unifont.hex, `texts` the UTF-8 texts whose
// characters the table must hold beyond code page 932's.
std::optional<std::string> RenderGlyphTable(std::istream& japaneseHex, std::istream& unifontHex, std::string_view texts,
                                            std::string* error);

// The files whose characters the table holds, under the source folder: every PO file,
// every names file, the table of languages and the pseudo-language's accents.
std::string TextsOfTheGame(const std::string& sourceFolder);

}  // namespace brn::glyphs
