// races.csv <-> the race calendar: every race of the year, by month, week and race number.

#include <array>

#include "data_error.h"
#include "data_tables.h"
#include "sheet.h"
#include "slot_extras.h"
#include "world/validation.h"

namespace brn::data {
namespace {

const SheetLayout kLayout{{"weeksPerMonth", "racesPerDay", "dataVersion"},
                          {"month", "week", "race", "name", "distance", "surface", "condition", "raceClass", "prize",
                           "weightRule", "entryCategory"},
                          {kEnglishNameColumn, kOtherWordsColumn, kNameTailColumn}};
// These words have their own columns, so the otherWords column refuses them on reading and leaves
// them out on writing.
constexpr std::array<int, 7> kNamedWords = {0, 1, 2, 3, 4, 6, 7};  // word 5 is reserved
constexpr int kMonths = 12;

// condition: hundreds 1 (exactly the age) or 2 (the age or older), tens 0 (open) or 1
// (fillies and mares), units the age, 3 to 7 as the horses are.
int32_t ReadCondition(const SheetRecord& record) {
    using namespace data_ranges;
    // The bounds are only a coarse filter on the hundreds; IsRaceCondition then judges the digits.
    // For example, 214 has age rule 2, sex rule 1 and age 4: fillies and mares of four or older.
    int32_t condition = record.Int("condition", kConditionAgeRule.low * 100, kConditionAgeRule.high * 100 + 99);
    if (!IsRaceCondition(condition))
        record.Fail("condition", std::to_string(condition) +
                                     " is not age rule (1 exactly, 2 or older), sex rule (0 open, 1 fillies), "
                                     "age (3 to 7)");
    return condition;
}

void ReadRace(const SheetRecord& record, RaceDefinition& race) {
    race.distance() = record.Int("distance", 0, INT32_MAX);
    // Int lets any non-negative number through, so an unlisted distance gets this message and not
    // one about a range.
    if (!IsCourseDistance(race.distance()))
        record.Fail("distance", std::to_string(race.distance()) + " is not one of the twelve course distances");
    race.surface() = record.OneOf("surface", data_ranges::kSurfaces);
    race.condition() = ReadCondition(record);
    race.raceClass() = record.OneOf("raceClass", data_ranges::kRaceClasses);
    race.prize() = record.Int("prize", data_ranges::kPrize);
    race.weightRule() = record.Int("weightRule", data_ranges::kWeightRule);
    race.entryCategory() = record.OneOf("entryCategory", data_ranges::kEntryCategories);
    // Words not listed in the cell keep their value, so the caller must hand over a zeroed race.
    ReadOtherWords(record, race.words, kNamedWords);
}

// Checks the whole name field, not just the text before its NUL, so a slot holding nothing but
// leftover name bytes is not blank and keeps its row.
bool IsBlank(const RaceDefinition& race, const RaceName& name) {
    for (int32_t word : race.words)
        if (word != 0) return false;
    for (char c : name)
        if (c != '\0') return false;
    return true;
}

}  // namespace

void CompileRaces(std::string_view csv, World& world, EnglishNames& names) {
    Sheet sheet(csv, kLayout);
    world.weeksPerMonth = sheet.Setting("weeksPerMonth", data_ranges::kWeeksPerMonth);
    world.racesPerDay = sheet.Setting("racesPerDay", data_ranges::kRacesPerDay);
    world.dataVersion = sheet.Setting("dataVersion", INT32_MIN, INT32_MAX);
    // Only ever set here, not cleared: a sheet without the column leaves the flag as the caller
    // had it.
    if (sheet.HasColumn(kEnglishNameColumn)) names.loaded = true;
    // Cleared first because words without a column are written only when a row lists them; old
    // values would otherwise survive.
    world.calendar = {};
    world.raceNames = {};
    names.races = {};
    std::array<std::array<bool, kRaceSlots>, kWeekSlots> seen{};
    for (const SheetRecord& record : sheet.records()) {
        int32_t month = record.Int("month", 1, kMonths);
        int32_t week = record.Int("week", 1, world.weeksPerMonth);
        int32_t raceSlot = record.Int("race", 1, world.racesPerDay) - 1;
        int32_t weekSlot = (month - 1) * world.weeksPerMonth + week - 1;
        if (seen[weekSlot][raceSlot])
            record.Fail("race", "race " + std::to_string(raceSlot + 1) + " of month " + std::to_string(month) +
                                    " week " + std::to_string(week) + " is given twice");
        seen[weekSlot][raceSlot] = true;
        // One byte less than the field, which leaves room for the NUL.
        std::string name = record.Name("name", kRaceNameBytes - 1);
        ReadRace(record, world.calendar[weekSlot][raceSlot]);
        StoreName(record, world.raceNames[weekSlot][raceSlot], name);
        CopyText(names.races[weekSlot][raceSlot], record.EnglishName(kEnglishNameColumn, kEnglishRaceNameChars));
    }
    // Every race number of every race day is run, so each needs a race.
    for (int weekSlot = 0; weekSlot < world.weeksPerMonth * kMonths; ++weekSlot)
        for (int raceSlot = 0; raceSlot < world.racesPerDay; ++raceSlot)
            if (!seen[weekSlot][raceSlot])
                sheet.FailSetting("racesPerDay", "month " + std::to_string(weekSlot / world.weeksPerMonth + 1) +
                                                     " week " + std::to_string(weekSlot % world.weeksPerMonth + 1) +
                                                     " has no race " + std::to_string(raceSlot + 1));
}

std::string DecompileRaces(const World& world, const EnglishNames& names) {
    DecompiledRows rows(kLayout);
    // The limits keep both loops inside the arrays when world holds larger settings. With
    // weeksPerMonth at zero or below the outer loop does not run, so the divisions by it are not
    // reached.
    int weeks = std::min(world.weeksPerMonth * kMonths, kWeekSlots);
    int races = std::min(world.racesPerDay, kRaceSlots);
    for (int weekSlot = 0; weekSlot < weeks; ++weekSlot) {
        for (int raceSlot = 0; raceSlot < races; ++raceSlot) {
            const RaceDefinition& race = world.calendar[weekSlot][raceSlot];
            const RaceName& name = world.raceNames[weekSlot][raceSlot];
            if (IsBlank(race, name)) continue;
            std::string raceId = "race " + std::to_string(MakeRaceId(weekSlot, raceSlot));
            // The cells must follow the order of kLayout.columns; Add does not check them against
            // the header.
            rows.Add(
                {std::to_string(weekSlot / world.weeksPerMonth + 1), std::to_string(weekSlot % world.weeksPerMonth + 1),
                 std::to_string(raceSlot + 1), NameUtf8(Text(name), raceId), std::to_string(race.distance()),
                 std::to_string(race.surface()), std::to_string(race.condition()), std::to_string(race.raceClass()),
                 std::to_string(race.prize()), std::to_string(race.weightRule()), std::to_string(race.entryCategory())},
                race.words, kNamedWords, name, Text(names.races[weekSlot][raceSlot]));
        }
    }
    return rows.Write({{"weeksPerMonth", world.weeksPerMonth},
                       {"racesPerDay", world.racesPerDay},
                       {"dataVersion", world.dataVersion}},
                      names.loaded);
}

}  // namespace brn::data
