// The records menu's screens: the two halls of fame, full, partly filled and empty, and
// the course records shown on demand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "world/text_field.h"

namespace brn::testing {
namespace {

// Each test writes rows straight into the fixture's world, paints one screen and reads back the
// texts the canvas recorded. Expected strings go through Cp932FromOwnText because the recorded
// texts are CP932.
class HallOfFameTest : public ScreenTest {
  protected:
    // Rows 0 to filled - 1 of both halls hold an entry; the rest are as a new game leaves them.
    void FillHalls(int32_t filled) {
        // Every row is cleared before the filled ones are written, so a test may call this again
        // with a smaller count and keep nothing of the previous fill.
        for (int32_t row = 0; row < kHallRows; ++row) {
            world().hallJockeys[row] = HallJockeyRow{};
            world().hallJockeyNames[row] = JockeyName{};
            world().hallHorses[row] = HallHorseRow{};
            world().hallHorseNames[row] = HorseName{};
            if (row >= filled) continue;
            // Values differ from row to row, so a row drawn from the wrong index fails. The prize
            // is stored at a tenth of the figure shown in 万円: row 9 holds 900 - 90 = 810 and
            // appears as 8100万円.
            world().hallJockeys[row].prize() = 900 - 10 * row;
            world().hallJockeys[row].year() = 1995 + row;
            CopyText(world().hallJockeyNames[row], Cp932FromOwnText("騎手") + std::to_string(row));
            world().hallHorses[row].totalPrize() = 5000 - 100 * row;
            // Row 0 has 12 wins and row 9 has 3, which gives the wins column both two-digit and
            // one-digit numbers to align.
            world().hallHorses[row].wins() = 12 - row;
            world().hallHorses[row].foalingYear() = 1990 + row;
            CopyText(world().hallHorseNames[row], Cp932FromOwnText("メイバ") + std::to_string(row));
        }
    }
};

TEST_F(HallOfFameTest, JockeysFullListsRankNameYearAndPrize) {
    FillHalls(kHallRows);
    Paint(ScreenHallJockeys);
    // Checked by index because drawing order matters here: the heading is the first call and the
    // footer the second, both ahead of the rows.
    EXPECT_EQ(canvas.calls[0],
              RecordingCanvas::Call(TextCall{0, 0, Cp932FromOwnText("************ 殿堂　騎手 ************")}));
    EXPECT_EQ(canvas.calls[1], RecordingCanvas::Call(TextCall{0, 330, FooterText()}));
    // Rank and name form one text. One space follows 10位 and two follow 1位, so both prefixes take
    // five bytes and the names start in the same column.
    EXPECT_EQ(canvas.TextsOnRow(20), (std::vector<TextCall>{{20, 20, Cp932FromOwnText("1位  騎手0")},
                                                            {150, 20, Cp932FromOwnText("1995年")},
                                                            {250, 20, Cp932FromOwnText("9000万円")}}));
    EXPECT_EQ(canvas.TextsOnRow(200), (std::vector<TextCall>{{20, 200, Cp932FromOwnText("10位 騎手9")},
                                                             {150, 200, Cp932FromOwnText("2004年")},
                                                             {250, 200, Cp932FromOwnText("8100万円")}}));
    // Heading and footer, then three texts a row; the total catches a stray text at a position no
    // other check looks at.
    EXPECT_EQ(canvas.Texts().size(), 2u + 3u * kHallRows);
    EXPECT_TRUE(canvas.Blits().empty());
}

TEST_F(HallOfFameTest, HorsesFullListsRankNameFoalingYearWinsAndPrize) {
    FillHalls(kHallRows);
    Paint(ScreenHallHorses);
    EXPECT_EQ(canvas.calls[0],
              RecordingCanvas::Call(TextCall{0, 0, Cp932FromOwnText("************* 殿堂　馬 *************")}));
    // The column heads take the line at 20, so this hall's first entry is at 40, one line lower
    // than in the jockeys' hall.
    EXPECT_EQ(canvas.TextsOnRow(20), (std::vector<TextCall>{{240, 20, Cp932FromOwnText("生年")},
                                                            {280, 20, Cp932FromOwnText("勝")},
                                                            {302, 20, Cp932FromOwnText("賞金万円")}}));
    EXPECT_EQ(canvas.TextsOnRow(40),
              (std::vector<TextCall>{
                  {20, 40, Cp932FromOwnText("1位  メイバ0")}, {240, 40, "1990"}, {280, 40, "12"}, {326, 40, "50000"}}));
    // Numbers are right-aligned in cells 8 wide: "12" starts at 280 and "3" at 288, both ending at
    // 296.
    EXPECT_EQ(
        canvas.TextsOnRow(220),
        (std::vector<TextCall>{
            {20, 220, Cp932FromOwnText("10位 メイバ9")}, {240, 220, "1999"}, {288, 220, "3"}, {326, 220, "41000"}}));
    EXPECT_EQ(canvas.TextAt(0, 330), FooterText());
    EXPECT_EQ(canvas.Texts().size(), 5u + 4u * kHallRows);
}

// A hall is filled from the top, year by year; a row not filled yet shows a dash.
TEST_F(HallOfFameTest, PartlyFilledAndEmptyHallsShowADashForEveryEmptyRow) {
    // firstY is the line of row 0, textsPerRow the texts of a filled row, and fixedTexts those
    // drawn whatever the hall holds: heading and footer, plus three column heads for horses.
    struct Case {
        ScreenState state;
        int32_t filled;
        int32_t firstY;
        std::size_t textsPerRow;
        std::size_t fixedTexts;
    };
    // Each hall is painted with three entries and then with none in the same world, so the second
    // case also relies on FillHalls clearing the rows.
    const Case cases[] = {
        {ScreenHallJockeys, 3, 20, 3, 2},
        {ScreenHallJockeys, 0, 20, 3, 2},
        {ScreenHallHorses, 3, 40, 4, 5},
        {ScreenHallHorses, 0, 40, 4, 5},
    };
    for (const Case& c : cases) {
        FillHalls(c.filled);
        Paint(c.state);
        SCOPED_TRACE(::testing::Message() << static_cast<int32_t>(c.state) << " filled " << c.filled);
        for (int32_t row = 0; row < kHallRows; ++row) {
            const std::vector<TextCall> texts = canvas.TextsOnRow(c.firstY + 20 * row);
            if (row < c.filled) {
                // Only the number of texts is checked for a filled row; the wording is covered by
                // the full-hall tests.
                EXPECT_EQ(texts.size(), c.textsPerRow);
            } else {
                // Same padding as for a filled row: one space after the two-digit rank, two after
                // the others.
                const std::string lead =
                    row == 9 ? Cp932FromOwnText("10位 ") : std::to_string(row + 1) + Cp932FromOwnText("位  ");
                // The whole line is compared, so a year, a win count or a prize of zero drawn
                // beside the dash would fail.
                EXPECT_EQ(texts, (std::vector<TextCall>{{20, c.firstY + 20 * row, lead + Cp932FromOwnText("―")}}));
            }
        }
        const std::size_t empty = static_cast<std::size_t>(kHallRows - c.filled);
        // An empty row counts as one text, rank and dash together. With ten rows, three filled
        // horses give 5 + 4 * 3 + 7 = 24.
        EXPECT_EQ(canvas.Texts().size(), c.fixedTexts + c.textsPerRow * (kHallRows - empty) + empty);
    }
}

// A row is filled by its result, whatever its name: a player who left the name empty and
// earned a prize is listed with an empty name, not as a row the hall has not filled.
TEST_F(HallOfFameTest, ARowWithAResultAndAnEmptyNameIsListed) {
    FillHalls(2);
    // Only the names are wiped; the prize, year and wins of row 1 stay, and they are what keeps
    // the row listed.
    world().hallJockeyNames[1] = JockeyName{};
    world().hallHorseNames[1] = HorseName{};
    Paint(ScreenHallJockeys);
    // The two spaces after the rank remain although no name follows them.
    EXPECT_EQ(canvas.TextsOnRow(40), (std::vector<TextCall>{{20, 40, Cp932FromOwnText("2位  ")},
                                                            {150, 40, Cp932FromOwnText("1996年")},
                                                            {250, 40, Cp932FromOwnText("8900万円")}}));
    Paint(ScreenHallHorses);
    EXPECT_EQ(canvas.TextsOnRow(60),
              (std::vector<TextCall>{
                  {20, 60, Cp932FromOwnText("2位  ")}, {240, 60, "1991"}, {280, 60, "11"}, {326, 60, "49000"}}));
}

TEST_F(HallOfFameTest, TheLongestHorseNameStaysClearOfTheYearColumn) {
    FillHalls(1);
    CopyText(world().hallHorseNames[0], Cp932FromOwnText("アイウエオカキクケコサ"));  // 22 bytes, the field's most
    Paint(ScreenHallHorses);
    // The first text on the line is rank and name together, so its length includes the five-byte
    // rank prefix.
    const TextCall name = canvas.TextsOnRow(40)[0];
    // A byte takes 8 units of width, a two-byte character 16. Here 5 + 22 = 27 bytes end at 20 + 8
    // * 27 = 236, just short of the year at 240.
    EXPECT_LE(name.x + 8 * static_cast<int32_t>(name.text.size()), 240);
}

// The course records on demand are the year-end screen of record times.
TEST_F(HallOfFameTest, CourseRecordsOnDemandDrawTheRecordTimesScreen) {
    for (int32_t row = 0; row < kRecordRows; ++row) {
        // Every row gets its own distance, time and holder, so that rows swapped between the two
        // screens would show.
        world().recordTimes[row].distance() = kRaceDistances[row];
        world().recordTimes[row].time() = 600 + row;
        CopyText(world().recordHolderNames[row], Cp932FromOwnText("記録馬") + std::to_string(row));
    }
    Paint(ScreenRecordTimes);
    // A copy, since the next Paint records anew into the same canvas.
    const std::vector<RecordingCanvas::Call> yearEnd = canvas.calls;
    Paint(ScreenRecordTimesOnDemand);
    EXPECT_EQ(canvas.calls, yearEnd);
    // Fixed texts are checked too, because two equally blank screens would also compare equal. Row
    // 11 is at 20 + 20 * 11 = 240.
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("*********** レコードタイム ***********"));
    EXPECT_EQ(canvas.TextAt(10, 240), Cp932FromOwnText("3600m  記録馬11"));
}

}  // namespace
}  // namespace brn::testing
