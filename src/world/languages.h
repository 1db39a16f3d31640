#pragma once
// The table of the game's languages, one row each: everything the game and its front-ends
// know of a language. Nothing outside this table asks which language is which: the
// screens ask a language's layout, the menu lists the offered rows, the command line and
// the page's address take the codes, a first start matches the system's locale names, and
// the build compiles each row's PO file (docs/languages.md says how to add one).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/language.h"

namespace brn {

// How a language's text sits on the screens. FullWidth: in the 16-pixel cells of the
// Japanese layouts (Japanese, Chinese), every screen as the game always drew it. Letters:
// in 8-pixel letters (English), with the screens' layouts for words: wider name columns,
// right-aligned amounts, a record card for the horse.
enum class TextLayout { FullWidth, Letters };

// Where the names of the world's jockeys, races, bloodlines and horse-name parts come from
// in a language. World: as the world stores them (Japanese). EnglishFile: brnname4.dat,
// compiled from the englishName columns of data/*.csv (world/names_en.h). NamesFile: the
// language's own names file, data/names/<code>.csv, compiled into the game folder.
enum class NameSource { World, EnglishFile, NamesFile };

struct LanguageRow {
    Language language;
    std::string_view code;     // --lang, ?lang=, the remembered setting, the PO file's name
    std::string_view ownName;  // as the menu 表示 > 言語 / Language shows it, in every language
    std::string_view poFile;   // under the source folder; empty for the game's own Japanese
    NameSource names;
    std::string_view namesFile;     // under the source folder; empty for the world's own names
    std::string_view bitmapFolder;  // under resources/bitmaps (and :/bitmaps); empty: the folder itself
    std::string_view helpFolder;    // under resources/help (and qrc:/help); empty: the folder itself
    // The locale names (a language part, before any "_", "-", "." or "@") that choose the
    // language on a first start; a name listed in `notLocales` as a whole does not.
    std::array<std::string_view, 2> locales;
    std::array<std::string_view, 4> notLocales;
    TextLayout layout;
    // Horses' ages as English-language racing counts them: one less than the Japanese
    // count (a Japanese 3歳 is a 2yo).
    bool internationalAges;
    // False for a language made for testing (the pseudo-language): never in the menu and
    // never chosen by a first start, but --lang and ?lang= take its code.
    bool offered;
    // The language whose bitmaps, help and names stand in where this one has none.
    Language fallback;
};

inline constexpr std::array<LanguageRow, 4> kLanguageTable = {{
    {.language = Language::Japanese,
     .code = "ja",
     .ownName = "日本語",
     .poFile = "",
     .names = NameSource::World,
     .namesFile = "",
     .bitmapFolder = "",
     .helpFolder = "",
     .locales = {"ja", ""},
     .notLocales = {},
     .layout = TextLayout::FullWidth,
     .internationalAges = false,
     .offered = true,
     .fallback = Language::Japanese},
    {.language = Language::English,
     .code = "en",
     .ownName = "English",
     .poFile = "po/en.po",
     .names = NameSource::EnglishFile,
     .namesFile = "data/*.csv, the englishName columns",
     .bitmapFolder = "en",
     .helpFolder = "en",
     .locales = {},
     .notLocales = {},
     .layout = TextLayout::Letters,
     .internationalAges = true,
     .offered = true,
     .fallback = Language::English},
    {.language = Language::ChineseSimplified,
     .code = "zh-Hans",
     .ownName = "简体中文",
     .poFile = "po/zh-Hans.po",
     .names = NameSource::NamesFile,
     .namesFile = "data/names/zh-Hans.csv",
     .bitmapFolder = "zh-Hans",
     .helpFolder = "zh-Hans",
     .locales = {"zh", ""},
     .notLocales = {"zh_TW", "zh-TW", "zh_HK", "zh-Hant"},
     .layout = TextLayout::FullWidth,
     // As Hong Kong racing and Chinese coverage of Japanese racing count them (2岁马).
     .internationalAges = true,
     .offered = true,
     .fallback = Language::Japanese},
    // Every English text accented and a third longer, made at build time from po/en.po
    // (cmake/pseudo_po.cmake): it shows where a longer translation would run out of its
    // field.
    {.language = Language::Pseudo,
     .code = "qps",
     .ownName = "Ƥšéüðô",
     .poFile = "po/en.po, accented",
     .names = NameSource::EnglishFile,
     .namesFile = "",
     .bitmapFolder = "en",
     .helpFolder = "en",
     .locales = {},
     .notLocales = {},
     .layout = TextLayout::Letters,
     .internationalAges = true,
     .offered = false,
     .fallback = Language::English},
}};
inline constexpr std::size_t kLanguageCount = kLanguageTable.size();

// Every language's code, in the table's order (the remembered setting's words).
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = [] {
    std::array<std::string_view, kLanguageCount> codes{};
    for (std::size_t n = 0; n < kLanguageCount; ++n) codes[n] = kLanguageTable[n].code;
    return codes;
}();

constexpr std::size_t LanguageIndex(Language language) { return static_cast<std::size_t>(language); }
constexpr const LanguageRow& RowOf(Language language) { return kLanguageTable[LanguageIndex(language)]; }
constexpr bool InLetters(Language language) { return RowOf(language).layout == TextLayout::Letters; }
// Layout data of a screen, one value for each layout: the full-width one, then letters'.
template <typename T>
constexpr const T& ByLayout(Language language, const T& fullWidth, const T& letters) {
    return InLetters(language) ? letters : fullWidth;
}

// The language of a code ("ja", "en", "zh-Hans", "qps"), offered or not.
std::optional<Language> LanguageOfCode(std::string_view code);
// Every code, for a message: "ja, en, zh-Hans or qps".
std::string LanguageCodeList();
// The offered languages, in the table's order: the menu's items.
std::vector<Language> OfferedLanguages();
// A first start on a system whose language the game does not speak.
inline constexpr Language kLanguageForOtherSystems = Language::English;
// The first start's language from the system's locale name ("ja_JP", "zh_CN.UTF-8") or
// language tag ("zh-Hans-CN"): the first offered row that claims it, else English (the
// kLanguageForOtherSystems.
Language LanguageOfLocale(std::string_view systemLanguage);

static_assert(
    [] {
        for (std::size_t n = 0; n < kLanguageCount; ++n)
            if (LanguageIndex(kLanguageTable[n].language) != n) return false;
        return true;
    }(),
    "the table's rows are in Language's order");

}  // namespace brn
