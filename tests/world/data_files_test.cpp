/*
 * Writes the three data files (jockeys, races, bloodlines) from a World, then checks their byte
 * layout and how they load back. Each test starts from the fixture's valid world, and most change
 * one thing in it, encode it into a temporary folder and run LoadDataFiles on a fresh World. The
 * outcome is read from the return value, 0 or -1, and from a FileReport that holds the fault, the
 * file's name and a detail text. Worlds are compared by encoding them again and comparing the
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "file_helpers.h"
#include "world/files.h"
#include "world/validation.h"
#include "world_fixture.h"

namespace brn {
namespace {

namespace fs = std::filesystem;
using testing::ReadWord;
using testing::TempFolder;
using testing::WriteBytes;

// Writes all three files even when a test cares about one, so that a refusal can only come from
// the file the test changed. The damage tests rely on the encoders writing out-of-range values as
// they stand.
void WriteDataFiles(const World& world, const fs::path& folder) {
    WriteBytes(folder / kJockeyFileName, EncodeJockeyFile(world));
    WriteBytes(folder / kRaceFileName, EncodeRaceFile(world));
    WriteBytes(folder / kBloodlineFileName, EncodeBloodlineFile(world));
}

// Pins the layout with literal numbers, since a round trip alone would still pass if encoder and
// decoder moved together.
TEST(DataFiles, ImagesHaveTheirExactLengthsAndOffsets) {
    auto world = testing::MakeValidWorld();
    Bytes jockeys = EncodeJockeyFile(*world);
    Bytes races = EncodeRaceFile(*world);
    Bytes bloodlines = EncodeBloodlineFile(*world);
    // The sizes are asserted first because the reads below index straight into the bytes. 1649 is
    // a 4-byte count, 35 records of 40 bytes and 35 names of 7 bytes.
    ASSERT_EQ(jockeys.size(), 1649u);
    // A 24-byte header, 48 weeks of 12 races at 32 bytes each, which ends at 18456, then 576 names
    // of 25 bytes: 18456 + 14400 = 32856.
    ASSERT_EQ(races.size(), 32856u);
    // A 4-byte count, 50 names of 23 bytes, which end at 1154, then 50 factor records of 80 bytes:
    // 1154 + 4000 = 5154. Here the names come before the records, unlike in the other two files.
    ASSERT_EQ(bloodlines.size(), 5154u);
    EXPECT_EQ(ReadWord(jockeys, 0), 30);
    // Skill is word 6 of a jockey's record, so for slot 0 it lies at byte 4 + 24 = 28.
    EXPECT_EQ(ReadWord(jockeys, 4 + 6 * 4), world->jockeys[0].skill());
    // Three bytes are compared so that the closing NUL is checked as well.
    EXPECT_EQ(std::memcmp(&jockeys[1404], "Me", 3), 0);
    EXPECT_EQ(ReadWord(races, 0), 4);
    EXPECT_EQ(ReadWord(races, 4), 8);
    EXPECT_EQ(ReadWord(races, 8), 7);
    // Week slot 1, race slot 2: the 14th definition, its prize is word 3.
    EXPECT_EQ(ReadWord(races, 24 + (12 + 2) * 32 + 12), world->calendar[1][2].prize());
    // Names are numbered like the definitions, week slot times 12 plus race slot, so this one is
    // number 14 and starts at 18456 + 350 = 18806.
    EXPECT_EQ(races[18456 + 25 * 14], static_cast<uint8_t>(world->raceNames[1][2][0]));
    EXPECT_EQ(ReadWord(bloodlines, 0), 3);
    EXPECT_EQ(std::memcmp(&bloodlines[4 + 23], "Line1", 6), 0);
    EXPECT_EQ(ReadWord(bloodlines, 1154 + 80 * 2), 2);  // factor 0 of bloodline 2
}

TEST(DataFiles, LoadReadsAllThreeFiles) {
    auto source = testing::MakeValidWorld();
    TempFolder folder;
    WriteDataFiles(*source, folder.path());
    auto world = std::make_unique<World>();
    FileReport report;
    ASSERT_EQ(LoadDataFiles(*world, folder.path(), &report), 0);
    EXPECT_EQ(report.fault, FileFault::None);
    EXPECT_EQ(EncodeJockeyFile(*world), EncodeJockeyFile(*source));
    EXPECT_EQ(EncodeRaceFile(*world), EncodeRaceFile(*source));
    EXPECT_EQ(EncodeBloodlineFile(*world), EncodeBloodlineFile(*source));
}

// The files are read in the order jockeys, races, bloodlines, and loading stops at the first one
// that fails without undoing the earlier ones.
TEST(DataFiles, MissingFileIsNamedAndTheFilesBeforeItStayLoaded) {
    auto source = testing::MakeValidWorld();
    for (const char* missing : {kJockeyFileName, kRaceFileName, kBloodlineFileName}) {
        SCOPED_TRACE(missing);
        TempFolder folder;
        WriteDataFiles(*source, folder.path());
        fs::remove(folder.path() / missing);
        auto world = std::make_unique<World>();
        FileReport report;
        EXPECT_EQ(LoadDataFiles(*world, folder.path(), &report), -1);
        EXPECT_EQ(report.fault, FileFault::Missing);
        EXPECT_EQ(report.fileName, missing);
        // Only with the last file missing have both others been read: 30 jockeys and 8 races a day
        // come from them, while the bloodline count keeps the 0 of a new World.
        if (std::string(missing) == kBloodlineFileName) {
            EXPECT_EQ(world->jockeyCount, 30);
            EXPECT_EQ(world->racesPerDay, 8);
            EXPECT_EQ(world->bloodlineCount, 0);
        }
    }
}

// One way to spoil one file. Each case sets exactly one of the two functions: damage for a wrong
// value in a file of the right length, damageBytes for a wrong length, which no World can produce.
struct DamageCase {
    const char* name;
    const char* file;
    std::function<void(World&)> damage;
    std::function<void(Bytes&)> damageBytes;
};

// Each case must be refused as Damaged under the name of the spoiled file, with a detail text that
// is not empty.
TEST(DataFiles, DamagedFilesAreRefusedAndNamed) {
    const DamageCase cases[] = {
        {"jockey file short", kJockeyFileName, nullptr, [](Bytes& b) { b.pop_back(); }},
        {"race file long", kRaceFileName, nullptr, [](Bytes& b) { b.push_back(0); }},
        {"bloodline file empty", kBloodlineFileName, nullptr, [](Bytes& b) { b.clear(); }},
        {"11 jockeys", kJockeyFileName, [](World& w) { w.jockeyCount = 11; }, nullptr},
        {"36 jockeys", kJockeyFileName, [](World& w) { w.jockeyCount = 36; }, nullptr},
        {"jockey name without NUL", kJockeyFileName, [](World& w) { w.jockeyNames[34].fill('a'); }, nullptr},
        {"5 weeks a month", kRaceFileName, [](World& w) { w.weeksPerMonth = 5; }, nullptr},
        {"0 weeks a month", kRaceFileName, [](World& w) { w.weeksPerMonth = 0; }, nullptr},
        {"no races a day", kRaceFileName, [](World& w) { w.racesPerDay = 0; }, nullptr},
        {"13 races a day", kRaceFileName, [](World& w) { w.racesPerDay = 13; }, nullptr},
        {"distance off the course table", kRaceFileName, [](World& w) { w.calendar[3][1].distance() = 1500; }, nullptr},
        {"unknown class", kRaceFileName, [](World& w) { w.calendar[47][7].raceClass() = 5; }, nullptr},
        {"purse at the limit", kRaceFileName, [](World& w) { w.calendar[0][0].prize() = 17850; }, nullptr},
        {"negative purse", kRaceFileName, [](World& w) { w.calendar[0][0].prize() = -1; }, nullptr},
        {"weight rule 6", kRaceFileName, [](World& w) { w.calendar[5][5].weightRule() = 6; }, nullptr},
        {"surface 2", kRaceFileName, [](World& w) { w.calendar[5][5].surface() = 2; }, nullptr},
        {"entry category 2", kRaceFileName, [](World& w) { w.calendar[5][5].entryCategory() = 2; }, nullptr},
        {"enterable race beyond the day", kRaceFileName, [](World& w) { w.calendar[9][10].condition() = 103; },
         nullptr},
        {"race name without NUL", kRaceFileName, [](World& w) { w.raceNames[47][11].fill('r'); }, nullptr},
        {"no bloodlines", kBloodlineFileName, [](World& w) { w.bloodlineCount = 0; }, nullptr},
        {"51 bloodlines", kBloodlineFileName, [](World& w) { w.bloodlineCount = 51; }, nullptr},
        {"bloodline name without NUL", kBloodlineFileName, [](World& w) { w.bloodlineNames[49].fill('b'); }, nullptr},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = testing::MakeValidWorld();
        // A nullptr in the table makes an empty std::function, which throws when called, hence the
        // test before each call.
        if (c.damage) c.damage(*source);
        TempFolder folder;
        WriteDataFiles(*source, folder.path());
        if (c.damageBytes) {
            auto good = testing::MakeValidWorld();
            // The encoder has to match the file: another file's image would be refused for its own
            // length, and the case would prove nothing about the byte added or removed.
            Bytes bytes = std::string(c.file) == kJockeyFileName ? EncodeJockeyFile(*good)
                          : std::string(c.file) == kRaceFileName ? EncodeRaceFile(*good)
                                                                 : EncodeBloodlineFile(*good);
            c.damageBytes(bytes);
            WriteBytes(folder.path() / c.file, bytes);
        }
        auto world = std::make_unique<World>();
        FileReport report;
        EXPECT_EQ(LoadDataFiles(*world, folder.path(), &report), -1);
        EXPECT_EQ(report.fault, FileFault::Damaged);
        EXPECT_EQ(report.fileName, c.file);
        EXPECT_FALSE(report.detail.empty());
    }
}

// One value out of range, set in the World before encoding, so the file keeps its right length and
// only the range check can refuse it.
struct RangeCase {
    const char* file;
    std::function<void(World&)> craft;
    const char* detail;  // what the refusal says: the value and its place
};

// The values the game counts, indexes, divides or adds with, crafted past the ranges that
// brn-data keeps to: the game refuses each file at start and names the value.
TEST(DataFiles, ValuesTheGameCountsWithAreKeptToTheRangesOfBrnData) {
    // Races are named in the detail as week slot times 100 plus race slot, so calendar[1][2] is
    // race 102, although it is number 14 in the file. Slot 29 is the last of the fixture's 30
    // jockeys, so its skill is still checked.
    const RangeCase refused[] = {
        {kJockeyFileName, [](World& w) { w.jockeys[3].skill() = 2147483647; }, "jockey slot 3 skill 2147483647"},
        {kJockeyFileName, [](World& w) { w.jockeys[0].skill() = -1; }, "jockey slot 0 skill -1 is outside 0 to 99"},
        {kJockeyFileName, [](World& w) { w.jockeys[29].skill() = 100; }, "jockey slot 29 skill 100"},
        {kJockeyFileName, [](World& w) { w.jockeyCount = 36; }, "jockeyCount 36 is outside 12 to 35"},
        {kRaceFileName, [](World& w) { w.racesPerDay = 13; }, "racesPerDay 13 is outside 1 to 12"},
        {kRaceFileName, [](World& w) { w.weeksPerMonth = -4; }, "weeksPerMonth -4"},
        {kRaceFileName, [](World& w) { w.calendar[0][0].prize() = INT32_MIN; }, "race 0 prize -2147483648"},
        {kRaceFileName, [](World& w) { w.calendar[1][2].weightRule() = 99; }, "race 102 weightRule 99"},
        {kRaceFileName, [](World& w) { w.calendar[1][2].distance() = 0; }, "race 102 distance 0"},
        {kBloodlineFileName, [](World& w) { w.bloodlines[2].factors[0] = 3; }, "bloodline slot 2 factor 0 3"},
        {kBloodlineFileName, [](World& w) { w.bloodlines[1].factors[6] = 101; }, "bloodline slot 1 factor 6 101"},
        {kBloodlineFileName, [](World& w) { w.bloodlines[0].factors[3] = INT32_MIN; }, "factor 3 -2147483648"},
        {kBloodlineFileName, [](World& w) { w.bloodlineCount = 51; }, "bloodlineCount 51 is outside 1 to 50"},
    };
    for (const RangeCase& c : refused) {
        SCOPED_TRACE(c.detail);
        auto source = testing::MakeValidWorld();
        c.craft(*source);
        TempFolder folder;
        WriteDataFiles(*source, folder.path());
        auto world = std::make_unique<World>();
        FileReport report;
        EXPECT_EQ(LoadDataFiles(*world, folder.path(), &report), -1);
        EXPECT_EQ(report.fault, FileFault::Damaged);
        EXPECT_EQ(report.fileName, c.file);
        // The expected text is only searched for, so a case may give just the start of the
        // message, or a piece from its middle.
        EXPECT_NE(report.detail.find(c.detail), std::string::npos) << report.detail;
    }
    // The edges of the ranges load, and so do the words the game never reads.
    const std::function<void(World&)> accepted[] = {
        [](World& w) { w.jockeys[3].skill() = 99; },
        [](World& w) { w.jockeys[34].skill() = -5; },            // a slot beyond jockeyCount
        [](World& w) { w.jockeys[3].yearRides() = INT32_MAX; },  // a new game starts every count again
        [](World& w) { w.bloodlines[1].factors[6] = 100; },
        [](World& w) { w.bloodlines[1].factors[7] = INT32_MIN; },
        [](World& w) { w.bloodlines[40].factors[0] = 9; },  // beyond bloodlineCount
        [](World& w) { w.calendar[0][0].prize() = kPurseLimit - 1; },
    };
    // Each change is loaded by itself, so a refusal points to one value; the detail is printed
    // because it names that value.
    for (const auto& craft : accepted) {
        auto source = testing::MakeValidWorld();
        craft(*source);
        TempFolder folder;
        WriteDataFiles(*source, folder.path());
        auto world = std::make_unique<World>();
        FileReport report;
        EXPECT_EQ(LoadDataFiles(*world, folder.path(), &report), 0) << report.detail;
    }
}

// Decodes into a world that already holds valid tables, so anything copied before the refusal
// would show as a difference from the bytes taken beforehand. The bad race class sits in
// definition 10 * 12 + 3 = 123, far behind the header, where a decoder that stored as it read
// would already have changed much.
TEST(DataFiles, RefusedFileLeavesItsTablesUntouched) {
    auto world = testing::MakeValidWorld();
    Bytes before = EncodeRaceFile(*world);
    auto damaged = testing::MakeValidWorld();
    damaged->dataVersion = 99;
    damaged->calendar[10][3].raceClass() = 4;
    std::string detail;
    EXPECT_FALSE(DecodeRaceFile(EncodeRaceFile(*damaged), *world, &detail));
    EXPECT_EQ(EncodeRaceFile(*world), before);
}

// The fixture has 8 races a day, so race slots 8 to 11 are unused. They pass as long as they
// cannot be entered; the damage table holds the opposite case, slot 10 with condition 103, which
// is refused.
TEST(DataFiles, UnusedSlotsMayStayEmpty) {
    auto world = testing::MakeValidWorld();
    // Race slots beyond the day hold nothing and cannot be entered (condition 0).
    EXPECT_EQ(world->calendar[0][11].condition(), 0);
    auto copy = std::make_unique<World>();
    EXPECT_TRUE(DecodeRaceFile(EncodeRaceFile(*world), *copy));
}

}  // namespace
}  // namespace brn
