// The table of languages: every language's code, its first start, its translation table,
// and the pseudo-language made from the English one.

#include "world/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/remembered_settings.h"
#include "world/translation.h"

namespace brn {
namespace {

TEST(LanguageTableTest, EachRowHasItsOwnCodeAndNameAndReadsBackByIt) {
    std::set<std::string_view> codes;
    std::set<std::string_view> names;
    for (const LanguageRow& row : kLanguageTable) {
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_TRUE(names.insert(row.ownName).second) << row.ownName;
        EXPECT_EQ(LanguageOfCode(row.code), row.language);
        EXPECT_EQ(LanguageFromCode(row.code), row.language);
        EXPECT_EQ(LanguageCode(row.language), row.code);
        // A fallback has its own pictures and pages.
        EXPECT_EQ(RowOf(row.fallback).fallback, row.fallback) << row.code;
    }
    EXPECT_EQ(LanguageOfCode("EN"), std::nullopt);
    EXPECT_EQ(LanguageOfCode("zh"), std::nullopt);
    EXPECT_EQ(LanguageOfCode(""), std::nullopt);
    // The game's own language draws in full-width cells, from no table.
    EXPECT_EQ(RowOf(Language::Japanese).layout, TextLayout::FullWidth);
    EXPECT_TRUE(TableOf(Language::Japanese).empty());
}

TEST(LanguageTableTest, TheMenuOffersEveryLanguageButThePseudoLanguage) {
    const std::vector<Language> offered = OfferedLanguages();
    EXPECT_EQ(offered, (std::vector<Language>{Language::Japanese, Language::English, Language::ChineseSimplified}));
    EXPECT_FALSE(RowOf(Language::Pseudo).offered);
}

TEST(LanguageTableTest, AFirstStartFollowsTheSystemsLocaleName) {
    const struct {
        std::string_view system;
        Language language;
    } cases[] = {
        {"ja_JP", Language::Japanese},
        {"ja-JP", Language::Japanese},
        {"JA", Language::Japanese},
        {"ja_JP.UTF-8", Language::Japanese},
        {"zh_CN", Language::ChineseSimplified},
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh-CN", Language::ChineseSimplified},
        {"zh-Hans-SG", Language::ChineseSimplified},
        {"zh_SG", Language::ChineseSimplified},
        {"zh", Language::ChineseSimplified},
        // Traditional Chinese is another language, which the game does not speak.
        {"zh_TW", Language::English},
        {"zh-TW", Language::English},
        {"zh_HK.UTF-8", Language::English},
        {"zh-Hant-HK", Language::English},
        {"en_US", Language::English},
        {"de_DE", Language::English},
        {"C", Language::English},
        {"", Language::English},
        {"jap", Language::English},
        // The pseudo-language is never chosen by a system.
        {"qps", Language::English},
    };
    for (const auto& [system, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(system), language) << system;
        EXPECT_EQ(FirstStartLanguage(system), language) << system;
    }
}

// The pseudo-language is English accented and a third longer: each of its texts holds
// the English text's placeholders and blanks at its ends, and no unaccented letter that
// has an accented form.
TEST(PseudoLanguageTest, EveryEnglishTextIsAccentedAndLongerWithItsPlaceholders) {
    const auto& english = TableOf(Language::English);
    const auto& pseudo = TableOf(Language::Pseudo);
    ASSERT_EQ(pseudo.size(), english.size());
    const auto count = [](std::string_view text, std::string_view what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    for (std::size_t n = 0; n < english.size(); ++n) {
        const auto& [key, text] = english[n];
        ASSERT_EQ(pseudo[n].first, key);
        const std::string_view accented = pseudo[n].second;
        for (const char* kept : {"%1", "%2", "%3", "%%", "\n"})
            EXPECT_EQ(count(accented, kept), count(text, kept)) << kept << " in " << accented;
        EXPECT_EQ(accented.find_first_of("aeiouAEIOU"), std::string_view::npos) << accented;
        if (text.find_first_not_of(' ') != std::string_view::npos) {
            EXPECT_GT(accented.size(), text.size()) << text;
        }
        EXPECT_EQ(accented.size() - accented.find_last_not_of(' '), text.size() - text.find_last_not_of(' '))
            << "the blanks at the end of " << text;
    }
    EXPECT_EQ(Translated(Language::Pseudo, "[Ｉ]キーを押すか、左クリックをしてください。"),
              "Pŕéšš Î ôŕ çļîçķ ŧô çôñŧîñüé.~~~~~~~~~");
}

}  // namespace
}  // namespace brn
