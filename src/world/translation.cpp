#include "world/translation.h"

#include <algorithm>

#include "world/sjis.h"

namespace brn {
namespace {

using Entry = std::pair<std::string_view, std::string_view>;

std::vector<Entry> SortedTable() {
    std::vector<Entry> table = {
#include "translations_en.inc"
    };
    std::sort(table.begin(), table.end());
    return table;
}

}  // namespace

const std::vector<Entry>& EnglishTable() {
    static const std::vector<Entry> table = SortedTable();
    return table;
}

std::string_view Translated(Language language, std::string_view japaneseUtf8, std::string_view context) {
    if (language == Language::Japanese) return japaneseUtf8;
    std::string contextKey;
    std::string_view key = japaneseUtf8;
    if (!context.empty()) {
        contextKey = std::string(context) + '\x04' + std::string(japaneseUtf8);
        key = contextKey;
    }
    const std::vector<Entry>& table = EnglishTable();
    const auto found =
        std::lower_bound(table.begin(), table.end(), key,
                         [](const Entry& entry, std::string_view wanted) { return entry.first < wanted; });
    return found != table.end() && found->first == key ? found->second : japaneseUtf8;
}

std::string TranslatedSjis(Language language, std::string_view japaneseUtf8, std::string_view context) {
    return Sjis(Translated(language, japaneseUtf8, context));
}

std::string PlaceNumber(Language language, int32_t place) {
    std::string text = std::to_string(place);
    if (language == Language::Japanese) return text;
    const int32_t lastTwo = place % 100;
    const int32_t last = place % 10;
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
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        if (c == '%' && next == '%') {
            text += '%';
            ++at;
        } else if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            text += *(values.begin() + (next - '1'));
            ++at;
        } else {
            text += c;
        }
    }
    return text;
}

ScreenText::ScreenText(std::string_view japaneseUtf8, std::string_view context)
    : japanese_(Sjis(japaneseUtf8)), english_(TranslatedSjis(Language::English, japaneseUtf8, context)) {}

}  // namespace brn
