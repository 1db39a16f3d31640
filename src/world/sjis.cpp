/*
 * Converts text between UTF-8 and code page 932 one character at a time, through tables compiled
 * in from cp932_table.inc. Both directions meet at a Unicode number: NextCodePoint or
 * NextCharacter reads one and moves the index, then CodeOf with AppendCode, or AppendUtf8, writes
 * it out. The converting functions differ mainly in how they treat a character that fails: return
 * nullopt, leave it out, put kStandIn in its place, or throw. No state is kept between calls.
 */
#include "world/sjis.h"

#include <algorithm>
#include <stdexcept>

#include "world/cp932_table.h"

namespace brn {
namespace cp932 {
#include "world/cp932_table.inc"
}  // namespace cp932

namespace {

using cp932::kNoCharacter;

// One UTF-8 sequence: the shortest form only, no surrogates, nothing beyond U+10FFFF.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    unsigned char first = byte(i);
    if (first < 0x80) {
        ++i;
        return first;
    }
    int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
    // Bytes 0x80 to 0xC1 were given length 2 above but start no character, so they are refused
    // here. The size test has to come before byte(i + 1) is read. Every refusal leaves i where it
    // was.
    if (first < 0xC2 || first > 0xF4 || i + length > utf8.size()) return std::nullopt;
    if (byte(i + 1) < low || byte(i + 1) > high) return std::nullopt;
    // The mask keeps the lead byte's payload. E3 81 82 has length 3 and mask 0x0F, giving 3, then
    // 0xC1, then 0x3042.
    char32_t c = first & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The table holds no character beyond U+FFFF.
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code of a character, or nullopt when code page 932 has none.
std::optional<uint16_t> CodeOf(char32_t c) {
    // kNoCharacter itself is refused too, so the mark for a refused character never passes as a
    // real one.
    if (c >= kNoCharacter) return std::nullopt;
    const auto* end = std::end(cp932::kEncodingTable);
    // The binary search needs kEncodingTable in ascending order of unicode. It stops at the first
    // entry not below c, which may be a different character, hence the equality test after it.
    const auto* found = std::lower_bound(std::begin(cp932::kEncodingTable), end, c,
                                         [](const cp932::Encoding& e, char32_t key) { return e.unicode < key; });
    if (found == end || found->unicode != c) return std::nullopt;
    return found->code;
}

void AppendCode(std::string& out, uint16_t code) {
    // A two-byte code goes out high byte first: 0x82A0 becomes 82 A0.
    if (code > 0xFF) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

bool IsDropped(char32_t c) { return c >= cp932::kDroppedFirst && c <= cp932::kDroppedLast; }

// The character at i (one byte or a pair), or kNoCharacter when refused.
uint16_t NextCharacter(std::string_view cp932, std::size_t& i) {
    // Needs i below the size. At least one byte is consumed even on refusal, which is what ends
    // the callers' loops.
    auto lead = static_cast<uint8_t>(cp932[i++]);
    if (!IsSjisLeadByte(lead)) return cp932::kSingleByteTable[lead];
    if (i == cp932.size()) return kNoCharacter;
    auto trail = static_cast<uint8_t>(cp932[i++]);
    // A bad trail byte has already been consumed with its lead, so the two together count as one
    // refusal.
    if (trail < cp932::kTrailFirst || trail > cp932::kTrailLast) return kNoCharacter;
    // The table is laid out as one row of kTrailCount cells per lead byte; the range check above
    // keeps the column inside its row.
    return cp932::kPairTable[cp932::LeadIndex(lead) * cp932::kTrailCount + (trail - cp932::kTrailFirst)];
}

// What cannot be converted is left out, or stands as standIn when there is one.
std::string Cp932Converting(std::string_view utf8, std::optional<char> standIn) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> c = NextCodePoint(utf8, i);
        if (!c) {
            ++i;  // a byte that starts no character
            if (standIn) out += *standIn;
            continue;
        }
        if (IsDropped(*c)) continue;
        if (const std::optional<uint16_t> code = CodeOf(*c)) {
            AppendCode(out, *code);
        } else if (standIn) {
            out += *standIn;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> Cp932FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = NextCodePoint(utf8, i);
        if (!c) return std::nullopt;
        if (IsDropped(*c)) continue;
        auto code = CodeOf(*c);
        if (!code) return std::nullopt;
        AppendCode(out, *code);
    }
    return out;
}

std::string Cp932FromTyped(std::string_view utf8) { return Cp932Converting(utf8, std::nullopt); }

std::string ShownCp932(std::string_view utf8) { return Cp932Converting(utf8, kStandIn); }

std::string ShownUtf8(std::string_view cp932) {
    std::string out;
    for (std::size_t i = 0; i < cp932.size();) {
        const uint16_t c = NextCharacter(cp932, i);
        if (c == kNoCharacter) {
            out += kStandIn;
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string ShownUnicode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        if (NextCodePoint(utf8, i)) {
            // Copies the original bytes, with no pass through code page 932, so characters that
            // page lacks survive.
            out.append(utf8.substr(start, i - start));
        } else {
            out += kStandIn;
            ++i;
        }
    }
    return out;
}

std::optional<std::string> Utf8FromCp932(std::string_view cp932) {
    std::string out;
    // Only an estimate: a pair grows to at most three bytes, but a single byte can also become
    // three, and then the string reallocates.
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        uint16_t c = NextCharacter(cp932, i);
        if (c == kNoCharacter) return std::nullopt;
        AppendUtf8(out, c);
    }
    return out;
}

std::string Cp932FromOwnText(std::string_view utf8) {
    auto converted = Cp932FromUtf8(utf8);
    if (!converted) throw std::invalid_argument("text has no code page 932 form");
    return *converted;
}

std::string Utf8FromOwnText(std::string_view cp932) {
    auto converted = Utf8FromCp932(cp932);
    if (!converted) throw std::invalid_argument("text is not code page 932");
    return *converted;
}

std::string_view SjisPrefix(std::string_view cp932, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < cp932.size()) {
        std::size_t width = IsSjisLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        // With maxBytes 5 and three two-byte characters, i stops at 4 because 6 would exceed the
        // limit. A lead byte at the very end, without its trail, is left off as well.
        if (i + width > maxBytes || i + width > cp932.size()) break;
        i += width;
    }
    return cp932.substr(0, i);
}

std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, std::size_t& i) { return NextCodePoint(utf8, i); }

int CodePage932Bytes(char32_t c) {
    // Zero here matches Cp932FromTyped, which writes nothing for such a character, so summed
    // widths equal the converted length.
    if (IsDropped(c)) return 0;
    const std::optional<uint16_t> code = CodeOf(c);
    return !code ? 0 : *code > 0xFF ? 2 : 1;
}

}  // namespace brn
