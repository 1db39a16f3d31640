// The data the game ships with, read through the game's own loader from the build's game
// folder: the riders, a racing year shaped like the real one, and sire lines with character.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>

#include "data_sheets.h"
#include "world/files.h"
#include "world/sjis.h"

namespace brn {
namespace {

// Loads the game folder's data files into one world for the whole suite and checks that world
// against what the game is meant to ship. The tests reach it only through a const accessor, so
// none can change what another sees and they can run in any order. Checks on races go through
// ForEachRace, which hands each slot of the racing year to a visitor, and ValuesOf builds on it to
// gather the distinct values of one field.
class GameData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        world_ = std::make_unique<World>();
        FileReport report;
        // Zero means every file was read; otherwise the report names the file and the reason,
        // which the failure message passes on.
        ASSERT_EQ(LoadDataFiles(*world_, testing::kGameDir, &report), 0) << report.fileName << ": " << report.detail;
    }
    static void TearDownTestSuite() { world_.reset(); }

    static const World& world() { return *world_; }

    // Every race of the year, with its month.
    template <typename Visit>
    static void ForEachRace(Visit visit) {
        // A week slot counts through the whole year, so dividing by the weeks per month gives the
        // month: with 4 weeks, slot 23 gives 23 / 4 + 1 = 6 and slot 24 gives 7.
        for (int weekSlot = 0; weekSlot < world().weeksPerMonth * 12; ++weekSlot)
            for (int raceSlot = 0; raceSlot < world().racesPerDay; ++raceSlot)
                visit(weekSlot / world().weeksPerMonth + 1, world().calendar[weekSlot][raceSlot],
                      Text(world().raceNames[weekSlot][raceSlot]));
    }

    // The set drops duplicates, so a test can compare it with an exact list: a value that is
    // missing fails as surely as one that should not be there.
    template <typename Field>
    static std::set<int32_t> ValuesOf(Field field) {
        std::set<int32_t> values;
        ForEachRace([&](int, const RaceDefinition& race, std::string_view) { values.insert(field(race)); });
        return values;
    }

  private:
    static inline std::unique_ptr<World> world_;
};

TEST_F(GameData, ThirtyJockeysWithTheirNamesAndTheRestEmpty) {
    // Fatal on purpose: the loops below use the count as their bound.
    ASSERT_EQ(world().jockeyCount, 30);
    std::set<std::string_view> names;
    for (int slot = 0; slot < world().jockeyCount; ++slot) {
        std::string_view name = Text(world().jockeyNames[slot]);
        EXPECT_FALSE(name.empty()) << slot;
        // The limits count CP932 bytes, not characters. A name field holds 7 bytes with its NUL,
        // so 6 is the most that fits, and the player's name gets one byte less.
        EXPECT_LE(name.size(), slot == kPlayerJockey ? 5u : 6u) << slot;
        EXPECT_TRUE(Utf8FromCp932(name)) << slot;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 30u) << "every rider has a name of their own";
    for (int slot = world().jockeyCount; slot < kJockeySlots; ++slot) {
        EXPECT_TRUE(IsEmptyText(world().jockeyNames[slot])) << slot;
        // An unused slot must match a default record in every word, not just lack a name.
        EXPECT_EQ(world().jockeys[slot].words, JockeyRecord{}.words) << slot;
    }
}

TEST_F(GameData, RidersSkillsSpreadAroundThePlayers) {
    EXPECT_EQ(world().jockeys[kPlayerJockey].skill(), 0);
    std::set<int32_t> skills;
    // Slot 0 is the player, so the spread below is that of the other 29 riders.
    for (int slot = 1; slot < world().jockeyCount; ++slot) skills.insert(world().jockeys[slot].skill());
    // The player starts at 0, 10 or 20 and grows to about 15: some riders are far ahead,
    // some behind, most in between.
    EXPECT_LE(*skills.begin(), 5);
    // The set is sorted, so its first element is the lowest skill and its last the highest.
    EXPECT_GE(*skills.rbegin(), 25);
    // Among 29 riders this lets at most nine repeat a skill that another already has.
    EXPECT_GE(skills.size(), 20u);
    for (int slot = 0; slot < world().jockeyCount; ++slot)
        for (int word = 0; word < JockeyRecord::kWords; ++word) {
            if (word == 6) continue;  // the skill
            EXPECT_EQ(world().jockeys[slot].words[word], 0) << slot << " word " << word;
        }
}

