/*
 * Checks the saved game as bytes and as a file: where each block lies, which contents are refused,
 * and what a failed save or load leaves behind. The tests start from a valid world, encode it,
 * change either the world before encoding or the bytes after it, and then decode or load the
 * result. Refusals are checked from two sides: the fault that is reported, and a second encoding
 * of the target world, which must equal the one taken before the call. Saves that fail are checked
 * against the previous file's bytes and the number of files in the folder.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#endif

#include <csignal>
#include <cstring>
#include <functional>

#include "file_helpers.h"
#include "world/file_access.h"
#include "world/files.h"
#include "world_fixture.h"

namespace brn {
namespace {

using testing::PutWord;
using testing::ReadBytes;
using testing::ReadWord;
using testing::TempFolder;
using testing::WriteBytes;

// Pins the file layout with literal offsets, so that a changed record size or block order fails
// here even when encoder and decoder still agree with each other. The blocks follow one another
// without padding: 8 bytes of header, 600 horses of 124 bytes up to 74408, 600 histories of 120
// bytes up to 146408, then 600 names of 23 bytes up to 160208.
TEST(SavedGame, BlocksLieAtTheirOffsets) {
    auto world = testing::MakeValidWorld();
    Bytes bytes = EncodeSavedGame(*world);
    ASSERT_EQ(bytes.size(), 168029u);
    EXPECT_EQ(ReadWord(bytes, 0), 40);
    EXPECT_EQ(ReadWord(bytes, 4), 7);
    // The age is word 24 of a horse's record: 8 + 7 * 124 + 96 = byte 972.
    EXPECT_EQ(ReadWord(bytes, 8 + 7 * 124 + 24 * 4), world->horses[7].age());         // horse 7 age
    EXPECT_EQ(ReadWord(bytes, 74408 + 7 * 120), world->histories[7].raceId[0]);       // history raceId
    EXPECT_EQ(ReadWord(bytes, 74408 + 7 * 120 + 40), world->histories[7].place[0]);   // then the places
    EXPECT_EQ(ReadWord(bytes, 74408 + 7 * 120 + 80), world->histories[7].jockey[0]);  // then the jockeys
    // Comparing 7 bytes takes in the NUL after the six letters, so a longer name that starts the
    // same would fail.
    EXPECT_EQ(std::memcmp(&bytes[146408 + 7 * 23], "Horse7", 7), 0);
    EXPECT_EQ(std::memcmp(&bytes[160208], "Holder", 7), 0);
    EXPECT_EQ(std::memcmp(&bytes[160484], "J1", 3), 0);
    EXPECT_EQ(std::memcmp(&bytes[160554], "Horse7", 7), 0);
    EXPECT_EQ(std::memcmp(&bytes[160784], "Me", 3), 0);
    // Jockey 0 is the player. Its record starts at 161029, after 35 jockey names of 7 bytes from
    // 160784, and word 4 of it lies at 161045.
    EXPECT_EQ(ReadWord(bytes, 161029 + 4 * 4), 99);  // player's reserved word
    EXPECT_EQ(ReadWord(bytes, 162429), 1000);        // first record distance
    EXPECT_EQ(ReadWord(bytes, 162573), 1234);
    EXPECT_EQ(ReadWord(bytes, 162693), 5678);
    // The names of the last results form a 12 by 12 table, race first and runner second, so race 2
    // starts 24 names in. The whole table takes 144 * 23 = 3312 bytes and ends at 166125.
    EXPECT_EQ(std::memcmp(&bytes[162813 + (2 * 12) * 23], "Runner", 7), 0);
    // Each race's last result takes 39 words, so the twelve of them fill 1872 bytes and end at
    // 167997.
    EXPECT_EQ(ReadWord(bytes, 166125 + 2 * 39 * 4), 5);
    const int32_t tail[] = {5, 3, 9, 500, 1996, 2, 1, 1};  // race, week, month, reserved, year, level, pass, flag
    // The eight closing words run from 167997 to 168029, which is the file size asserted at the
    // top.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ReadWord(bytes, 167997 + 4 * i), tail[i]) << i;
}

// Guards against a loader or saver that tidies up what it does not understand. The file is changed
// in places the game gives no meaning to, and both changes must come back after a load and a save.
TEST(SavedGame, SaveAfterLoadIsByteIdentical) {
    auto source = testing::MakeValidWorld();
    Bytes original = EncodeSavedGame(*source);
    // Odd bytes after a NUL and in a reserved word must survive the round trip.
    original[146408 + 7 * 23 + 20] = 0xAB;
    // This is word 1 of race 5's last result, at byte 166125 + 780 + 4 = 166909.
    PutWord(original, 166125 + 5 * 39 * 4 + 4, -77);
    TempFolder folder;
    WriteBytes(folder.path() / kSaveFileName, original);

    auto world = std::make_unique<World>();
    // A save carries only its own blocks, so the target world needs the tables of the data files
    // first. The load also compares the data version in the file with the one in the world.
    testing::FillStaticData(*world);
    ASSERT_EQ(LoadGame(*world, folder.path()), 0);
    ASSERT_EQ(SaveGame(*world, folder.path()), 0);
    EXPECT_EQ(ReadBytes(folder.path() / kSaveFileName), original);
}

// The first word is no ground for refusing a file. Its value is not kept either, so a loaded 41
// does not come back on the next save. The second word, the data version, is the one that must
// match.
TEST(SavedGame, AnyFormatTagLoads) {
    auto source = testing::MakeValidWorld();
    Bytes bytes = EncodeSavedGame(*source);
    PutWord(bytes, 0, 41);
    auto world = std::make_unique<World>();
    testing::FillStaticData(*world);
    EXPECT_EQ(DecodeSavedGame(bytes, *world), FileFault::None);
    EXPECT_EQ(world->clock.year, 1996);
    // Saving writes the tag 40 again.
    EXPECT_EQ(ReadWord(EncodeSavedGame(*world), 0), 40);
}

// The jockey count and the race calendar belong to the data files and must not be replaced by a
// load, while the jockeys' names do come from the save. The two worlds are given different counts,
// 35 and 30, so that a copied count would show.
TEST(SavedGame, LoadKeepsTheDataFilesTables) {
    auto source = testing::MakeValidWorld();
    source->jockeyCount = 35;  // saved with other data files of the same version
    Bytes bytes = EncodeSavedGame(*source);
    auto world = std::make_unique<World>();
    testing::FillStaticData(*world);
    world->calendar[0][0].prize() = 4321;
    ASSERT_EQ(DecodeSavedGame(bytes, *world), FileFault::None);
    EXPECT_EQ(world->jockeyCount, 30);
    EXPECT_EQ(world->calendar[0][0].prize(), 4321);
    EXPECT_EQ(Text(world->jockeyNames[0]), "Me");
}

// Both refusals return -1, and only the report tells them apart. The folder is still empty at the
// first load, which makes the file missing. The second load finds a well-formed file whose data
// version is 8 where the world has 7.
TEST(SavedGame, MissingFileAndOtherVersionAreRefusedWithTheWorldUntouched) {
    auto world = testing::MakeValidWorld();
    Bytes before = EncodeSavedGame(*world);
    TempFolder folder;
    FileReport report;
    EXPECT_EQ(LoadGame(*world, folder.path(), &report), -1);
    EXPECT_EQ(report.fault, FileFault::Missing);

    auto other = testing::MakeValidWorld();
    other->dataVersion = 8;
    // A different year makes the two worlds encode differently, so a load that copied the clock
    // before checking the version would be caught by the last comparison.
    other->clock.year = 2001;
    WriteBytes(folder.path() / kSaveFileName, EncodeSavedGame(*other));
    EXPECT_EQ(LoadGame(*world, folder.path(), &report), -1);
    EXPECT_EQ(report.fault, FileFault::VersionMismatch);
    EXPECT_EQ(EncodeSavedGame(*world), before);
}

// One way to spoil a valid world. The name appears in the trace of a failing case, and the
// function makes the edit before the world is encoded.
struct SaveDamage {
    const char* name;
    std::function<void(World&)> damage;
};

TEST(SavedGame, DamagedSavesAreRefusedWithTheWorldUntouched) {
    const SaveDamage cases[] = {
        {"month 0", [](World& w) { w.clock.month = 0; }},
        {"month 13", [](World& w) { w.clock.month = 13; }},
        {"week 5", [](World& w) { w.clock.week = 5; }},
        {"race beyond the day", [](World& w) { w.clock.raceNumber = 9; }},
        {"race 0", [](World& w) { w.clock.raceNumber = 0; }},
        {"level 0", [](World& w) { w.gameLevel = 0; }},
        {"level 4", [](World& w) { w.gameLevel = 4; }},
        {"age 8", [](World& w) { w.horses[14].age() = 8; }},
        {"age 2", [](World& w) { w.horses[14].age() = 2; }},
        {"age -2", [](World& w) { w.horses[14].age() = -2; }},
        {"sex 3", [](World& w) { w.horses[1].sex() = 3; }},
        {"planned week 48", [](World& w) { w.horses[7].plannedWeek() = 48; }},
        {"planned race 12", [](World& w) { w.horses[7].plannedRace() = 12; }},
        {"planned race -1 with a week", [](World& w) { w.horses[7].plannedRace() = -1; }},
        {"negative sire", [](World& w) { w.horses[7].sire() = -1; }},
        {"sire line 50", [](World& w) { w.horses[7].sire() = 150; }},
        {"regular jockey beyond the count", [](World& w) { w.horses[7].regularJockey() = 30; }},
        {"negative second jockey", [](World& w) { w.horses[7].secondJockey() = -1; }},
        {"history week slot 48", [](World& w) { w.histories[7].raceId[0] = 4800; }},
        {"history race slot 12", [](World& w) { w.histories[7].raceId[0] = 112; }},
        {"history place 0", [](World& w) { w.histories[7].place[0] = 0; }},
        {"history place 13", [](World& w) { w.histories[7].place[0] = 13; }},
        {"history jockey beyond the count", [](World& w) { w.histories[7].jockey[3] = 31; }},
        {"half-empty history entry", [](World& w) { w.histories[7].place[5] = 1; }},
        {"negative starts", [](World& w) { w.horses[7].starts() = -1; }},
        {"more wins than starts", [](World& w) { w.horses[7].wins() = w.horses[7].starts() + 1; }},
        {"rating too low to race", [](World& w) { w.horses[7].distanceRating(2) = 999; }},
        {"rating beyond any horse", [](World& w) { w.horses[7].distanceRating(0) = 10000; }},
        {"pace that overflows a stride", [](World& w) { w.horses[7].paceLate() = 70000; }},
        {"running style 4", [](World& w) { w.horses[7].runningStyle() = 4; }},
        {"distance type 4", [](World& w) { w.horses[7].distanceType() = 4; }},
        {"negative form", [](World& w) { w.horses[7].formAndDirt() = -1; }},
        {"class earnings for a crushing weight", [](World& w) { w.horses[7].classEarnings() = 100000; }},
        {"prize for a crushing handicap", [](World& w) { w.horses[7].totalPrize() = 100000; }},
        {"negative jockey skill", [](World& w) { w.jockeys[3].skill() = -1; }},
        // Counters and dates beyond a very long career: later race days would overflow them.
        {"year near the end of int32", [](World& w) { w.clock.year = 0x7FFFFFFF; }},
        {"year before the first", [](World& w) { w.clock.year = 1994; }},
        {"retired horse's prize",
         [](World& w) {
             // Age -1 marks a retired horse. Retirement lifts the checks on the racing figures,
             // but the prize and the number of starts are still held to their limits.
             w.horses[7].age() = -1;
             w.horses[7].totalPrize() = 0x7FFFFFFF;
         }},
        {"retired horse's negative starts",
         [](World& w) {
             w.horses[7].age() = -1;
             w.horses[7].starts() = -1;
         }},
        {"jockey's career rides", [](World& w) { w.jockeys[3].careerRides() = 0x7FFFFFFF; }},
        {"jockey's wins beyond the rides",
         [](World& w) { w.jockeys[3].careerWins() = w.jockeys[3].careerRides() + 1; }},
        {"jockey's rides of the year", [](World& w) { w.jockeys[3].yearRides() = 0x7FFFFFFF; }},
        {"jockey's prize of the year", [](World& w) { w.jockeys[3].yearPrize() = 0x7FFFFFFF; }},
        {"hall jockey's prize", [](World& w) { w.hallJockeys[2].prize() = 0x7FFFFFFF; }},
        {"hall horse's foaling year", [](World& w) { w.hallHorses[2].foalingYear() = -5; }},
        {"record distance", [](World& w) { w.recordTimes[4].distance() = 1900; }},
        // What play never leaves behind: the rules every race day keeps.
        {"horse aged 7 in the youngest band", [](World& w) { w.horses[7].age() = 7; }},
        {"plan naming an empty race slot",
         [](World& w) {
             // Week slot 0 and race slot 11 are each within range. The plan is refused because the
             // calendar has no race at that place.
             w.horses[7].plannedWeek() = 0;
             w.horses[7].plannedRace() = 11;
         }},
        {"gap in a horse's history",
         [](World& w) {
             // Entry 1 is complete and its values are in range, but entry 0 before it is empty. A
             // history has to be filled from the front.
             w.histories[7].Clear();
             w.histories[7].raceId[1] = 5;
             w.histories[7].place[1] = 1;
             w.histories[7].jockey[1] = 1;
         }},
        {"record time INT_MIN", [](World& w) { w.recordTimes[2].time() = INT32_MIN; }},
        {"record time 0", [](World& w) { w.recordTimes[2].time() = 0; }},
        {"record time beyond a new game's", [](World& w) { w.recordTimes[2].time() = 3001; }},
        {"year beyond four digits", [](World& w) { w.clock.year = 10000; }},
        {"jockey's rides beyond the races of the year", [](World& w) { w.jockeys[3].yearRides() = 2000; }},
        {"rating with no room for the growth ahead", [](World& w) { w.horses[7].distanceRating(0) = 9999; }},
        {"last result count 13", [](World& w) { w.lastWeek[0].count() = 13; }},
        {"negative last result count", [](World& w) { w.lastWeek[0].count() = -1; }},
        {"horse name without NUL", [](World& w) { w.horseNames[599].fill('n'); }},
        {"holder name without NUL", [](World& w) { w.recordHolderNames[11].fill('n'); }},
        {"hall jockey name without NUL", [](World& w) { w.hallJockeyNames[9].fill('n'); }},
        {"hall horse name without NUL", [](World& w) { w.hallHorseNames[0].fill('n'); }},
        {"jockey name without NUL", [](World& w) { w.jockeyNames[34].fill('n'); }},
        {"last result name without NUL", [](World& w) { w.lastWeekNames[11][11].fill('n'); }},
    };
    for (const SaveDamage& c : cases) {
        SCOPED_TRACE(c.name);
        auto damaged = testing::MakeValidWorld();
        // The encoder writes the damaged world as it is, without checking it, which is how such a
        // file can be made here.
        c.damage(*damaged);
        TempFolder folder;
        WriteBytes(folder.path() / kSaveFileName, EncodeSavedGame(*damaged));
        auto world = testing::MakeValidWorld();
        // The year 1999 differs from the 1996 in the damaged file. Without it the two worlds would
        // be nearly equal, and a load that copied part of the file before refusing it could go
        // unnoticed.
        world->clock.year = 1999;
        Bytes before = EncodeSavedGame(*world);
        FileReport report;
        EXPECT_EQ(LoadGame(*world, folder.path(), &report), -1);
        EXPECT_EQ(report.fault, FileFault::Damaged);
        EXPECT_EQ(EncodeSavedGame(*world), before);
    }
}

// The detail text leads a reader to the faulty record, so its exact wording is fixed here. Slots
// and history entries count from 0: place[4] of slot 599 is reported as entry 4. The decoder is
// called directly, since the text comes through its optional third argument.
TEST(SavedGame, TheDetailOfARefusedHorseNamesItsSlot) {
    struct Case {
        SaveDamage damage;
        const char* detail;
    };
    const Case cases[] = {
        {{"age 8", [](World& w) { w.horses[14].age() = 8; }}, "horse slot 14: age"},
        {{"sire line 50", [](World& w) { w.horses[7].sire() = 150; }}, "horse slot 7: sire"},
        {{"history place 13", [](World& w) { w.histories[599].place[4] = 13; }}, "horse slot 599: history entry 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage.name);
        auto damaged = testing::MakeValidWorld();
        c.damage.damage(*damaged);
        auto world = testing::MakeValidWorld();
        std::string detail;
        EXPECT_EQ(DecodeSavedGame(EncodeSavedGame(*damaged), *world, &detail), FileFault::Damaged);
        EXPECT_EQ(detail, c.detail);
    }
}

// The length must be checked before anything is read. With 7 bytes the version word at bytes 4 to
// 7 is already cut short, and 0 bytes hold no header at all. One byte too few or too many is
// refused as well, so the size has to match exactly.
TEST(SavedGame, WrongLengthIsDamaged) {
    auto world = testing::MakeValidWorld();
    Bytes bytes = EncodeSavedGame(*world);
    for (std::size_t length : {std::size_t{0}, std::size_t{7}, bytes.size() - 1, bytes.size() + 1}) {
        Bytes resized = bytes;
        resized.resize(length);
        EXPECT_EQ(DecodeSavedGame(resized, *world), FileFault::Damaged) << length;
    }
}

TEST(SavedGame, EmptySlotsOfANewGameAreValid) {
    // Slots never filled hold zeros with plan -1 (or 0/0 after a turnover) and empty histories.
    auto world = testing::MakeValidWorld();
    // A default record has age 0, which marks an empty slot and is accepted although ages such as
    // 2 and 8 are refused. Only the planned week is set to -1 here; the planned race stays 0, and
    // an empty slot may hold that pair.
    world->horses[3] = HorseRecord{};
    world->horses[3].plannedWeek() = -1;
    world->horses[4] = HorseRecord{};  // plan 0 / 0
    Bytes bytes = EncodeSavedGame(*world);
    // The bytes are decoded into the world they came from, as only the verdict matters here.
    EXPECT_EQ(DecodeSavedGame(bytes, *world), FileFault::None);
}

TEST(SavedGame, RetiredHorsesAreNotHeldToTheRacingFigures) {
    // A retired horse never runs again, so its figures are not checked; a damaged save's
    // racing figures are refused only for horses that can still be entered.
    auto world = testing::MakeValidWorld();
    // The age has to change for the save to pass: the same paceLate of 70000 is refused in the
    // table of damaged saves, where horse 7 is still racing.
    world->horses[7].age() = -1;
    world->horses[7].distanceRating(0) = 0;
    world->horses[7].paceLate() = 70000;
    Bytes bytes = EncodeSavedGame(*world);
    EXPECT_EQ(DecodeSavedGame(bytes, *world), FileFault::None);
}

// Counts the entries directly inside the folder, subfolders included, without going deeper. The
// save tests expect 1, the save itself, so a temporary file left behind makes it 2.
int FilesIn(const std::filesystem::path& folder) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) (void)entry, ++files;
    return files;
}

// A save has to replace the old file as a whole or not at all. The first save provides the file to
// protect. Each limit then stops the next save at another point: before the first byte, after one
// byte, partway through, and one byte short of the end.
TEST(SavedGame, InterruptedSaveKeepsThePreviousSaveAndReportsIt) {
    TempFolder folder;
    auto world = testing::MakeValidWorld();
    ASSERT_EQ(SaveGame(*world, folder.path()), 0);
    Bytes previous = ReadBytes(folder.path() / kSaveFileName);
    auto changed = testing::MakeValidWorld();
    // The new save must differ from the old one, or finding the previous bytes in the file would
    // prove nothing.
    changed->clock.year = 2024;

    // A disk that fills up after so many bytes of the new save, through the file layer's seam.
    for (std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{50000}, kSaveFileSize - 1}) {
        SCOPED_TRACE(limit);
        // The limit holds until the end of this pass of the loop, so each pass starts again with
        // its own full allowance.
        ScopedWriteLimit fullDisk(limit);
        FileReport report;
        EXPECT_EQ(SaveGame(*changed, folder.path(), &report), -1);
        EXPECT_EQ(report.fault, FileFault::WriteFailed);
        EXPECT_EQ(report.fileName, kSaveFileName);
        EXPECT_EQ(ReadBytes(folder.path() / kSaveFileName), previous);
        EXPECT_EQ(FilesIn(folder.path()), 1) << "a temporary file was left behind";
    }
    // Room for exactly the whole save: it goes through.
    {
        // The inner block ends the limit before the file is read back. This pass also shows that
        // the earlier refusals came from the limit and not from the changed world.
        ScopedWriteLimit justEnough(kSaveFileSize);
        ASSERT_EQ(SaveGame(*changed, folder.path()), 0);
    }
    EXPECT_EQ(ReadBytes(folder.path() / kSaveFileName), EncodeSavedGame(*changed));
    EXPECT_EQ(FilesIn(folder.path()), 1);
}

#ifndef _WIN32
// Repeats the interrupted save with a real refusal by the operating system, to cover the path that
// the write limit of the file layer only imitates. It runs on systems with fork and setrlimit,
// hence the condition around it.
TEST(SavedGame, SaveStoppedByTheSystemKeepsThePreviousSave) {
    TempFolder folder;
    auto world = testing::MakeValidWorld();
    ASSERT_EQ(SaveGame(*world, folder.path()), 0);
    Bytes previous = ReadBytes(folder.path() / kSaveFileName);

    // The system itself refuses the rest of the write: a file-size limit in a child process.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit is set in the child alone, because a lowered hard limit cannot be raised again by
    // an ordinary process and would hamper the later tests.
    if (child == 0) {
        // Going past the file-size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write fails with an error instead, and SaveGame gets the chance
        // to report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and the hard limit are both 50000 bytes, well below the 168029 the save needs.
        rlimit limit{50000, 50000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto changed = testing::MakeValidWorld();
        changed->clock.year = 2024;
        FileReport report;
        // A failed expectation in the child would not reach the parent's test results, so the
        // outcome travels as the exit status, 0 for the expected failure. Leaving through _exit
        // skips destructors and exit handlers, which keeps the child from cleaning up the folder
        // object it shares with the parent by copy.
        int32_t result = SaveGame(*changed, folder.path(), &report);
        ::_exit(result == -1 && report.fault == FileFault::WriteFailed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself. A child killed by a
    // signal fails here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was not reported";
    EXPECT_EQ(ReadBytes(folder.path() / kSaveFileName), previous);
    // No temporary file is left behind.
    EXPECT_EQ(FilesIn(folder.path()), 1);
}

#endif

// Paths have to go through the UTF-8 conversions in both directions, since a plain narrow string
// may be read in another encoding on some systems. The folder name is converted there and back,
// and the save and the load then use it.
TEST(SavedGame, SavesAndLoadsInAFolderWithAJapaneseName) {
    TempFolder folder;
    std::filesystem::path japanese = folder.path() / PathFromUtf8("競馬のセーブ");
    std::filesystem::create_directories(japanese);
    EXPECT_EQ(Utf8FromPath(japanese.filename()), "競馬のセーブ");
    auto world = testing::MakeValidWorld();
    ASSERT_EQ(SaveGame(*world, japanese), 0);
    auto loaded = testing::MakeValidWorld();
    // Moves the target world away from the saved one, so that the equal encodings below can only
    // come from the load.
    loaded->clock.year = 2024;
    ASSERT_EQ(LoadGame(*loaded, japanese), 0);
    EXPECT_EQ(EncodeSavedGame(*loaded), EncodeSavedGame(*world));
    FileReport report;
    // LoadGameFile takes the path of the file itself where LoadGame takes its folder. The name in
    // the report must come back as readable UTF-8 even though the load failed.
    EXPECT_EQ(LoadGameFile(*loaded, japanese / PathFromUtf8("無い.sv"), &report), -1);
    EXPECT_EQ(report.fileName, "無い.sv");
}

// Saving does not create the folders it lacks. The failure is reported as a failed write, the same
// fault as a full disk.
TEST(SavedGame, SaveIntoAMissingFolderFails) {
    auto world = testing::MakeValidWorld();
    FileReport report;
    EXPECT_EQ(SaveGame(*world, "/nonexistent-folder/for/brenlatto", &report), -1);
    EXPECT_EQ(report.fault, FileFault::WriteFailed);
}

}  // namespace
}  // namespace brn
