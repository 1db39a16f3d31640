// jockeys.csv <-> the jockey table: who rides, and how well.

#include <array>

#include "data_error.h"
#include "data_tables.h"
#include "sheet.h"
#include "slot_extras.h"

namespace brn::data {
namespace {

const SheetLayout kLayout{
    {"jockeyCount"}, {"slot", "name", "skill"}, {kEnglishNameColumn, kOtherWordsColumn, kNameTailColumn}};
// Both directions use this list to tell the word with its own column from the others, so it must
// name the same word that skill() refers to.
constexpr std::array<int, 1> kNamedWords = {6};  // skill; a data file's season statistics stay 0

}  // namespace

void CompileJockeys(std::string_view csv, World& world, EnglishNames& names) {
    Sheet sheet(csv, kLayout);
    world.jockeyCount = sheet.Setting("jockeyCount", data_ranges::kJockeyCount);
    // The whole table is reset first, so words that no cell sets stay 0 and nothing remains from
    // an earlier compile.
    world.jockeys = {};
    world.jockeyNames = {};
    names.jockeys = {};
    SlotRows slots("jockey", "jockeyCount", world.jockeyCount, kJockeySlots);
    // Only ever switched on here: an earlier source of the same folder may have set it, and a
    // missing column must not undo that.
    if (sheet.HasColumn(kEnglishNameColumn)) names.loaded = true;
    for (const SheetRecord& record : sheet.records()) {
        const int32_t slot = slots.Take(record);
        // The player's slot has a length limit of its own; the other jockeys may use one byte less
        // than kJockeyNameBytes.
        std::string name = record.Name("name", slot == kPlayerJockey ? kPlayerNameBytes : kJockeyNameBytes - 1);
        JockeyRecord& jockey = world.jockeys[slot];
        jockey.skill() = record.Int("skill", data_ranges::kJockeySkill);
        ReadOtherWords(record, jockey.words, kNamedWords);
        StoreName(record, world.jockeyNames[slot], name);
        CopyText(names.jockeys[slot], record.EnglishName(kEnglishNameColumn, kEnglishJockeyNameChars));
    }
    // Comes after the loop because rows may name their slots in any order, and a gap shows only at
    // the end.
    slots.CheckEverySlotGiven(sheet);
}

std::string DecompileJockeys(const World& world, const EnglishNames& names) {
    DecompiledRows rows(kLayout);
    // Stops at the table's size even if the stored count is larger, so no slot outside the arrays
    // is read.
    for (int slot = 0; slot < world.jockeyCount && slot < kJockeySlots; ++slot) {
        const JockeyRecord& jockey = world.jockeys[slot];
        const JockeyName& name = world.jockeyNames[slot];
        rows.Add({std::to_string(slot), NameUtf8(Text(name), "jockey slot " + std::to_string(slot)),
                  std::to_string(jockey.skill())},
                 jockey.words, kNamedWords, name, Text(names.jockeys[slot]));
    }
    return rows.Write({{"jockeyCount", world.jockeyCount}}, names.loaded);
}

}  // namespace brn::data
