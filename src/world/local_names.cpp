/*
 * Answers name lookups from the tables compiled in through names_all.inc. CompiledTables gives a
 * language two copies of its rows, one in file order for LocalNamesOf and one sorted for
 * LocalName's binary search. NamesOf builds them on first use and keeps them, so the spans handed
 * out stay valid while the program runs.
 */
#include "world/local_names.h"

#include <algorithm>
#include <array>
#include <vector>

#include "world/languages.h"

namespace brn {
namespace {

struct CompiledNames {
    std::string_view code;
    std::vector<LocalNameRow> rows;
};

// In NameKind's order, since NameKindWord indexes by the enum's value.
constexpr std::array<std::string_view, 5> kKindWords = {"jockey", "race", "bloodline", "prefix", "suffix"};

struct LanguageNames {
    std::vector<LocalNameRow> rows;    // as the file has them
    std::vector<LocalNameRow> sorted;  // by kind and Japanese name
};

std::array<LanguageNames, kLanguageCount> CompiledTables() {
    std::vector<CompiledNames> compiled = {
#include "names_all.inc"
    };
    std::array<LanguageNames, kLanguageCount> tables;
    for (CompiledNames& names : compiled) {
        const std::optional<Language> language = LanguageOfCode(names.code);
        if (!language) continue;
        LanguageNames& table = tables[LanguageIndex(*language)];
        // Copied first, because the next line moves the rows away.
        table.rows = names.rows;
        table.sorted = std::move(names.rows);
        // Stable, so that of two rows with the same kind and Japanese name the earlier in the file
        // comes first, and lower_bound finds that one.
        std::stable_sort(table.sorted.begin(), table.sorted.end(), [](const LocalNameRow& a, const LocalNameRow& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.japanese < b.japanese;
        });
    }
    return tables;
}

const LanguageNames& NamesOf(Language language) {
    static const std::array<LanguageNames, kLanguageCount> tables = CompiledTables();
    return tables[LanguageIndex(language)];
}

}  // namespace

std::string_view NameKindWord(NameKind kind) { return kKindWords[static_cast<std::size_t>(kind)]; }

std::span<const LocalNameRow> LocalNamesOf(Language language) { return NamesOf(language).rows; }

std::optional<std::string_view> LocalName(Language language, NameKind kind, std::string_view japaneseUtf8) {
    const std::vector<LocalNameRow>& sorted = NamesOf(language).sorted;
    const LocalNameRow wanted{NameKindWord(kind), japaneseUtf8, {}};
    const auto found =
        std::lower_bound(sorted.begin(), sorted.end(), wanted, [](const LocalNameRow& a, const LocalNameRow& b) {
            // Must order as the sort in CompiledTables does, or the search misses rows.
            return a.kind != b.kind ? a.kind < b.kind : a.japanese < b.japanese;
        });
    if (found == sorted.end() || found->kind != wanted.kind || found->japanese != japaneseUtf8) return std::nullopt;
    return found->name;
}

}  // namespace brn
