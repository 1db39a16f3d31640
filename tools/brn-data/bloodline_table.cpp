// bloodlines.csv <-> the bloodline table: the sire lines and the factors that give each
// its character when a new horse of the line is generated.

#include <array>

#include "data_error.h"
#include "data_tables.h"
#include "sheet.h"
#include "slot_extras.h"

namespace brn::data {
namespace {

// Factors 0 to 6 have a column each; 7 to 19 are read by nothing.
const SheetLayout kLayout{
    {"bloodlineCount"},
    {"slot", "name", "originKind", "shortRating", "middleRating", "longRating", "dirt", "growth", "whipTolerance"},
    {kEnglishNameColumn, kOtherWordsColumn, kNameTailColumn}};
constexpr int kFactorColumns = data_ranges::kBloodlineFactorsUsed;
// The columns "slot" and "name" come first, so factor 0 sits in column 2 (originKind) and factor 6
// in column 8 (whipTolerance).
constexpr int kFirstFactorColumn = 2;
constexpr std::array<int, kFactorColumns> kNamedFactors = {0, 1, 2, 3, 4, 5, 6};

// Holds only while the required columns of kLayout stay in factor order: factor 3 gives
// columns[5], longRating.
std::string_view FactorColumn(int factor) { return kLayout.columns[kFirstFactorColumn + factor]; }

}  // namespace

void CompileBloodlines(std::string_view csv, World& world, EnglishNames& names) {
    Sheet sheet(csv, kLayout);
    world.bloodlineCount = sheet.Setting("bloodlineCount", data_ranges::kBloodlineCount);
    // Cleared before the first row, so a factor that no cell sets stays 0 instead of keeping a
    // value from an earlier compile.
    world.bloodlines = {};
    world.bloodlineNames = {};
    names.bloodlines = {};
    SlotRows slots("bloodline", "bloodlineCount", world.bloodlineCount, kBloodlineSlots);
    // Set here but not reset when the column is missing, because the names are shared with the
    // other sources of a folder and one of those may have set it already.
    if (sheet.HasColumn(kEnglishNameColumn)) names.loaded = true;
    for (const SheetRecord& record : sheet.records()) {
        const int32_t slot = slots.Take(record);
        std::string name = record.Name("name", kHorseNameBytes - 1);
        auto& factors = world.bloodlines[slot].factors;
        // Factor 0 is a kind with a range of its own; factors 1 to 6 share the range of an inherit
        // chance, so the loop starts at 1.
        factors[0] = record.Int(FactorColumn(0), data_ranges::kOriginKind);
        for (int factor = 1; factor < kFactorColumns; ++factor)
            factors[factor] = record.Int(FactorColumn(factor), data_ranges::kInheritChance);
        ReadOtherWords(record, factors, kNamedFactors);
        StoreName(record, world.bloodlineNames[slot], name);
        CopyText(names.bloodlines[slot], record.EnglishName(kEnglishNameColumn, kEnglishBloodlineNameChars));
    }
    // Only once every row has been taken can a missing slot be told from one that comes later in
    // the sheet.
    slots.CheckEverySlotGiven(sheet);
}

std::string DecompileBloodlines(const World& world, const EnglishNames& names) {
    DecompiledRows rows(kLayout);
    // The second bound keeps a count larger than the table from reading past the end of the
    // arrays.
    for (int slot = 0; slot < world.bloodlineCount && slot < kBloodlineSlots; ++slot) {
        const auto& factors = world.bloodlines[slot].factors;
        const BloodlineName& name = world.bloodlineNames[slot];
        // The cells follow the column order of kLayout: slot and name here, then factors 0 to 6
        // from the loop below.
        std::vector<std::string> row = {std::to_string(slot),
                                        NameUtf8(Text(name), "bloodline slot " + std::to_string(slot))};
        for (int factor = 0; factor < kFactorColumns; ++factor) row.push_back(std::to_string(factors[factor]));
        rows.Add(std::move(row), factors, kNamedFactors, name, Text(names.bloodlines[slot]));
    }
    return rows.Write({{"bloodlineCount", world.bloodlineCount}}, names.loaded);
}

}  // namespace brn::data
