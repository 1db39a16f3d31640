/*
 * Searches the language table by code, by the offered flag or by the system's locale name. The
 * rows are walked in table order, so where one row is wanted the first match wins. Claims decides
 * for LanguageOfLocale whether a row fits a locale.
 */
#include "world/languages.h"

#include <algorithm>

namespace brn {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

bool Claims(const LanguageRow& row, std::string_view systemLanguage) {
    const std::string_view language = systemLanguage.substr(0, systemLanguage.find_first_of("-_.@"));
    if (language.empty()) return false;
    const bool named = std::any_of(row.locales.begin(), row.locales.end(), [&](std::string_view locale) {
        return !locale.empty() && SameLetters(locale, language);
    });
    if (!named) return false;
    // "zh_TW.UTF-8" is refused by its "zh_TW", "zh-Hant-TW" by its "zh-Hant".
    return std::none_of(row.notLocales.begin(), row.notLocales.end(), [&](std::string_view refused) {
        // Unused entries of the array are empty; without the first test an empty one would match
        // every locale as a zero-length prefix and refuse it.
        return !refused.empty() && systemLanguage.size() >= refused.size() &&
               SameLetters(systemLanguage.substr(0, refused.size()), refused);
    });
}

}  // namespace

// The match is exact, case included, unlike that of locales: "EN" finds no row.
std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const LanguageRow& row : kLanguageTable)
        if (row.code == code) return row.language;
    return std::nullopt;
}

std::string LanguageCodeList() {
    std::string list;
    for (std::size_t n = 0; n < kLanguageCount; ++n) {
        if (n > 0) list += n + 1 == kLanguageCount ? " or " : ", ";
        list += kLanguageTable[n].code;
    }
    return list;
}

std::vector<Language> OfferedLanguages() {
    std::vector<Language> offered;
    for (const LanguageRow& row : kLanguageTable)
        if (row.offered) offered.push_back(row.language);
    return offered;
}

Language LanguageOfLocale(std::string_view systemLanguage) {
    for (const LanguageRow& row : kLanguageTable)
        if (row.offered && Claims(row, systemLanguage)) return row.language;
    // The English row lists no locales, so "en_US" arrives here, as does "zh_TW", which the
    // Chinese row refuses.
    return kLanguageForOtherSystems;
}

}  // namespace brn