TEST_F(GameData, SireLinesHaveNamesAndCharacter) {
    ASSERT_GE(world().bloodlineCount, 20);
    // The name table has 50 slots of 23 bytes, so the count may not pass 50, and a name of 22
    // bytes still leaves room for its NUL.
    ASSERT_LE(world().bloodlineCount, 50);
    std::set<std::string_view> names;
    std::set<int32_t> originKinds;
    // One line is enough to raise a flag, and different lines may raise different flags.
    bool sprinter = false, stayer = false, dirtLine = false, lateDeveloper = false;
    for (int slot = 0; slot < world().bloodlineCount; ++slot) {
        std::string_view name = Text(world().bloodlineNames[slot]);
        EXPECT_FALSE(name.empty()) << slot;
        EXPECT_LE(name.size(), 22u) << slot;
        names.insert(name);
        const auto& f = world().bloodlines[slot].factors;
        originKinds.insert(f[0]);
        // A chance of 1 never passes, 0 nearly always, 3 and more at least half the time.
        sprinter |= f[1] >= 4 && f[3] == 1;
        // The mirror of the sprinter test: the factor that must be strong there must be 1 here,
        // and the other way round, so no line can count as both.
        stayer |= (f[3] == 0 || f[3] >= 4) && f[1] == 1;
        dirtLine |= f[4] == 0;
        lateDeveloper |= f[5] == 0;
        // Factors 7 to 19 stay zero in the shipped sheet; factor 6 is left unchecked.
        for (int factor = 7; factor < 20; ++factor) EXPECT_EQ(f[factor], 0) << slot;
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(world().bloodlineCount));
    EXPECT_EQ(originKinds, (std::set<int32_t>{0, 1, 2})) << "foreign-bred lines, flagged lines and plain lines";
    EXPECT_TRUE(sprinter);
    EXPECT_TRUE(stayer);
    EXPECT_TRUE(dirtLine);
    EXPECT_TRUE(lateDeveloper);
    for (int slot = world().bloodlineCount; slot < kBloodlineSlots; ++slot)
        EXPECT_TRUE(IsEmptyText(world().bloodlineNames[slot])) << slot;
}

TEST_F(GameData, ACalendarOfFortyEightWeeksWithEveryRaceDayFull) {
    EXPECT_EQ(world().weeksPerMonth, 4);
    ASSERT_GE(world().racesPerDay, 1);
    ASSERT_LE(world().racesPerDay, 12);
    ForEachRace([](int month, const RaceDefinition& race, std::string_view name) {
        EXPECT_FALSE(name.empty()) << month;
        // The name field is 25 bytes long, so 24 leaves room for the NUL.
        EXPECT_LE(name.size(), 24u) << month;
        EXPECT_TRUE(Utf8FromCp932(name));
        // Both ends are exclusive: a purse of 1 passes and so does 17,849.
        EXPECT_LT(race.prize(), 17850) << month;
        EXPECT_GT(race.prize(), 0) << month;
        // Word 5 is reserved and has no column in the sheet.
        EXPECT_EQ(race.words[5], 0);
    });
    // Goes over every week slot of the table. When a day uses all kRaceSlots the inner loop has
    // nothing to check.
    for (int weekSlot = 0; weekSlot < kWeekSlots; ++weekSlot)
        for (int raceSlot = world().racesPerDay; raceSlot < kRaceSlots; ++raceSlot)
            EXPECT_EQ(world().calendar[weekSlot][raceSlot].condition(), 0) << "no race beyond the day's last";
}

