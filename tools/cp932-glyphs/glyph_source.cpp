#include "glyph_source.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "world/cp932_table.h"

namespace brn {
namespace cp932 {
#include "world/cp932_table.inc"
}  // namespace cp932

namespace glyphs {
namespace {

constexpr std::size_t kNarrowDigits = 32;  // 16 rows of 8 pixels
constexpr std::size_t kWideDigits = 64;    // 16 rows of 16 pixels

bool IsHexDigits(const std::string& text) { return text.find_first_not_of("0123456789ABCDEF") == std::string::npos; }

// Code point -> the glyph's hex digits, for the basic plane (code page 932 goes no further).
std::optional<std::map<uint16_t, std::string>> ReadHex(std::istream& in, std::string* error) {
    std::map<uint16_t, std::string> glyphs;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        const std::size_t colon = line.find(':');
        const std::string point = line.substr(0, colon);
        const std::string digits = colon == std::string::npos ? std::string() : line.substr(colon + 1);
        const bool sized = digits.size() == kNarrowDigits || digits.size() == kWideDigits;
        if (point.empty() || point.size() > 6 || !IsHexDigits(point) || !sized || !IsHexDigits(digits)) {
            if (error) *error = "line " + std::to_string(number) + " is no glyph";
            return std::nullopt;
        }
        const unsigned long value = std::stoul(point, nullptr, 16);
        // NUL is no character to show.
        if (value > 0 && value <= 0xFFFF) glyphs[static_cast<uint16_t>(value)] = digits;
    }
    return glyphs;
}

// Every code with a character, in code order: single bytes, then pairs.
std::vector<std::pair<uint16_t, uint16_t>> CodesAndCharacters() {
    std::vector<std::pair<uint16_t, uint16_t>> codes;
    for (int byte = 0; byte < 256; ++byte) {
        const uint16_t character = cp932::kSingleByteTable[byte];
        if (character != cp932::kNoCharacter) codes.emplace_back(static_cast<uint16_t>(byte), character);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsSjisLeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail = cp932::kTrailFirst; trail <= cp932::kTrailLast; ++trail) {
            const int index =
                cp932::LeadIndex(static_cast<uint8_t>(lead)) * cp932::kTrailCount + trail - cp932::kTrailFirst;
            const uint16_t character = cp932::kPairTable[index];
            if (character != cp932::kNoCharacter)
                codes.emplace_back(static_cast<uint16_t>(lead << 8 | trail), character);
        }
    }
    return codes;
}

std::string Hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

}  // namespace

std::optional<std::string> RenderGlyphTable(std::istream& unifontHex, std::string* error) {
    const std::optional<std::map<uint16_t, std::string>> faces = ReadHex(unifontHex, error);
    if (!faces) return std::nullopt;
    std::ostringstream rows;
    std::size_t count = 0;
    for (const auto& [code, character] : CodesAndCharacters()) {
        const auto glyph = faces->find(character);
        if (glyph == faces->end()) continue;
        rows << "    {" << Hex4(code) << ", \"" << glyph->second << "\"},  // U+" << Hex4(character).substr(2) << "\n";
        ++count;
    }
    std::ostringstream out;
    out << "// Unifont's Japanese glyphs for code page 932, written by tools/cp932-glyphs from the\n"
           "// unifont package's unifont_jp.hex: do not edit. Each entry is a code (a pair as\n"
           "// lead * 256 + trail) and its 16 rows from the top in hex, two digits a row for a\n"
           "// glyph 8 pixels wide and four for one 16 wide, the leftmost pixel the highest bit.\n\n"
           "inline constexpr GlyphSource kGlyphSources["
        << count << "] = {\n"
        << rows.str() << "};\n";
    return out.str();
}

}  // namespace glyphs
}  // namespace brn
