#include <gtest/gtest.h>

#include <stdexcept>

#include "world/sjis.h"
#include "world/text_field.h"

namespace brn {
namespace {

TEST(Sjis, ConvertsJapaneseBothWays) {
    // "確認" in code page 932.
    EXPECT_EQ(Cp932FromOwnText("確認"), std::string("\x8A\x6D\x94\x46"));
    EXPECT_EQ(*Utf8FromCp932("\x8A\x6D\x94\x46"), "確認");
    EXPECT_EQ(Utf8FromOwnText("\x8A\x6D\x94\x46"), "確認");
    // Full-width digits and the wave dash map as code page 932 maps them.
    EXPECT_EQ(Cp932FromOwnText("１"), std::string("\x82\x50"));
    EXPECT_EQ(Cp932FromOwnText("ABC 12"), "ABC 12");
}

TEST(Sjis, RefusesWhatItCannotConvert) {
    EXPECT_FALSE(Cp932FromUtf8("\xF0\x9F\x90\x8E").has_value());  // an emoji has no cp932 form
    EXPECT_FALSE(Utf8FromCp932("\x82").has_value());              // a lone lead byte
    // The program's own texts always convert: one that does not is a fault, never a "?".
    EXPECT_THROW(Cp932FromOwnText("\xF0\x9F\x90\x8E"), std::invalid_argument);
    EXPECT_THROW(Utf8FromOwnText("\x82"), std::invalid_argument);
}

// A typed name keeps every character the code page holds and loses the others.
TEST(Sjis, TypedTextLosesOnlyWhatTheCodePageCannotHold) {
    const struct {
        const char* typed;
        const char* kept;  // UTF-8 of what is kept
    } cases[] = {
        {"騎手ＡＢc", "騎手ＡＢc"},
        {"A\xF0\x9F\x90\x8E"
         "B",
         "AB"},                  // a horse emoji
        {"caf\xC3\xA9", "caf"},  // é, which the code page lacks
        {"x\xFFy\xC3", "xy"},    // bytes that start no character
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Cp932FromTyped(c.typed), Cp932FromOwnText(c.kept));
    }
}

// Outside text shows every character it can, and a stand-in for each one it cannot, both
// ways; nothing throws, whatever the bytes.
TEST(Sjis, OutsideTextShowsAStandInForWhatTheCodePageCannotHold) {
    const struct {
        const char* utf8;
        const char* shown;  // UTF-8 of what is shown
    } toCp932[] = {
        {"騎手ＡＢc", "騎手ＡＢc"},
        {"caf\xC3\xA9", "caf?"},              // é
        {"na\xC3\xAFve.sv", "na?ve.sv"},      // ï
        {"emoji\xF0\x9F\x98\x80", "emoji?"},  // 😀, beyond the 16 bits of the table
        {"COM\xC2\xB9", "COM?"},              // ¹
        {"x\xFFy\xC3", "x?y?"},               // bytes that start no character
        {"\xED\xA0\x80", "???"},              // a surrogate, not UTF-8 at all
        {"", ""},
    };
    for (const auto& c : toCp932) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ShownCp932(c.utf8), Cp932FromOwnText(c.shown));
    }
    EXPECT_EQ(ShownUtf8(Cp932FromOwnText("ゆう")), "ゆう");
    EXPECT_EQ(ShownUtf8("a\x82"), "a?");      // a lone lead byte at the end
    EXPECT_EQ(ShownUtf8("\x82\x20z"), "?z");  // a pair that is no character
    EXPECT_EQ(ShownUtf8(std::string("n\0m", 3)), std::string("n\0m", 3));
}

TEST(Sjis, PrefixNeverCutsATwoByteCharacter) {
    std::string name = Cp932FromOwnText("アイウ");  // three two-byte characters
    EXPECT_EQ(SjisPrefix(name, 5).size(), 4u);
    EXPECT_EQ(SjisPrefix(name, 6).size(), 6u);
    EXPECT_EQ(SjisPrefix("abcdefg", 5), "abcde");
    EXPECT_EQ(SjisPrefix("ab" + Cp932FromOwnText("ア"), 3), "ab");
}

TEST(TextField, CopyKeepsTheBytesAfterTheNewNul) {
    JockeyName field{'a', 'b', 'c', 'd', 'e', 0, 'z'};
    CopyText(field, "xy");
    EXPECT_EQ(Text(field), "xy");
    EXPECT_EQ(field[3], 'd');
    EXPECT_EQ(field[6], 'z');
}

TEST(TextField, CopyAndAppendCutToTheField) {
    JockeyName field{};
    CopyText(field, "abcdefghij");
    EXPECT_EQ(Text(field), "abcdef");
    EXPECT_EQ(field[6], '\0');
    CopyText(field, "ab");
    AppendText(field, "cdefgh");
    EXPECT_EQ(Text(field), "abcdef");
}

TEST(TextField, TextOfAFieldWithoutNulIsTheWholeField) {
    JockeyName field{'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    EXPECT_EQ(Text(field), "abcdefg");
    EXPECT_FALSE(HasNul(field));
}

}  // namespace
}  // namespace brn
