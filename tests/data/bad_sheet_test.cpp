// A sheet that does not fit is refused with the line and column of its first fault, and
// brn-data then writes no data file at all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data_error.h"
#include "data_files.h"
#include "data_sheets.h"

namespace brn {
namespace {

using ::testing::HasSubstr;

// Finds a kind by the exact name of its sheet. A name that matches none throws logic_error, which
// the catch for DataError in the test below does not take, so a misspelt row fails instead of
// counting as a refusal.
const data::DataFileKind& Kind(std::string_view csvName) {
    for (const data::DataFileKind& kind : data::DataFileKinds())
        if (kind.csvName == csvName) return kind;
    throw std::logic_error("no such sheet");
}

// Twelve jockeys, the fewest a full field needs.
std::string Jockeys(const std::string& rows, const std::string& count = "12") {
    std::string sheet = "jockeyCount," + count + "\nslot,name,skill\n" + rows;
    for (int slot = 2; slot < 12; ++slot) sheet += std::to_string(slot) + ",J" + std::to_string(slot) + ",5\n";
    return sheet;
}

// One race day of one race for every week.
std::string Races(const std::string& firstRace, const std::string& settings = "weeksPerMonth,4\nracesPerDay,1\n") {
    std::string sheet = settings +
                        "dataVersion,3\n"
                        "month,week,race,name,distance,surface,condition,raceClass,prize,weightRule,entryCategory\n" +
                        firstRace;
    // Starts at 1 because firstRace stands for month 1, week 1. Week 5 becomes month 2, week 2,
    // and week 47 becomes month 12, week 4, which fits four weeks a month.
    for (int week = 1; week < 48; ++week)
        sheet += std::to_string(week / 4 + 1) + "," + std::to_string(week % 4 + 1) + ",1,R,1600,0,204,10,2000,1,0\n";
    return sheet;
}

std::string Bloodlines(const std::string& rows) {
    return "bloodlineCount,2\n"
           "slot,name,originKind,shortRating,middleRating,longRating,dirt,growth,whipTolerance\n"
           "0,ライン系,1,3,3,3,3,3,3\n" +
           rows;
}

// One faulty sheet and the place where the compiler must report it. Lines and columns count from
// 1, and a column is a field of the row, not a character.
struct BadSheet {
    std::string_view what;
    std::string_view csvName;
    std::string sheet;
    int line;
    int column;
    std::string_view message;  // a part of the message
};

// GoogleTest finds this by its name and argument type and prints the case by its description
// rather than as raw bytes.
void PrintTo(const BadSheet& bad, std::ostream* os) { *os << bad.what; }

// Holds no state of its own; it only ties the test to its BadSheet parameter.
class DataBadSheet : public ::testing::TestWithParam<BadSheet> {};

// Runs once for each row of the table below, on sheet text held in memory.
TEST_P(DataBadSheet, IsRefusedAtItsLineAndColumn) {
    const BadSheet& bad = GetParam();
    try {
        data::CompileDataFile(Kind(bad.csvName), bad.sheet);
        // Reached only when the compiler throws nothing, which means the faulty sheet was taken.
        FAIL() << "accepted";
    } catch (const data::DataError& error) {
        // The full error text is added to a failed comparison, so the log shows which fault was
        // found instead.
        EXPECT_EQ(error.line(), bad.line) << error.what();
        EXPECT_EQ(error.column(), bad.column) << error.what();
        // Compares only a fragment, so the wording around it can change without touching the
        // table.
        EXPECT_THAT(error.what(), HasSubstr(std::string(bad.message)));
    }
}

const std::string kGoodRace = "1,1,1,新春賞,2000,0,205,15,3800,2,0\n";
const std::string kGoodLine = "1,外国系,2,4,4,2,1,3,2\n";

// Every row should hold a single fault, or another one may be reported first. A fault inside a row
// is expected at its field, a repeated slot at the later row, and a slot or race that is missing
// altogether at the value of the setting that calls for it, such as 1, 2 for jockeyCount. Name
// limits count Shift-JIS bytes, two for each kanji or full-width kana: 新人です takes 8 and exceeds
// the player's 5. Many numbers lie just past their limit, such as a purse of 17850 against 17849.
INSTANTIATE_TEST_SUITE_P(
    Sheets, DataBadSheet,
    ::testing::Values(
        // The shape of a sheet.
        BadSheet{"unclosed quote", "jockeys.csv", Jockeys("0,\"Me,0\n1,Ace,30\n"), 3, 2, "never closed"},
        BadSheet{"text after a quote", "jockeys.csv", Jockeys("0,\"Me\"x,0\n1,Ace,30\n"), 3, 2, "closing quote"},
        BadSheet{"missing setting", "jockeys.csv", "slot,name,skill\n0,Me,0\n", 1, 1, "jockeyCount"},
        BadSheet{"wrong header", "jockeys.csv", "jockeyCount,12\nslot,skill,name\n", 2, 2, "'name'"},
        BadSheet{"unknown column", "jockeys.csv", "jockeyCount,12\nslot,name,skill,speed\n", 2, 4, "speed"},
        BadSheet{"short row", "jockeys.csv", Jockeys("0,Me\n1,Ace,30\n"), 3, 3, "expected 3 columns"},
        BadSheet{"long row", "jockeys.csv", Jockeys("0,Me,0\n1,Ace,30,9\n"), 4, 4, "expected 3 columns"},
        // Jockeys.
        BadSheet{"too few jockeys", "jockeys.csv", Jockeys("0,Me,0\n1,Ace,30\n", "11"), 1, 2, "outside 12 to 35"},
        BadSheet{"skill not a number", "jockeys.csv", Jockeys("0,Me,0\n1,Ace,3O\n"), 4, 3, "not a whole number"},
        BadSheet{"skill too high", "jockeys.csv", Jockeys("0,Me,0\n1,Ace,100\n"), 4, 3, "outside 0 to 99"},
        BadSheet{"slot twice", "jockeys.csv", Jockeys("0,Me,0\n0,Ace,30\n"), 4, 1, "given twice"},
        BadSheet{"slot not in use", "jockeys.csv", Jockeys("0,Me,0\n1,Ace,30\n12,Odd,1\n"), 5, 1, "not in use"},
        BadSheet{"slot without a row", "jockeys.csv", Jockeys("0,Me,0\n"), 1, 2, "slot 1 has no row"},
        BadSheet{"player's name over 5 bytes", "jockeys.csv", Jockeys("0,新人です,0\n1,Ace,30\n"), 3, 2, "at most 5"},
        BadSheet{"jockey's name over 6 bytes", "jockeys.csv", Jockeys("0,Me,0\n1,鷹野一郎,30\n"), 4, 2, "at most 6"},
        BadSheet{"empty name", "jockeys.csv", Jockeys("0,,0\n1,Ace,30\n"), 3, 2, "a name is needed"},
        BadSheet{"name outside Shift-JIS", "jockeys.csv", Jockeys("0,Me,0\n1,\xF0\x9F\x90\x8E,30\n"), 4, 2,
                 "Shift-JIS"},
        // Races.
        BadSheet{"distance off the course", "races.csv", Races("1,1,1,R,1700,0,205,15,3800,2,0\n"), 5, 5,
                 "twelve course distances"},
        BadSheet{"purse too rich", "races.csv", Races("1,1,1,R,2000,0,205,15,17850,2,0\n"), 5, 9, "outside 0 to 17849"},
        BadSheet{"class unknown", "races.csv", Races("1,1,1,R,2000,0,205,5,3800,2,0\n"), 5, 8, "not one of"},
        BadSheet{"age rule unknown", "races.csv", Races("1,1,1,R,2000,0,305,15,3800,2,0\n"), 5, 7, "outside"},
        BadSheet{"sex rule unknown", "races.csv", Races("1,1,1,R,2000,0,225,15,3800,2,0\n"), 5, 7, "sex rule"},
        BadSheet{"age beyond the horses", "races.csv", Races("1,1,1,R,2000,0,208,15,3800,2,0\n"), 5, 7, "age"},
        BadSheet{"weight rule unknown", "races.csv", Races("1,1,1,R,2000,0,205,15,3800,6,0\n"), 5, 10,
                 "outside 0 to 5"},
        BadSheet{"surface unknown", "races.csv", Races("1,1,1,R,2000,2,205,15,3800,2,0\n"), 5, 6, "not one of"},
        BadSheet{"entry category unknown", "races.csv", Races("1,1,1,R,2000,0,205,15,3800,2,2\n"), 5, 11, "not one of"},
        BadSheet{"race number past the day", "races.csv", Races("1,1,2,R,2000,0,205,15,3800,2,0\n"), 5, 3,
                 "outside 1 to 1"},
        BadSheet{"week past the month", "races.csv", Races("1,5,1,R,2000,0,205,15,3800,2,0\n"), 5, 2, "outside 1 to 4"},
        BadSheet{"race name over 24 bytes", "races.csv",
                 Races("1,1,1,とても長い名前の記念ステークス,2000,0,205,15,3800,2,0\n"), 5, 4, "at most 24"},
        BadSheet{"race given twice", "races.csv", Races(kGoodRace + "1,1,1,R,2000,0,205,15,3800,2,0\n"), 6, 3,
                 "given twice"},
        BadSheet{"race day not full", "races.csv", Races("", "weeksPerMonth,4\nracesPerDay,1\n"), 2, 2,
                 "month 1 week 1 has no race 1"},
        BadSheet{"more than 12 races a day", "races.csv", Races(kGoodRace, "weeksPerMonth,4\nracesPerDay,13\n"), 2, 2,
                 "outside 1 to 12"},
        BadSheet{"more than 48 weeks", "races.csv", Races(kGoodRace, "weeksPerMonth,5\nracesPerDay,1\n"), 1, 2,
                 "outside 1 to 4"},
        // Bloodlines.
        BadSheet{"origin kind unknown", "bloodlines.csv", Bloodlines("1,外国系,3,4,4,2,1,3,2\n"), 4, 3,
                 "outside 0 to 2"},
        BadSheet{"chance negative", "bloodlines.csv", Bloodlines("1,外国系,2,4,-4,2,1,3,2\n"), 4, 5, "outside"},
        BadSheet{"line name over 22 bytes", "bloodlines.csv", Bloodlines("1,ステイヤーズキングダム系,2,4,4,2,1,3,2\n"),
                 4, 2, "at most 22"},
        BadSheet{"line without a row", "bloodlines.csv", Bloodlines(""), 1, 2, "slot 1 has no row"},
        BadSheet{"stray word", "bloodlines.csv",
                 "bloodlineCount,2\nslot,name,originKind,shortRating,middleRating,longRating,dirt,growth,"
                 "whipTolerance,otherWords\n0,A系,1,3,3,3,3,3,3,\n1,B系,1,3,3,3,3,3,3,3=4\n",
                 4, 10, "not one without a column"}));

// Guards the table above: if a builder made a bad sheet by itself, cases could be refused for a
// reason other than their own fault. When a builder or a rule of the compiler changes, this test
// shows whether the common part still passes.
TEST(DataBadSheet, TheFixturesAreGoodWithoutTheirFault) {
    EXPECT_NO_THROW(data::CompileDataFile(Kind("jockeys.csv"), Jockeys("0,Me,0\n1,Ace,30\n")));
    EXPECT_NO_THROW(data::CompileDataFile(Kind("races.csv"), Races(kGoodRace)));
    EXPECT_NO_THROW(data::CompileDataFile(Kind("bloodlines.csv"), Bloodlines(kGoodLine)));
}

// Compiles a whole folder on disk in which one sheet, races.csv, has a fault put in on purpose.
TEST(DataBadSheet, CompileFolderNamesTheFileAndWritesNothing) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() /
                    ("brn-data-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what a run that broke off may have left under the same name; an old data file in the
    // game folder would fail the check at the end. A folder that does not exist is no error here.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    // Every kind gets its sheet first, so that the folder is complete. Each stream is a temporary
    // that closes at the end of its statement, so the text is on disk before the folder is
    // compiled.
    for (const data::DataFileKind& kind : data::DataFileKinds())
        std::ofstream(root / "data" / kind.csvName, std::ios::binary) << testing::SheetOf(kind);
    std::ofstream(root / "data" / "races.csv", std::ios::binary) << Races("1,1,1,R,1700,0,205,15,3800,2,0\n");
    std::string errors;
    EXPECT_FALSE(data::CompileFolder(root / "data", root / "game", errors));
    // The whole text is compared, so a message about any other sheet would fail the test too. The
    // line reads path, line, column, name of the column, then the reason.
    EXPECT_EQ(errors, (root / "data" / "races.csv").string() +
                          ":5:5: distance: 1700 is not one of the twelve course distances\n");
    // Looks for the data file of every kind, not only that of the races: one bad sheet must hold
    // back the others as well.
    for (const data::DataFileKind& kind : data::DataFileKinds()) EXPECT_FALSE(fs::exists(root / "game" / kind.datName));
    // The checks above are EXPECTs, which carry on after a failure, so the folder is removed then
    // too.
    fs::remove_all(root);
}

}  // namespace
}  // namespace brn
