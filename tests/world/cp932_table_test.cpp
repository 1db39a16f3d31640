// The code page 932 table: the converter must give exactly what glibc's iconv gives, for
// every code in both directions, and the same on every system.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "fixtures/utf8.h"
#include "world/sjis.h"

#if !defined(_WIN32) && __has_include(<iconv.h>)
#include "../../tools/cp932-table/iconv_converter.h"
#define BRN_HAVE_ICONV 1
#endif

namespace brn {
namespace {

using fixtures::Utf8Of;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Every code page 932 input of one or two bytes, in order.
template <typename Visit>
void ForEachCodeInput(Visit visit) {
    for (int a = 0; a < 256; ++a) {
        visit(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 256; ++b) visit(std::string{static_cast<char>(a), static_cast<char>(b)});
    }
}

// FNV-1a over every conversion, both ways: one number that says the converter gives the
// same answers everywhere (a refused input counts as a marker byte).
class Digest {
  public:
    void Add(const std::optional<std::string>& result) {
        if (!result) {
            Byte(0xA5);
            return;
        }
        for (char c : *result) Byte(static_cast<unsigned char>(c));
        Byte(0x5A);
    }
    uint64_t value() const { return hash_; }

  private:
    void Byte(unsigned char b) { hash_ = (hash_ ^ b) * 0x100000001B3ull; }
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

TEST(Cp932Table, CodesWhereSystemsDisagreeConvertAsGlibcDoes) {
    // Windows' own converter gives other answers for these; the game keeps glibc's.
    EXPECT_FALSE(Utf8FromCp932("\x80").has_value());
    EXPECT_FALSE(Utf8FromCp932("\xA0").has_value());
    EXPECT_EQ(Cp932FromUtf8("\u301C"), "\x81\x60");  // wave dash
    EXPECT_EQ(Cp932FromUtf8("\uFF5E"), "\x81\x60");  // full-width tilde, the same code
    EXPECT_EQ(Utf8FromCp932("\x81\x60"), "\uFF5E");
    EXPECT_EQ(Cp932FromUtf8("\u2016"), "\x81\x61");  // double vertical line
    EXPECT_EQ(Cp932FromUtf8("\u2212"), "\x81\x7C");  // minus sign
    EXPECT_EQ(Cp932FromUtf8("\u00A5"), "\x5C");      // yen sign becomes the backslash byte
    EXPECT_EQ(Utf8FromCp932("\x5C\x7E"), "\\~");
    // The NEC and IBM copies of the same character decode alike; the character encodes to one.
    EXPECT_EQ(Utf8FromCp932("\xED\x40"), "\u7E8A");
    EXPECT_EQ(Utf8FromCp932("\xFA\x5C"), "\u7E8A");
    EXPECT_EQ(Cp932FromUtf8("\u7E8A"), "\xFA\x5C");
    // Language tags convert to nothing.
    EXPECT_EQ(Cp932FromUtf8("a\U000E0041b"), "ab");
}

TEST(Cp932Table, RefusesMalformedUtf8) {
    const char* const cases[] = {
        "\xC0\x80",          // overlong NUL
        "\xE0\x80\xAF",      // overlong slash
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xE3\x81",          // cut short
        "\x81",              // a lone continuation byte
        "\xFE",              // never in UTF-8
    };
    for (const char* text : cases) EXPECT_FALSE(Cp932FromUtf8(text).has_value()) << text;
}

TEST(Cp932Table, GivesTheSameAnswersOnEverySystem) {
    Digest decoded, encoded;
    ForEachCodeInput([&](const std::string& code) { decoded.Add(Utf8FromCp932(code)); });
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        if (!IsSurrogate(c)) encoded.Add(Cp932FromUtf8(Utf8Of(c)));
    // Taken where the table matches iconv (the test below); a change of the table changes them.
    EXPECT_EQ(decoded.value(), 0x2CFB7EA44574E46Dull) << std::hex << decoded.value();
    EXPECT_EQ(encoded.value(), 0x349620B4A103A527ull) << std::hex << encoded.value();
}

#ifdef BRN_HAVE_ICONV

using Iconv = cp932::IconvConverter;

TEST(Cp932Table, DecodesEveryCodeAsIconv) {
    Iconv iconv("UTF-8", "CP932");
    ASSERT_TRUE(iconv.ok());
    int mismatches = 0;
    ForEachCodeInput([&](const std::string& code) {
        if (Utf8FromCp932(code) != iconv.Convert(code) && ++mismatches <= 5)
            ADD_FAILURE() << "code " << std::hex
                          << (static_cast<unsigned>(static_cast<uint8_t>(code[0])) << 8 |
                              static_cast<uint8_t>(code.back()));
    });
    EXPECT_EQ(mismatches, 0);
}

TEST(Cp932Table, EncodesEveryCharacterAsIconv) {
    Iconv iconv("CP932", "UTF-8");
    ASSERT_TRUE(iconv.ok());
    int mismatches = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (IsSurrogate(c)) continue;
        std::string utf8 = Utf8Of(c);
        if (Cp932FromUtf8(utf8) != iconv.Convert(utf8) && ++mismatches <= 5)
            ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Cp932Table, RefusesTheSameUtf8AsIconv) {
    // Every one- and two-byte input, and every input of three or four bytes whose first byte
    // bounds its second byte (overlong forms, surrogates, the end of Unicode).
    Iconv iconv("CP932", "UTF-8");
    ASSERT_TRUE(iconv.ok());
    int mismatches = 0;
    auto check = [&](const std::string& input) {
        if (Cp932FromUtf8(input) != iconv.Convert(input) && ++mismatches <= 5)
            ADD_FAILURE() << "input of " << input.size() << " bytes from " << std::hex
                          << static_cast<unsigned>(static_cast<uint8_t>(input[0]));
    };
    ForEachCodeInput(check);
    for (int first : {0xE0, 0xE3, 0xED, 0xEF, 0xF0, 0xF4, 0xF5}) {
        for (int b = 0; b < 256; ++b) {
            for (int c = 0; c < 256; ++c) {
                std::string input{static_cast<char>(first), static_cast<char>(b), static_cast<char>(c)};
                check(first >= 0xF0 ? input + '\x80' : input);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

#endif

}  // namespace
}  // namespace brn
