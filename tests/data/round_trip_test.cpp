// brn-data's two directions: every data file turns into CSV and back to the same bytes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data_error.h"
#include "data_files.h"
#include "data_sheets.h"
#include "world/files.h"

namespace brn {
namespace {

using data::CompileDataFile;
using data::DataError;
using data::DataFileKind;
using data::DataFileKinds;
using data::DecompileDataFile;
using testing::AsBytes;
using testing::SheetOf;

const DataFileKind& Kind(std::string_view csvName) {
    for (const DataFileKind& kind : DataFileKinds())
        if (kind.csvName == csvName) return kind;
    throw std::logic_error("no such sheet");
}

TEST(DataRoundTrip, OurSheetsCompileToFilesOfTheirExactLengths) {
    EXPECT_EQ(CompileDataFile(Kind("jockeys.csv"), SheetOf(Kind("jockeys.csv"))).size(), 1649u);
    EXPECT_EQ(CompileDataFile(Kind("races.csv"), SheetOf(Kind("races.csv"))).size(), 32856u);
    EXPECT_EQ(CompileDataFile(Kind("bloodlines.csv"), SheetOf(Kind("bloodlines.csv"))).size(), 5154u);
}

TEST(DataRoundTrip, EveryFileTurnsIntoCsvAndBackByteForByte) {
    // The English names of all three sheets, which the sheets' englishName columns give back.
    auto world = std::make_unique<World>();
    auto names = std::make_unique<EnglishNames>();
    for (const DataFileKind& kind : DataFileKinds()) CompileDataFile(kind, SheetOf(kind), *world, *names);
    for (const DataFileKind& kind : DataFileKinds()) {
        SCOPED_TRACE(std::string(kind.csvName));
        Bytes file = CompileDataFile(kind, SheetOf(kind));
        std::string csv = DecompileDataFile(kind, file, *names);
        EXPECT_EQ(CompileDataFile(kind, csv), file);
        // Our sheets are written the way brn-data writes them, so they come back as they are.
        EXPECT_EQ(csv, SheetOf(kind));
    }
}

TEST(DataRoundTrip, TheBuildsGameFolderHoldsTheCompiledSheets) {
    for (const DataFileKind& kind : DataFileKinds()) {
        SCOPED_TRACE(std::string(kind.datName));
        std::string built = testing::ReadText(testing::kGameDir / kind.datName);
        Bytes compiled = CompileDataFile(kind, SheetOf(kind));
        EXPECT_EQ(Bytes(built.begin(), built.end()), compiled);
    }
}

// Words without a column and bytes after a name's NUL are carried through the CSV too.
struct OddBytesCase {
    std::string_view csvName;
    std::size_t offset;  // a byte the game carries but no column names
    uint8_t value;
};

class DataRoundTripOddBytes : public ::testing::TestWithParam<OddBytesCase> {};

TEST_P(DataRoundTripOddBytes, ComeBackUnchanged) {
    const DataFileKind& kind = Kind(GetParam().csvName);
    Bytes file = CompileDataFile(kind, SheetOf(kind));
    file[GetParam().offset] = GetParam().value;
    std::string csv = DecompileDataFile(kind, file);
    EXPECT_EQ(CompileDataFile(kind, csv), file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataRoundTripOddBytes,
    ::testing::Values(OddBytesCase{"jockeys.csv", 4 + 40 * 3 + 4 * 4, 0x2A},  // jockey 3, reserved word 4
                      OddBytesCase{"jockeys.csv", 4 + 40 * 1 + 0, 0x07},      // jockey 1, yearWins
                      OddBytesCase{"jockeys.csv", 1404 + 7 * 2 + 6, 0x41},    // the last byte of jockey 2's name field
                      OddBytesCase{"races.csv", 24 + 32 * 13 + 5 * 4, 0x63},  // week 1, race 2: reserved word 5
                      OddBytesCase{"races.csv", 18456 + 25 * 5 + 24, 0x5A},   // the last byte of a race name field
                      OddBytesCase{"bloodlines.csv", 1154 + 80 * 4 + 4 * 19, 0x11},  // line 4, factor 19
                      OddBytesCase{"bloodlines.csv", 4 + 23 * 2 + 22, 0x30}));       // the last byte of line 2's name

TEST(DataRoundTrip, DecompileRefusesWhatTheGameRefuses) {
    const DataFileKind& jockeys = Kind("jockeys.csv");
    Bytes file = CompileDataFile(jockeys, SheetOf(jockeys));
    Bytes fewJockeys = file;
    fewJockeys[0] = 5;  // jockeyCount 5: a full field could not find its riders
    EXPECT_THROW(DecompileDataFile(jockeys, fewJockeys), DataError);
    Bytes noNul = file;
    std::fill(noNul.begin() + 1404, noNul.begin() + 1404 + 7, 'X');  // the player's name without its end
    EXPECT_THROW(DecompileDataFile(jockeys, noNul), DataError);

    const DataFileKind& races = Kind("races.csv");
    Bytes calendar = CompileDataFile(races, SheetOf(races));
    calendar[24 + 3 * 4] = 0x00;  // the first race's purse becomes 0x4600, 17,920: too rich to plan for
    calendar[24 + 3 * 4 + 1] = 0x46;
    EXPECT_THROW(DecompileDataFile(races, calendar), DataError);
}

TEST(DataRoundTrip, DataFilesAreKnownByTheirLength) {
    EXPECT_EQ(data::KindOfSize(1649), &Kind("jockeys.csv"));
    EXPECT_EQ(data::KindOfSize(32856), &Kind("races.csv"));
    EXPECT_EQ(data::KindOfSize(5154), &Kind("bloodlines.csv"));
    EXPECT_EQ(data::KindOfSize(5153), nullptr);
    EXPECT_EQ(data::KindOfSize(168029), nullptr);
}

}  // namespace
}  // namespace brn
