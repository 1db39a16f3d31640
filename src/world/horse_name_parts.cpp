/*
 * Converts the name part tables to code page 932 on first use and matches stored names against
 * them, so a split compares bytes without converting the name.
 */
#include "world/horse_name_parts.h"

#include <tuple>

#include "world/sjis.h"

namespace brn {
namespace {

template <typename Table>
std::array<std::string, std::tuple_size_v<Table>> Converted(const Table& table) {
    std::array<std::string, std::tuple_size_v<Table>> converted;
    for (std::size_t i = 0; i < converted.size(); ++i) converted[i] = Cp932FromOwnText(table[i].japanese);
    return converted;
}

}  // namespace

const std::array<std::string, kHorseNamePrefixes.size()>& HorseNamePrefixesCp932() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto table = Converted(kHorseNamePrefixes);
    return table;
}

const std::array<std::string, kHorseNameSuffixes.size()>& HorseNameSuffixesCp932() {
    static const auto table = Converted(kHorseNameSuffixes);
    return table;
}

std::optional<HorseNameSplit> SplitHorseName(std::string_view cp932) {
    const auto& prefixes = HorseNamePrefixesCp932();
    const auto& suffixes = HorseNameSuffixesCp932();
    for (std::size_t p = 0; p < prefixes.size(); ++p) {
        if (!cp932.starts_with(prefixes[p])) continue;
        const std::string_view rest = cp932.substr(prefixes[p].size());
        // The whole rest must equal an ending; otherwise a later, longer beginning is tried:
        // ミホノライン fails with ミホ (8), then gives prefix 9, suffix 1.
        for (std::size_t s = 0; s < suffixes.size(); ++s)
            if (rest == suffixes[s]) return HorseNameSplit{static_cast<int32_t>(p), static_cast<int32_t>(s)};
    }
    return std::nullopt;
}

}  // namespace brn
