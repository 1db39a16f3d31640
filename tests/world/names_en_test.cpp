#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fixtures/game_data_names.h"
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
        const auto romaji = RomanisedKatakana(Cp932FromOwnText(c.katakana));
        ASSERT_TRUE(romaji.has_value()) << c.katakana;
        EXPECT_EQ(*romaji, c.romaji) << c.katakana;
    }
}

TEST(Romanisation, RefusesAnythingButKatakana) {
    for (const char* text : {"鷹野", "ABC", "サクラA", "さくら", "サクラ　"})
        EXPECT_FALSE(RomanisedKatakana(Cp932FromOwnText(text)).has_value()) << text;
    EXPECT_FALSE(RomanisedKatakana("\x83").has_value());  // a lone lead byte
}

// The game data's spellings: every part has one, of a word as English writes it where the
// katakana is a foreign word, romanised where it is Japanese.
TEST(HorseNameParts, TheDataSpellsEveryPart) {
    const EnglishNames& names = fixtures::GameDataNames();
    ASSERT_TRUE(names.partsGiven);
    for (const EnglishHorsePart& part : names.prefixes) EXPECT_FALSE(Text(part).empty());
    for (const EnglishHorsePart& part : names.suffixes) EXPECT_FALSE(Text(part).empty());
    const struct {
        const char* katakana;
        const char* english;
    } spelled[] = {{"ハッピードリーム", "Happy Dream"}, {"ビックスカイ", "Big Sky"},
                   {"ワールドアース", "World Earth"},   {"メトロヒストリー", "Metro History"},
                   {"トウカイライン", "Tokai Line"},    {"ニシノシート", "Nishino Seat"},
                   {"スーパースター", "Super Star"},    {"ノーザンクイーン", "Northern Queen"},
                   {"サクラムサシ", "Sakura Musashi"},  {"メジロスズラン", "Mejiro Suzuran"},
                   {"ナリタワカバ", "Narita Wakaba"},   {"トウショウアックス", "Tosho Axe"},
                   {"ミホノガール", "Mihono Girl"}};
    for (const auto& c : spelled)
        EXPECT_EQ(ShownHorseName(Language::English, names, Cp932FromOwnText(c.katakana)), c.english);
}

// Two horses of a band never share a Japanese name; neither may they share an English one.
TEST(HorseNameParts, NoTwoPartsReadTheSameInEnglish) {
    const EnglishNames& names = fixtures::GameDataNames();
    std::set<std::string> prefixes, suffixes;
    for (int32_t p = 0; p < static_cast<int32_t>(kHorseNamePrefixes.size()); ++p)
        EXPECT_TRUE(prefixes.insert(EnglishPrefix(names, p)).second) << EnglishPrefix(names, p);
    for (int32_t s = 0; s < static_cast<int32_t>(kHorseNameSuffixes.size()); ++s)
        EXPECT_TRUE(suffixes.insert(EnglishSuffix(names, s)).second) << EnglishSuffix(names, s);
}

TEST(HorseNameParts, EveryNameTheGeneratorMakesSplitsOneWayOnly) {
    const auto& prefixes = HorseNamePrefixesCp932();
    const auto& suffixes = HorseNameSuffixesCp932();
    const EnglishNames romanised;
    std::size_t longest = 0, longestRomanised = 0;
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
            longest = std::max(longest, ShownHorseName(Language::English, fixtures::GameDataNames(), name).size());
            longestRomanised = std::max(longestRomanised, ShownHorseName(Language::English, romanised, name).size());
        }
    }
    // The longest English horse name is 19 characters, the longest romanised one 20: both
    // within the narrowest name field.
    EXPECT_EQ(longest, 19u);
    EXPECT_EQ(longestRomanised, kEnglishHorseNameChars);
    EXPECT_EQ(ShownHorseName(Language::English, romanised, Cp932FromOwnText("マチカネクラシック")),
              "Machikane Kurashikku");
}

TEST(ShownHorseName, JapaneseIsTheStoredName) {
    const std::string stored = Cp932FromOwnText("サクラムサシ");
    const EnglishNames& names = fixtures::GameDataNames();
    EXPECT_EQ(ShownHorseName(Language::Japanese, names, stored), stored);
    EXPECT_EQ(ShownHorseName(Language::Japanese, names, "\x83"), "\x83");
}

// A name of the parts is their English; a part the names do not spell is romanised, and so
// is a name of other katakana, such as one typed into a save by hand.
TEST(ShownHorseName, EnglishSplitsSpellsRomanisesOrShowsAsStored) {
    EnglishNames names;
    names.partsGiven = true;
    CopyText(names.prefixes[25], "Sakura");  // サクラ
    CopyText(names.suffixes[49], "Girl");    // ガール
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {Cp932FromOwnText("サクラガール"), "Sakura Girl"},
        {Cp932FromOwnText("サクラムサシ"), "Sakura Musashi"},  // ムサシ not spelled: romanised
        {Cp932FromOwnText("トウショウアックス"), "Tosho Akkusu"},
        {Cp932FromOwnText("ミホノガール"), "Mihono Girl"},  // not ミホ + ノガール
        {Cp932FromOwnText("シンイチ"), "Shin'ichi"},        // no generator name: romanised whole
        {Cp932FromOwnText("サクラムサシー"), "Sakuramusashi"},
        {Cp932FromOwnText("鷹野ホース"), Cp932FromOwnText("鷹野ホース")},  // not katakana alone: as stored
        {"Sea Bird", "Sea Bird"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownHorseName(Language::English, names, c.stored), c.shown) << c.shown;
}

}  // namespace
}  // namespace brn
