// brn-data's englishName columns and brnname4.dat: compiled together with the three data
// files, refused at their line and column, and turned back into the same columns.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_error.h"
#include "data_files.h"
#include "data_sheets.h"
#include "data_tables.h"
#include "world/file_access.h"
#include "world/names_en.h"

namespace brn {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Finds a sheet's kind by its file name. A name that matches none throws, so a misspelt name in a
// test cannot pass for a refused sheet: the tests catch only DataError.
const data::DataFileKind& Kind(std::string_view csvName) {
    for (const data::DataFileKind& kind : data::DataFileKinds())
        if (kind.csvName == csvName) return kind;
    throw std::logic_error("no such sheet");
}

// A scratch folder of this test's own: ctest runs each test in a process of its own, side
// by side, so the folder is named after the test (a shared name let one test's end remove
// another's files).
class Folder {
  public:
    Folder() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / ("brn-names-test-" + std::string(test->test_suite_name()) + "-" +
                                             test->name() + "-" + std::to_string(counter_++));
        // Clears what an earlier run may have left under the same name, for instance one that was
        // stopped before its destructor ran.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    // Keeps several folders of one test apart: the first three made in a process end in -0, -1 and
    // -2.
    static inline int counter_ = 0;
    fs::path path_;
};

// The stream is a temporary that closes at the end of the statement, so the whole text is in the
// file before the next step reads it. Binary mode keeps the line ends as given.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// One sheet that must be refused. Line and column count from 1, the column in comma-separated
// fields and not in characters; message is a part of the expected error text.
struct BadEnglishName {
    const char* what;
    std::string_view csvName;
    std::string sheet;
    int line;
    int column;
    const char* message;
};

std::string Jockeys(const std::string& secondName) {
    std::string sheet = "jockeyCount,12\nslot,name,skill,englishName\n0,Me,0,Me\n1,Ace,30," + secondName + "\n";
    for (int slot = 2; slot < 12; ++slot) sheet += std::to_string(slot) + ",J" + std::to_string(slot) + ",5,\n";
    return sheet;
}

std::string Races(const std::string& firstName) {
    std::string sheet =
        "weeksPerMonth,4\nracesPerDay,1\ndataVersion,3\n"
        "month,week,race,name,distance,surface,condition,raceClass,prize,weightRule,entryCategory,englishName\n"
        "1,1,1,R,1600,0,204,10,2000,1,0," +
        firstName + "\n";
    // Week slot 47 becomes month 47 / 4 + 1 = 12, week 47 % 4 + 1 = 4, so the rows fill all 48
    // weeks that 4 weeks a month call for.
    for (int week = 1; week < 48; ++week)
        sheet += std::to_string(week / 4 + 1) + "," + std::to_string(week % 4 + 1) + ",1,R,1600,0,204,10,2000,1,0,\n";
    return sheet;
}

TEST(DataEnglishNames, ABadNameIsRefusedAtItsLineAndColumn) {
    const BadEnglishName cases[] = {
        {"not ASCII", "jockeys.csv", Jockeys("鷹野"), 4, 4, "plain ASCII"},
        {"a control character", "jockeys.csv", Jockeys("A\tce"), 4, 4, "plain ASCII"},
        {"a jockey over 10 characters", "jockeys.csv", Jockeys("Arashiyamaa"), 4, 4, "at most 10"},
        {"a space in front", "jockeys.csv", Jockeys(" Ace"), 4, 4, "space"},
        {"a race over 24 characters", "races.csv", Races("Autumn Stayers Handicap X"), 5, 12, "at most 24"},
    };
    for (const BadEnglishName& bad : cases) {
        SCOPED_TRACE(bad.what);
        try {
            data::CompileDataFile(Kind(bad.csvName), bad.sheet);
            // Reached only when the compile did not throw, which is the failure this loop looks
            // for.
            ADD_FAILURE() << "accepted";
        } catch (const data::DataError& error) {
            EXPECT_EQ(error.line(), bad.line) << error.what();
            EXPECT_EQ(error.column(), bad.column) << error.what();
            EXPECT_THAT(error.what(), HasSubstr(bad.message));
        }
    }
    // The other side of the limits: "Arashiyama" has exactly the 10 characters a jockey may have,
    // and the race name has 23 of its 24. This also shows that the sheets around the bad names are
    // sound in themselves.
    EXPECT_NO_THROW(data::CompileDataFile(Kind("jockeys.csv"), Jockeys("Arashiyama")));
    EXPECT_NO_THROW(data::CompileDataFile(Kind("races.csv"), Races("Autumn Stayers Handicap")));
}

// horse_names.csv: every part of the game once, by its katakana, with its English; the two
// longest within the narrowest name field.
TEST(DataEnglishNames, TheHorseNamePartsSheetGivesEveryPartOnce) {
    const std::string ours = testing::ReadText(testing::kDataDir / data::kHorseNamesCsv);
    EnglishNames names;
    ASSERT_NO_THROW(data::CompileHorseNameParts(ours, names));
    EXPECT_TRUE(names.partsGiven);
    EXPECT_EQ(Text(names.prefixes[12]), "Northern");  // ノーザン
    EXPECT_EQ(Text(names.suffixes[1]), "Line");       // ライン
    // The comparison is byte for byte, so the sheet must keep the order and form in which the
    // parts are written out.
    EXPECT_EQ(data::DecompileHorseNameParts(names), ours);

    // Changes the first match only, hence the commas and line ends in the patterns: they pin a
    // whole field. A pattern the sheet no longer holds makes std::string::replace throw, so a case
    // cannot run on an unchanged sheet unnoticed.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string sheet = ours;
        sheet.replace(sheet.find(from), from.size(), to);
        return sheet;
    };
    // Line 2 is クリ, line 36 ライン, line 77 ラズベリー (Raspberry).
    const struct {
        const char* what;
        std::string sheet;
        int line, column;
        const char* message;
    } cases[] = {
        {"a part given twice", replaced("prefix,ヤマニン,", "prefix,クリ,"), 3, 2, "given twice"},
        {"a part the game lacks", replaced("prefix,クリ,", "prefix,クロ,"), 2, 2, "not a prefix"},
        {"an ending as a beginning", replaced("suffix,ライン,", "prefix,ライン,"), 36, 2, "not a prefix"},
        {"neither kind", replaced("suffix,ライン,", "middle,ライン,"), 36, 1, "neither"},
        {"no English", replaced(",Line\n", ",\n"), 36, 3, "needs its English"},
        {"a part over 11 letters", replaced(",Line\n", ",Lineeeeeeeee\n"), 36, 3, "at most 11"},
        {"two parts longer than the name field", replaced(",Raspberry\n", ",Raspberries\n"), 77, 3,
         "'Machikane Raspberries' has 21 characters, at most 20"},
        {"a part left out", replaced("prefix,クリ,Kuri\n", ""), 88, 1, "prefix 'クリ' has no row"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        try {
            // A fresh object for each case, so that no parts read from an earlier sheet can
            // influence the next.
            EnglishNames refused;
            data::CompileHorseNameParts(bad.sheet, refused);
            ADD_FAILURE() << "accepted";
        } catch (const data::DataError& error) {
            EXPECT_EQ(error.line(), bad.line) << error.what();
            EXPECT_EQ(error.column(), bad.column) << error.what();
            EXPECT_THAT(error.what(), HasSubstr(bad.message));
        }
    }
}

// The build's game folder holds what our sheets compile to, and a game folder turns back
// into our very sheets, englishName columns and all.
TEST(DataEnglishNames, AGameFolderTurnsIntoTheSheetsAndBack) {
    // The path is data to game, game to sheets, sheets to again. Each step reads what the one
    // before wrote, so the ASSERTs stop the test where going on would only compare missing files.
    Folder game, sheets, again;
    std::string errors;
    ASSERT_TRUE(data::CompileFolder(testing::kDataDir, game.path(), errors)) << errors;
    const std::string names = testing::ReadText(game.path() / kNameFileName);
    EXPECT_EQ(names, testing::ReadText(testing::kGameDir / kNameFileName));
    // ReadText gives an empty text for a file it cannot open, and two empty texts are equal. This
    // line makes sure that a name file was really there to compare.
    EXPECT_EQ(names.substr(0, 4), "BRNE");
    ASSERT_TRUE(data::DecompileFolder(game.path(), sheets.path(), errors)) << errors;
    for (const data::DataFileKind& kind : data::DataFileKinds())
        EXPECT_EQ(testing::ReadText(sheets.path() / kind.csvName), testing::SheetOf(kind)) << kind.csvName;
    EXPECT_EQ(testing::ReadText(sheets.path() / data::kHorseNamesCsv),
              testing::ReadText(testing::kDataDir / data::kHorseNamesCsv));
    // Compiling the sheets just written must give the same bytes again, for the name file as well
    // as the data files.
    ASSERT_TRUE(data::CompileFolder(sheets.path(), again.path(), errors)) << errors;
    EXPECT_EQ(testing::ReadText(again.path() / kNameFileName), names);
    for (const data::DataFileKind& kind : data::DataFileKinds())
        EXPECT_EQ(testing::ReadText(again.path() / kind.datName), testing::ReadText(game.path() / kind.datName));
}

// Onto a disk that fills up, every file the game folder held before stays whole, and no
// empty or half-written file nor a temporary one is left behind.
TEST(DataEnglishNames, CompileOntoAFullDiskLeavesTheEarlierFilesWhole) {
    Folder game;
    std::string errors;
    // Filled once without a limit, so that there are earlier files to lose.
    ASSERT_TRUE(data::CompileFolder(testing::kDataDir, game.path(), errors)) << errors;
    std::vector<std::pair<fs::path, std::string>> before;
    for (const auto& entry : fs::directory_iterator(game.path()))
        before.emplace_back(entry.path(), testing::ReadText(entry.path()));
    for (std::size_t limit : {std::size_t{0}, std::size_t{1000}}) {
        SCOPED_TRACE(limit);
        ScopedWriteLimit full(limit);
        // Without this the message of the first round could satisfy the check in the second.
        errors.clear();
        EXPECT_FALSE(data::CompileFolder(testing::kDataDir, game.path(), errors));
        EXPECT_THAT(errors, HasSubstr("cannot be written"));
        std::size_t files = 0;
        // The count shows a file left behind or lost; comparing only the texts of the earlier
        // files would miss a new one beside them. The cast keeps the unused entry from drawing a
        // warning.
        for (const auto& entry : fs::directory_iterator(game.path())) (void)entry, ++files;
        EXPECT_EQ(files, before.size());
        for (const auto& [path, text] : before) EXPECT_EQ(testing::ReadText(path), text) << path;
    }
}

TEST(DataEnglishNames, SheetsWithoutTheColumnLeaveNoNameFile) {
    Folder data, game;
    for (const data::DataFileKind& kind : data::DataFileKinds()) {
        std::string sheet = testing::SheetOf(kind);
        // Our sheets have the column last: cut it from every line that has it.
        std::string cut;
        std::size_t start = 0;
        // Relies on each sheet ending in a newline, since the next start is taken from the newline
        // found.
        while (start < sheet.size()) {
            std::size_t end = sheet.find('\n', start);
            std::string line = sheet.substr(start, end - start);
            // A setting such as "jockeyCount,12" has one comma and stays whole. The heading
            // "slot,name,skill,englishName" has three and loses its last field.
            if (std::count(line.begin(), line.end(), ',') > 1) line = line.substr(0, line.rfind(','));
            cut += line + "\n";
            start = end + 1;
        }
        Write(data.path() / kind.csvName, cut);
    }
    // An old name file must not outlive a compile that has no names to give, or it would stand
    // beside data it was not made from.
    Write(game.path() / kNameFileName, "stale");
    std::string errors;
    ASSERT_TRUE(data::CompileFolder(data.path(), game.path(), errors)) << errors;
    EXPECT_FALSE(fs::exists(game.path() / kNameFileName));
    // The data files equal those built from the full sheets, so the English names leave no trace
    // in them.
    for (const data::DataFileKind& kind : data::DataFileKinds())
        EXPECT_EQ(testing::ReadText(game.path() / kind.datName), testing::ReadText(testing::kGameDir / kind.datName));
}

TEST(DataEnglishNames, TheNameFileAloneSaysItNeedsItsFolder) {
    Folder game;
    std::string errors;
    ASSERT_TRUE(data::CompileFolder(testing::kDataDir, game.path(), errors)) << errors;
    // The name file has just been compiled and is sound; it is refused because it comes without
    // the files it belongs to, and no output may appear.
    EXPECT_FALSE(data::DecompileFile(game.path() / kNameFileName, game.path() / "names.csv", errors));
    EXPECT_THAT(errors, HasSubstr("with their game folder: brn-data decompile GAME_DIR OUT_DIR"));
    EXPECT_FALSE(fs::exists(game.path() / "names.csv"));
}

TEST(DataEnglishNames, AFolderWithADamagedNameFileDoesNotDecompile) {
    Folder game, sheets;
    std::string errors;
    ASSERT_TRUE(data::CompileFolder(testing::kDataDir, game.path(), errors)) << errors;
    std::string names = testing::ReadText(game.path() / kNameFileName);
    // Puts a byte outside ASCII into the text of jockey slot 0, the slot the refusal then has to
    // name.
    names[30] = '\x82';
    Write(game.path() / kNameFileName, names);
    EXPECT_FALSE(data::DecompileFolder(game.path(), sheets.path(), errors));
    EXPECT_THAT(errors, HasSubstr("brnname4.dat: the game refuses this file: jockey slot 0"));
    // Only the name file is damaged, yet none of the sheets may appear: the folder is turned back
    // whole or not at all.
    for (const data::DataFileKind& kind : data::DataFileKinds()) EXPECT_FALSE(fs::exists(sheets.path() / kind.csvName));
}

}  // namespace
}  // namespace brn
