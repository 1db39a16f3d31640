// The names files of the languages that have one (data/names/<code>.csv): every jockey,
// race, bloodline and horse-name part of the game's data exactly once, each within the
// room its Japanese name has.

#include "world/local_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "world/horse_name_parts.h"
#include "world/languages.h"

namespace brn {
namespace {

// The `name` column of one of data/*.csv, row by row after its header.
std::set<std::string> NamesOfSheet(const std::string& sheet) {
    std::ifstream in(std::string(BRN_SOURCE_DIR) + "/data/" + sheet);
    std::set<std::string> names;
    std::string line;
    int nameColumn = -1;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        if (nameColumn < 0) {
            const auto found = std::find(cells.begin(), cells.end(), "name");
            if (found != cells.end() && cells.size() > 2) nameColumn = static_cast<int>(found - cells.begin());
            continue;
        }
        if (static_cast<int>(cells.size()) > nameColumn && !cells[nameColumn].empty())
            names.insert(cells[static_cast<std::size_t>(nameColumn)]);
    }
    return names;
}

// The 16-pixel characters of a name, an ASCII letter half of one.
int32_t Cells(std::string_view utf8) {
    int32_t cells = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) cells += 1;
        if (byte >= 0xC0) cells += 2;
    }
    return cells;
}

TEST(LocalNamesTest, EachNamesFileNamesTheWholeDataOnceWithinItsRoom) {
    std::map<NameKind, std::set<std::string>> data = {
        {NameKind::Jockey, NamesOfSheet("jockeys.csv")},
        {NameKind::Race, NamesOfSheet("races.csv")},
        {NameKind::Bloodline, NamesOfSheet("bloodlines.csv")},
    };
    ASSERT_GT(data[NameKind::Race].size(), 50u);  // the sheets were read
    for (const HorseNamePart& part : kHorseNamePrefixes) data[NameKind::Prefix].insert(part.japanese);
    for (const HorseNameEnding& part : kHorseNameSuffixes) data[NameKind::Suffix].insert(part.japanese);
    // In cells of 8 pixels: the Japanese fields (a jockey's 3 characters, a race's 12, a
    // bloodline's 11), and a horse's 9 from the longest beginning and the longest ending.
    const std::map<NameKind, int32_t> room = {{NameKind::Jockey, 6},
                                              {NameKind::Race, 24},
                                              {NameKind::Bloodline, 22},
                                              {NameKind::Prefix, 12},
                                              {NameKind::Suffix, 12}};
    for (const LanguageRow& row : kLanguageTable) {
        if (row.names != NameSource::NamesFile) {
            EXPECT_TRUE(LocalNamesOf(row.language).empty()) << row.code;
            continue;
        }
        SCOPED_TRACE(row.code);
        std::map<NameKind, std::set<std::string>> named;
        std::map<NameKind, int32_t> longest;
        for (const LocalNameRow& name : LocalNamesOf(row.language)) {
            std::optional<NameKind> kind;
            for (const NameKind each :
                 {NameKind::Jockey, NameKind::Race, NameKind::Bloodline, NameKind::Prefix, NameKind::Suffix})
                if (NameKindWord(each) == name.kind) kind = each;
            ASSERT_TRUE(kind) << "no kind " << name.kind;
            EXPECT_TRUE(named[*kind].insert(std::string(name.japanese)).second) << "twice: " << name.japanese;
            EXPECT_TRUE(data[*kind].count(std::string(name.japanese))) << "not in the data: " << name.japanese;
            EXPECT_LE(Cells(name.name), room.at(*kind)) << name.name;
            longest[*kind] = std::max(longest[*kind], Cells(name.name));
            EXPECT_EQ(LocalName(row.language, *kind, name.japanese), name.name);
        }
        if (named.empty()) continue;  // the language's names are not written yet: Japanese stands in
        for (const auto& [kind, names] : data) {
            for (const std::string& name : names)
                EXPECT_TRUE(named[kind].count(name)) << NameKindWord(kind) << " without a name: " << name;
        }
        EXPECT_LE(longest[NameKind::Prefix] + longest[NameKind::Suffix], 18);
    }
    EXPECT_EQ(LocalName(Language::English, NameKind::Jockey, "鷹野"), std::nullopt);
}

}  // namespace
}  // namespace brn
