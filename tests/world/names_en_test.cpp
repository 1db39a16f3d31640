#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/game.h"
#include "world/horse_name_parts.h"
#include "world/names_en.h"
#include "world/romanisation.h"
#include "world/sjis.h"

namespace brn {
namespace {

struct RomanisationCase {
    const char* katakana;
    const char* romaji;
};

// Modified Hepburn as the English game writes it: the small kana, the long vowels, the
// doubled consonants and the syllabic n.
const RomanisationCase kRomanisationCases[] = {
    {"", ""},
    {"サクラ", "sakura"},
    {"シチツフジ", "shichitsufuji"},
    {"ヂヅヲ", "jizuo"},
    {"キャロル", "kyaroru"},
    {"ミュール", "myuru"},
    {"ショウ", "sho"},
    {"ジャジュジョ", "jajujo"},
    {"チャペル", "chaperu"},
    {"シェロン", "sheron"},
    {"ジェリー", "jeri"},
    {"チェリー", "cheri"},
    {"フォックス", "fokkusu"},
    {"ファフィフェ", "fafife"},
    {"ティディトゥ", "tiditu"},
    {"ウィウェウォ", "wiwewo"},
    {"ヴァヴィヴ", "vavivu"},
    {"スーパー", "supa"},  // ー: the vowel stays as it is
    {"エーピー", "epi"},
    {"トウカイ", "tokai"},  // ウ after o lengthens it
    {"クウ", "ku"},         // and after u
    {"オオ", "o"},          // オ after o
    {"ウイナー", "uina"},   // ウ after i is a vowel of its own
    {"エイ", "ei"},         // ei and ii are written out
    {"ハッピー", "happi"},  // ッ doubles the consonant
    {"マッチ", "matchi"},   // and is t before ch
    {"ザッシ", "zasshi"},
    {"アッ", "a"},              // not written at the end
    {"アッア", "aa"},           // nor before a vowel
    {"シンイチ", "shin'ichi"},  // ン before a vowel
    {"ホンヤ", "hon'ya"},       // and before y
    {"サンバ", "sanba"},        // n before b, m and p
    {"ニホン", "nihon"},
    {"ンン", "nn"},
    {"ャ", "ya"},  // a small kana alone is read as its large one
};

TEST(Romanisation, WritesModifiedHepburn) {
    for (const RomanisationCase& c : kRomanisationCases) {
        const auto romaji = RomanisedKatakana(Sjis(c.katakana));
        ASSERT_TRUE(romaji.has_value()) << c.katakana;
        EXPECT_EQ(*romaji, c.romaji) << c.katakana;
    }
}

TEST(Romanisation, RefusesAnythingButKatakana) {
    for (const char* text : {"鷹野", "ABC", "サクラA", "さくら", "サクラ　"})
        EXPECT_FALSE(RomanisedKatakana(Sjis(text)).has_value()) << text;
    EXPECT_FALSE(RomanisedKatakana("\x83").has_value());  // a lone lead byte
}

std::string Capitalised(std::string text) {
    if (!text.empty()) text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

// The table's English is the mechanical romanisation of each part, capitalised: the table
// is written out for a reviewer, the rules keep it honest.
TEST(HorseNameParts, EnglishIsTheRomanisationOfTheKatakana) {
    for (const HorseNamePart& part : kHorseNamePrefixes)
        EXPECT_EQ(part.english, Capitalised(*RomanisedKatakana(Sjis(part.japanese)))) << part.japanese;
    for (const HorseNameEnding& part : kHorseNameSuffixes)
        EXPECT_EQ(part.english, Capitalised(*RomanisedKatakana(Sjis(part.japanese)))) << part.japanese;
}

// Two horses of a band never share a Japanese name; neither may they share an English one.
TEST(HorseNameParts, NoTwoPartsReadTheSameInEnglish) {
    std::set<std::string> prefixes, suffixes;
    for (const HorseNamePart& part : kHorseNamePrefixes) EXPECT_TRUE(prefixes.insert(part.english).second);
    for (const HorseNameEnding& part : kHorseNameSuffixes) EXPECT_TRUE(suffixes.insert(part.english).second);
}

TEST(HorseNameParts, EveryNameTheGeneratorMakesSplitsOneWayOnly) {
    const auto& prefixes = HorseNamePrefixesCp932();
    const auto& suffixes = HorseNameSuffixesCp932();
    std::size_t longest = 0;
    for (std::size_t p = 0; p < prefixes.size(); ++p) {
        for (std::size_t s = 0; s < suffixes.size(); ++s) {
            const std::string name = prefixes[p] + suffixes[s];
            int32_t ways = 0;
            for (std::size_t p2 = 0; p2 < prefixes.size(); ++p2)
                for (std::size_t s2 = 0; s2 < suffixes.size(); ++s2) ways += prefixes[p2] + suffixes[s2] == name;
            EXPECT_EQ(ways, 1) << p << " " << s;
            const auto split = SplitHorseName(name);
            ASSERT_TRUE(split.has_value());
            EXPECT_EQ(split->prefix, static_cast<int32_t>(p));
            EXPECT_EQ(split->suffix, static_cast<int32_t>(s));
            longest = std::max(longest, ShownHorseName(Language::English, name).size());
        }
    }
    // The longest English horse name is 20 characters, as long as the longest Japanese one.
    EXPECT_EQ(longest, 20u);
    EXPECT_EQ(ShownHorseName(Language::English, Sjis("マチカネクラシック")), "Machikane Kurashikku");
}

TEST(ShownHorseName, JapaneseIsTheStoredName) {
    const std::string stored = Sjis("サクラムサシ");
    EXPECT_EQ(ShownHorseName(Language::Japanese, stored), stored);
    EXPECT_EQ(ShownHorseName(Language::Japanese, "\x83"), "\x83");
}

TEST(ShownHorseName, EnglishSplitsRomanisesOrShowsAsStored) {
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {Sjis("サクラムサシ"), "Sakura Musashi"},
        {Sjis("トウショウアックス"), "Tosho Akkusu"},
        {Sjis("ミホノガール"), "Mihono Garu"},  // not ミホ + ノガール
        {Sjis("シンイチ"), "Shin'ichi"},        // no generator name: romanised whole
        {Sjis("サクラムサシー"), "Sakuramusashi"},
        {Sjis("鷹野ホース"), Sjis("鷹野ホース")},  // not katakana alone: as stored
        {"Sea Bird", "Sea Bird"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownHorseName(Language::English, c.stored), c.shown) << c.shown;
}

}  // namespace
}  // namespace brn