TEST_F(GameData, EveryKindOfRaceIsRun) {
    // Compared both ways: each listed distance must be run somewhere in the year, and no race may
    // use another.
    EXPECT_EQ(ValuesOf([](const RaceDefinition& r) { return r.distance(); }),
              std::set<int32_t>(kRaceDistances.begin(), kRaceDistances.end()));
    EXPECT_EQ(ValuesOf([](const RaceDefinition& r) { return r.surface(); }), (std::set<int32_t>{0, 1}));
    EXPECT_EQ(ValuesOf([](const RaceDefinition& r) { return r.raceClass(); }),
              (std::set<int32_t>{-2, -1, 0, 1, 2, 3, 10, 15, 20, 30}));
    EXPECT_EQ(ValuesOf([](const RaceDefinition& r) { return r.weightRule(); }), (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ValuesOf([](const RaceDefinition& r) { return r.entryCategory(); }), (std::set<int32_t>{0, 1}));
    EXPECT_EQ(ValuesOf([](const RaceDefinition& r) { return r.ageRule(); }), (std::set<int32_t>{1, 2}))
        << "races for exactly an age and for an age or older";
    EXPECT_EQ(ValuesOf([](const RaceDefinition& r) { return r.sexRule(); }), (std::set<int32_t>{0, 1}))
        << "open races and fillies-only races";
}

TEST_F(GameData, ThreeYearOldsStartRacingInJuneWithDebutRaces) {
    int debuts = 0;
    ForEachRace([&](int month, const RaceDefinition& race, std::string_view) {
        // Rule 1 asks for exactly the condition age, rule 2 for that age or older. Age 3 admits a
        // three-year-old under both, age 4 under neither, and age 2 only under rule 2.
        bool admitsThree = race.ageRule() == 1 ? race.conditionAge() == 3 : race.conditionAge() <= 3;
        if (month < 6) {
            EXPECT_FALSE(admitsThree) << "month " << month;
        }
        // Class -1 marks a debut race. The return leaves only the visitor, and the walk goes on
        // with the next race.
        if (race.raceClass() != -1) return;
        ++debuts;
        EXPECT_GE(month, 6);
        EXPECT_EQ(race.ageRule(), 1);
        EXPECT_EQ(race.conditionAge(), 3);
    });
    // Without this count, a calendar with no debut race would pass the checks above.
    EXPECT_GE(debuts, 4);
}

TEST_F(GameData, TheRichestPursesGoToGradedRaces) {
    int rich = 0;
    std::set<int> richMonths;
    ForEachRace([&](int month, const RaceDefinition& race, std::string_view) {
        // The rule runs one way only: a rich race must be of class 15 or higher, but such a race
        // may pay less than 8,000.
        if (race.prize() < 8000) return;
        ++rich;
        richMonths.insert(month);
        EXPECT_GE(race.raceClass(), 15) << "a purse of " << race.prize() << " in month " << month;
    });
    EXPECT_GE(rich, 10);
    EXPECT_GE(richMonths.size(), 6u) << "big races spread over the seasons";
}

TEST_F(GameData, ConditionsClassesPayMoreAsTheyRise) {
    // The maidens' winners move up through classes 1, 2 and 3 to the open races.
    const int32_t classes[] = {0, 1, 2, 3};
    // Compares neighbours: 0 with 1, 1 with 2, and 2 with 3.
    for (int i = 0; i + 1 < 4; ++i) {
        int32_t lowerMax = 0;
        int32_t higherMin = INT32_MAX;
        ForEachRace([&](int, const RaceDefinition& race, std::string_view) {
            if (race.raceClass() == classes[i]) lowerMax = std::max(lowerMax, race.prize());
            if (race.raceClass() == classes[i + 1]) higherMin = std::min(higherMin, race.prize());
        });
        // The richest race of the lower class must pay less than the poorest of the higher, so the
        // ranges may not even touch. That each class has races at all is checked by
        // EveryKindOfRaceIsRun.
        EXPECT_LT(lowerMax, higherMin) << "class " << classes[i] << " against class " << classes[i + 1];
    }
}

}  // namespace
}  // namespace brn
