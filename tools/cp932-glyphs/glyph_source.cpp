#include "glyph_source.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "world/cp932_table.h"
#include "world/sjis.h"

namespace brn {
namespace cp932 {
#include "world/cp932_table.inc"
}  // namespace cp932

namespace glyphs {
namespace {

constexpr std::size_t kNarrowDigits = 32;  // 16 rows of 8 pixels
constexpr std::size_t kWideDigits = 64;    // 16 rows of 16 pixels

bool IsHexDigits(const std::string& text) { return text.find_first_not_of("0123456789ABCDEF") == std::string::npos; }

// Code point -> the glyph's hex digits, for the basic plane (code page 932 goes no
// further, and Unifont's hex file no further than its planes give).
std::optional<std::map<uint32_t, std::string>> ReadHex(std::istream& in, std::string* error) {
    std::map<uint32_t, std::string> glyphs;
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
        if (value > 0 && value <= 0x10FFFF) glyphs[static_cast<uint32_t>(value)] = digits;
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

std::string Hex(unsigned value, const char* format) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct Entry {
    int cells;
    std::string rows;
};

}  // namespace

std::string TextsOfTheGame(const std::string& sourceFolder) {
    const std::filesystem::path root(sourceFolder);
    // The pseudo-language's accents are written in the script that makes it.
    std::vector<std::filesystem::path> files = {root / "src/world/languages.h", root / "cmake/pseudo_po.cmake"};
    for (const char* folder : {"po", "data/names"}) {
        std::error_code absent;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, absent)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".po" || extension == ".csv") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::string texts;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts += text.str() + "\n";
    }
    return texts;
}

std::optional<std::string> RenderGlyphTable(std::istream& japaneseHex, std::istream& unifontHex, std::string_view texts,
                                            std::string* error) {
    const std::optional<std::map<uint32_t, std::string>> japanese = ReadHex(japaneseHex, error);
    if (!japanese) return std::nullopt;
    const std::optional<std::map<uint32_t, std::string>> unifont = ReadHex(unifontHex, error);
    if (!unifont) return std::nullopt;
    std::map<uint32_t, Entry> table;
    for (const auto& [code, character] : CodesAndCharacters()) {
        const auto glyph = japanese->find(character);
        if (glyph == japanese->end()) continue;
        table.emplace(character, Entry{code > 0xFF ? 2 : 1, glyph->second});
    }
    for (std::size_t at = 0; at < texts.size();) {
        const std::optional<char32_t> character = NextUtf8CodePoint(texts, at);
        if (!character) {
            ++at;
            continue;
        }
        if (*character < 0x20 || table.count(*character)) continue;
        const auto glyph = unifont->find(*character);
        if (glyph == unifont->end()) continue;  // the test of the translations lists it
        table.emplace(*character, Entry{glyph->second.size() == kWideDigits ? 2 : 1, glyph->second});
    }
    std::ostringstream rows;
    for (const auto& [character, entry] : table) {
        rows << "    {" << Hex(character, "0x%04X") << ", " << entry.cells << ", \"" << entry.rows << "\"},\n";
    }
    std::ostringstream out;
    out << "// Unifont's glyphs for the game's text, written by tools/cp932-glyphs from the unifont\n"
           "// package's unifont_jp.hex (every code page 932 character) and unifont.hex (the other\n"
           "// characters of po/*.po and data/names/*.csv): do not edit; `cmake --build <dir>\n"
           "// --target glyph_table` writes it again. Each entry is a code point, the cells it takes\n"
           "// (1 of 8 pixels or 2) and its 16 rows from the top in hex, two digits a row for a\n"
           "// glyph 8 pixels wide and four for one 16 wide, the leftmost pixel the highest bit.\n\n"
           "inline constexpr GlyphSource kGlyphSources["
        << table.size() << "] = {\n"
        << rows.str() << "};\n";
    return out.str();
}

}  // namespace glyphs
}  // namespace brn
