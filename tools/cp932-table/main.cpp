// brn-cp932-table: writes the game's code page 932 table (src/world/cp932_table.inc) from
// glibc's iconv, once. The game then converts by the table alone, the same way on every
// system; the world tests check the table against iconv again for every code.
//
// usage: brn-cp932-table OUT_FILE

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "iconv_converter.h"
#include "world/cp932_table.h"
#include "world/sjis.h"

namespace {

using brn::cp932::kNoCharacter;
using brn::cp932::kTrailCount;
using brn::cp932::kTrailFirst;
using brn::cp932::kTrailLast;

// iconv, or an exception when it lacks the encoding.
class Converter : public brn::cp932::IconvConverter {
  public:
    Converter(const char* to, const char* from) : IconvConverter(to, from) {
        if (!ok()) throw std::runtime_error(std::string("iconv has no ") + from);
    }
};

std::string Utf32(char32_t c) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    return s;
}

// The single code point a code page 932 sequence decodes to; nullopt when refused.
std::optional<char32_t> Decode(Converter& toUtf32, const std::string& bytes) {
    auto out = toUtf32.Convert(bytes);
    if (!out) return std::nullopt;
    if (out->size() != 4) throw std::runtime_error("a code decodes to more than one character");
    char32_t c = 0;
    for (int i = 0; i < 4; ++i) c |= static_cast<char32_t>(static_cast<unsigned char>((*out)[i])) << (8 * i);
    if (c >= kNoCharacter) throw std::runtime_error("a code decodes beyond the table's range");
    return c;
}

std::string Hex(uint16_t v) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", v);
    return text;
}

struct Table {
    std::array<uint16_t, 256> single{};
    std::vector<uint16_t> pairs;             // lead index * kTrailCount + trail index
    std::map<uint16_t, uint16_t> encodings;  // Unicode -> code (one or two bytes)
    std::vector<char32_t> dropped;           // converted to nothing (the language tags)
};

void FillDecoding(Table& table) {
    Converter toUtf32("UTF-32LE", "CP932");
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        auto c = Decode(toUtf32, one);
        if (brn::IsSjisLeadByte(static_cast<uint8_t>(b)) && c) throw std::runtime_error("a lead byte decodes alone");
        table.single[b] = c ? static_cast<uint16_t>(*c) : kNoCharacter;
        if (!brn::IsSjisLeadByte(static_cast<uint8_t>(b))) continue;
        for (int t = 0; t < 256; ++t) {
            auto pair = Decode(toUtf32, one + static_cast<char>(t));
            bool inRange = t >= kTrailFirst && t <= kTrailLast;
            if (pair && !inRange) throw std::runtime_error("a trail byte outside the table's range decodes");
            if (inRange) table.pairs.push_back(pair ? static_cast<uint16_t>(*pair) : kNoCharacter);
        }
    }
}

void FillEncoding(Table& table) {
    Converter fromUtf32("CP932", "UTF-32LE");
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        auto code = fromUtf32.Convert(Utf32(c));
        if (!code) continue;
        if (code->empty()) {
            table.dropped.push_back(c);
            continue;
        }
        if (c >= kNoCharacter || code->size() > 2)
            throw std::runtime_error("an encoding falls outside the table's range");
        uint16_t value = static_cast<unsigned char>((*code)[0]);
        if (code->size() == 2) value = static_cast<uint16_t>(value << 8 | static_cast<unsigned char>((*code)[1]));
        table.encodings[static_cast<uint16_t>(c)] = value;
    }
    if (table.dropped.empty() || table.dropped.back() - table.dropped.front() + 1 != table.dropped.size())
        throw std::runtime_error("the characters converted to nothing are not one range");
}

// Rows of at most `perLine` items, indented, each followed by a comma.
void WriteRows(std::ostream& out, const std::vector<std::string>& items, std::size_t perLine) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        out << (i % perLine == 0 ? "    " : " ") << items[i] << ",";
        if (i % perLine == perLine - 1 || i + 1 == items.size()) out << "\n";
    }
}

std::string Render(const Table& table) {
    std::ostringstream out;
    out << "// Code page 932 as glibc's iconv converts it, written by tools/cp932-table: do not edit.\n"
           "// kNoCharacter marks a code that is refused.\n\n"
           "// The character of each single byte (lead bytes only begin a pair).\n"
           "inline constexpr uint16_t kSingleByteTable[256] = {\n";
    std::vector<std::string> items;
    for (uint16_t v : table.single) items.push_back(Hex(v));
    WriteRows(out, items, 12);
    out << "};\n\n// The character of each pair: lead index * kTrailCount + (trail - kTrailFirst).\n"
        << "inline constexpr uint16_t kPairTable[" << table.pairs.size() << "] = {\n";
    items.clear();
    for (uint16_t v : table.pairs) items.push_back(Hex(v));
    WriteRows(out, items, 12);
    out << "};\n\n// Every character that has a code, in Unicode order, with its code (a pair as lead * 256 + trail).\n"
        << "inline constexpr Encoding kEncodingTable[" << table.encodings.size() << "] = {\n";
    items.clear();
    for (auto [unicode, code] : table.encodings) items.push_back("{" + Hex(unicode) + ", " + Hex(code) + "}");
    WriteRows(out, items, 6);
    out << "};\n\n// Characters that convert to nothing at all (iconv drops the language tags).\n"
        << "inline constexpr char32_t kDroppedFirst = 0x" << std::hex << std::uppercase
        << static_cast<uint32_t>(table.dropped.front()) << ";\ninline constexpr char32_t kDroppedLast = 0x"
        << static_cast<uint32_t>(table.dropped.back()) << ";\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brn-cp932-table OUT_FILE\n";
        return 2;
    }
    try {
        Table table;
        FillDecoding(table);
        FillEncoding(table);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << Render(table);
        out.close();
        if (!out) throw std::runtime_error(std::string(argv[1]) + ": cannot be written");
        std::cerr << "brn-cp932-table: " << table.pairs.size() << " pairs, " << table.encodings.size()
                  << " encodings\n";
    } catch (const std::exception& error) {
        std::cerr << "brn-cp932-table: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
