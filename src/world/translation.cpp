/*
 * Finds the translation of a Japanese text in a table per language, falling back to the Japanese
 * itself when there is no entry. The tables are sorted once, on first use, and only read
 * afterwards, so each lookup is a binary search. ScreenText looks a text up in every language at
 * construction, while PlaceNumber and Filled produce the parts that vary at run time.
 */
#include "world/translation.h"

#include <algorithm>

#include "world/languages.h"
#include "world/sjis.h"

namespace brn {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

struct CompiledTable {
    std::string_view code;
    std::vector<Entry> entries;
};

// Each language's table by the row's index, sorted by key; empty for a row without a PO
// file (the game's own Japanese, a language not translated yet).
std::array<std::vector<Entry>, kLanguageCount> SortedTables() {
    std::vector<CompiledTable> compiled = {
#include "translations_all.inc"
    };
    std::array<std::vector<Entry>, kLanguageCount> tables;
    for (CompiledTable& table : compiled) {
        const std::optional<Language> language = LanguageOfCode(table.code);
        if (!language) continue;
        // Translated's binary search relies on this order. Pairs compare by key and then by
        // translation, so of two entries with one key the lesser translation is found.
        std::sort(table.entries.begin(), table.entries.end());
        tables[LanguageIndex(*language)] = std::move(table.entries);
    }
    return tables;
}

}  // namespace

const std::vector<Entry>& TableOf(Language language) {
    // Built on the first call and kept until the program ends, so returned references stay valid.
    static const std::array<std::vector<Entry>, kLanguageCount> tables = SortedTables();
    return tables[LanguageIndex(language)];
}

const std::vector<Entry>& EnglishTable() { return TableOf(Language::English); }

// The result may be a view of japaneseUtf8 itself, so the caller's text must outlive it.
std::string_view Translated(Language language, std::string_view japaneseUtf8, std::string_view context) {
    const std::vector<Entry>& table = TableOf(language);
    if (table.empty()) return japaneseUtf8;
    std::string contextKey;
    std::string_view key = japaneseUtf8;
    if (!context.empty()) {
        // Context and text are joined by byte 4, as gettext does. The string is declared outside
        // this block because key views it during the search. A missing context entry falls back to
        // the Japanese, not to the entry without context.
        contextKey = std::string(context) + '\x04' + std::string(japaneseUtf8);
        key = contextKey;
    }
    const auto found =
        std::lower_bound(table.begin(), table.end(), key,
                         [](const Entry& entry, std::string_view wanted) { return entry.first < wanted; });
    return found != table.end() && found->first == key ? found->second : japaneseUtf8;
}

std::string TranslatedCp932(Language language, std::string_view japaneseUtf8, std::string_view context) {
    // Characters code page 932 lacks become kStandIn instead of failing.
    return ShownCp932(Translated(language, japaneseUtf8, context));
}

std::string PlaceNumber(Language language, int32_t place) {
    std::string text = std::to_string(place);
    if (!InLetters(language)) return text;
    const int32_t lastTwo = place % 100;
    const int32_t last = place % 10;
    // Tested before the last digit: 112 gives "112th", but 122 gives "122nd".
    if (lastTwo >= 11 && lastTwo <= 13) return text + "th";
    if (last == 1) return text + "st";
    if (last == 2) return text + "nd";
    if (last == 3) return text + "rd";
    return text + "th";
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // The NUL stands in after the last character, so a final lone '%' is copied as it is.
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (c == '%' && next == '%') {
            text += '%';
            ++at;
        } else if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            // "%2/%1" with values a and b gives "b/a"; "%3" would stay as written. Inserted text
            // is not scanned again for placeholders.
            text += *(values.begin() + (next - '1'));
            ++at;
        } else {
            text += c;
        }
    }
    return text;
}

ScreenText::ScreenText(std::string_view japaneseUtf8, std::string_view context) {
    for (const LanguageRow& row : kLanguageTable)
        texts_[LanguageIndex(row.language)] = std::string(Translated(row.language, japaneseUtf8, context));
}

const std::string& ScreenText::In(Language language) const { return texts_[LanguageIndex(language)]; }

}  // namespace brn
