#pragma once
// The glyph table of the game's text (src/screens/glyph_table.inc) made from Unifont's
// Japanese face as the unifont package ships it in hex: one line a code point, 16 rows
// of 8 or 16 pixels. Every character that code page 932 decodes to and the face has gets
// its glyph, keyed by its code page 932 code.

#include <istream>
#include <optional>
#include <string>

namespace brn::glyphs {

// The text of glyph_table.inc; nullopt and a message when the hex file has a bad line.
std::optional<std::string> RenderGlyphTable(std::istream& unifontHex, std::string* error);

}  // namespace brn::glyphs
