// horse_names.csv <-> the English spellings of the horse-name parts: one row for each
// beginning and ending of world/horse_name_parts.h, by its katakana, with its English.

#include <algorithm>
#include <span>
#include <vector>

#include "data_error.h"
#include "data_tables.h"
#include "sheet.h"
#include "slot_extras.h"

namespace brn::data {
namespace {

// The English column is a required one here, whereas the jockey and bloodline sheets list it among
// their optional columns.
const SheetLayout kLayout{{}, {"part", "name", kEnglishNameColumn}, {}};
constexpr std::string_view kPrefix = "prefix";
constexpr std::string_view kSuffix = "suffix";

// The part of the table whose katakana is the row's name, or -1.
template <typename Table>
int32_t PartNamed(const Table& table, const std::string& name) {
    // The comparison is exact, and the index found serves for the spellings as well, which lie in
    // the same order as the table.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (name == table[i].japanese) return static_cast<int32_t>(i);
    return -1;
}

// One kind of part: the table's katakana, the spellings being filled, and each row's line.
template <typename Table, std::size_t N>
struct PartRows {
    // Both references must outlive this object: Take writes the English straight into the caller's
    // names, with no copy in between.
    const Table& table;
    std::array<EnglishHorsePart, N>& spellings;
    // One entry for each part, null until its row is seen. The pointers lead into the sheet's
    // records, so the sheet must stay alive and its records must not move while this is in use.
    std::vector<const SheetRecord*> rows = std::vector<const SheetRecord*>(N, nullptr);

    // Finds the part by its katakana, refuses unknown and repeated ones, and notes the row before
    // storing its English. A part of -1 must not get past the first Fail, since it is used as an
    // index right after.
    void Take(const SheetRecord& record) {
        const int32_t part = PartNamed(table, record.Text("name"));
        if (part < 0)
            record.Fail("name", "'" + record.Text("name") + "' is not a " + record.Text("part") + " of the game");
        if (rows[part]) record.Fail("name", "'" + record.Text("name") + "' is given twice");
        rows[part] = &record;
        const std::string english = record.EnglishName(kEnglishNameColumn, kEnglishHorsePartChars);
        if (english.empty()) record.Fail(kEnglishNameColumn, "every part needs its English");
        CopyText(spellings[part], english);
    }

    // A missing part has no line of its own, so the caller supplies one. The first gap ends the
    // check.
    void CheckEveryPartGiven(std::string_view kind, int line) const {
        for (std::size_t i = 0; i < N; ++i)
            if (!rows[i]) throw DataError(line, 1, std::string(kind) + " '" + table[i].japanese + "' has no row");
    }

    // The row of the longest spelling.
    const SheetRecord& Longest() const {
        // Call this only after CheckEveryPartGiven, because the comparison follows every pointer
        // and a null one would crash. Among spellings of equal length the first in table order is
        // taken.
        return **std::max_element(rows.begin(), rows.end(), [](const SheetRecord* a, const SheetRecord* b) {
            return a->Text(kEnglishNameColumn).size() < b->Text(kEnglishNameColumn).size();
        });
    }
};

}  // namespace

// The rows may come in any order, prefixes and suffixes mixed. Completeness is checked after the
// last row, and the length of the joined names after that, since it needs every spelling.
void CompileHorseNameParts(std::string_view csv, EnglishNames& names) {
    Sheet sheet(csv, kLayout);
    names.prefixes = {};
    names.suffixes = {};
    PartRows<decltype(kHorseNamePrefixes), kHorseNamePrefixes.size()> prefixes{kHorseNamePrefixes, names.prefixes};
    PartRows<decltype(kHorseNameSuffixes), kHorseNameSuffixes.size()> suffixes{kHorseNameSuffixes, names.suffixes};
    for (const SheetRecord& record : sheet.records()) {
        const std::string& part = record.Text("part");
        if (part == kPrefix) {
            prefixes.Take(record);
        } else if (part == kSuffix) {
            suffixes.Take(record);
        } else {
            record.Fail("part", "'" + part + "' is neither prefix nor suffix");
        }
    }
    const int last = sheet.records().empty() ? 1 : sheet.records().back().line();
    prefixes.CheckEveryPartGiven(kPrefix, last);
    suffixes.CheckEveryPartGiven(kSuffix, last);
    // The longest two make the longest name, which must fit the narrowest name field.
    const SheetRecord& prefix = prefixes.Longest();
    const SheetRecord& suffix = suffixes.Longest();
    // The 1 is the space between the parts: a prefix of 8 letters and a suffix of 9 make a name of
    // 18. If this longest pair fits, every other pair does too, so the combinations need not be
    // tried.
    const std::size_t longest = prefix.Text(kEnglishNameColumn).size() + 1 + suffix.Text(kEnglishNameColumn).size();
    if (longest > kEnglishHorseNameChars) {
        // The fault is placed at the longer of the two spellings, and at the prefix when they are
        // equal.
        const SheetRecord& longer =
            prefix.Text(kEnglishNameColumn).size() >= suffix.Text(kEnglishNameColumn).size() ? prefix : suffix;
        longer.Fail(kEnglishNameColumn, "'" + prefix.Text(kEnglishNameColumn) + " " + suffix.Text(kEnglishNameColumn) +
                                            "' has " + std::to_string(longest) + " characters, at most " +
                                            std::to_string(kEnglishHorseNameChars) + " fit");
    }
    // Set only after all checks have passed, so a sheet with a fault does not mark the names as
    // given.
    names.partsGiven = true;
    names.loaded = true;
}

// Writes the rows in table order, prefixes first, whatever order the source had. The three cells
// of a row must match the order of kLayout.columns, which also supplies the header.
std::string DecompileHorseNameParts(const EnglishNames& names) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < kHorseNamePrefixes.size(); ++i)
        rows.push_back({std::string(kPrefix), kHorseNamePrefixes[i].japanese, std::string(Text(names.prefixes[i]))});
    for (std::size_t i = 0; i < kHorseNameSuffixes.size(); ++i)
        rows.push_back({std::string(kSuffix), kHorseNameSuffixes[i].japanese, std::string(Text(names.suffixes[i]))});
    return WriteSheet({}, {kLayout.columns.begin(), kLayout.columns.end()}, rows);
}

}  // namespace brn::data
