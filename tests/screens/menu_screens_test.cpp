// The title, the race menu and the list screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/screen_fixture.h"

namespace brn::testing {
namespace {

using fixtures::PutRace;
using fixtures::RaceSpec;

// The numbers after the bitmap read as source x and y, width, height, then window x and y. So the
// picture is cut from (5, 40) and lands at the window's corner, which drops its left 5 columns and
// top 40 rows.
TEST_F(ScreenTest, TitleShowsThePictureWithoutItsTopAndLeftEdges) {
    Paint(ScreenTitle);
    EXPECT_EQ(canvas.Blits(), (std::vector<BlitCall>{{Bitmap::Title, 5, 40, 380, 400, 0, 0}}));
    EXPECT_TRUE(canvas.Texts().empty());
}

TEST_F(ScreenTest, BusyAndUnknownStatesLeaveTheWindowAlone) {
    // Besides the busy state, the list takes numbers that select no picture, one of them negative,
    // so a state cast from any of these must fall through without a single canvas call.
    for (int32_t code : {static_cast<int32_t>(ScreenBusy), 1, 12, 16, 33, 99, -1}) {
        Paint(static_cast<ScreenState>(code));
        EXPECT_TRUE(canvas.calls.empty()) << "state " << code;
    }
}

// --- Race menu -------------------------------------------------------------------

class RaceMenuTest : public ScreenTest {
  protected:
    // The race number counts from 1 and the race slot from 0, so race 3 is the one put in slot 2.
    // Surface and entry category stay at their defaults, which the menu words as turf and mixed.
    RaceMenuTest() {
        world().clock.raceNumber = 3;
        PutRace(world(), WeekSlot(world()), 2, {.distance = 2000, .prize = 1500}, "青葉賞");
    }
};

// Order matters here: the highlighted picture comes from the right half of the button sheet
// (source x 165) and goes over the plain button already drawn, so drawing it earlier would hide
// it. Cursor 2 takes source row 30 * 2 = 60 and lands at y = 120 + 40 * 2 = 200.
TEST_F(RaceMenuTest, DrawsTheFiveButtonsThenHighlightsTheCursor) {
    screen.menuCursor = 2;
    Paint(ScreenRaceMenu);
    EXPECT_EQ(canvas.Blits(), (std::vector<BlitCall>{
                                  {Bitmap::RaceMenu, 0, 0, 373, 355, 0, 0},
                                  {Bitmap::MenuButtons, 0, 0, 165, 30, 105, 120},
                                  {Bitmap::MenuButtons, 0, 30, 165, 30, 105, 160},
                                  {Bitmap::MenuButtons, 0, 60, 165, 30, 105, 200},
                                  {Bitmap::MenuButtons, 0, 90, 165, 30, 105, 240},
                                  {Bitmap::MenuButtons, 0, 120, 165, 30, 105, 280},
                                  {Bitmap::MenuButtons, 165, 60, 165, 30, 105, 200},
                              }));
}

TEST_F(RaceMenuTest, HighlightFollowsEveryCursorPosition) {
    for (int32_t cursor = 0; cursor <= 4; ++cursor) {
        screen.menuCursor = cursor;
        Paint(ScreenRaceMenu);
        // Looking at the last blit is enough, since the highlight is drawn after the plain
        // buttons. Cursor 3, for example, reads source row 90 and lands at y = 240.
        EXPECT_EQ(canvas.Blits().back(),
                  (BlitCall{Bitmap::MenuButtons, 165, 30 * cursor, 165, 30, 105, 120 + 40 * cursor}));
    }
}

// The purse is printed as stored, 1500 giving 1500万円. The count of two texts makes sure that
// nothing else is written over the picture.
TEST_F(RaceMenuTest, NamesTheRaceItsPurseAndItsConditions) {
    Paint(ScreenRaceMenu);
    EXPECT_EQ(canvas.TextAt(40, 60), Cp932FromOwnText("3Ｒ 青葉賞  1500万円"));
    EXPECT_EQ(canvas.TextAt(100, 80), Cp932FromOwnText("混合戦  距離 芝2000m"));
    EXPECT_EQ(canvas.Texts().size(), 2u);
}

TEST_F(RaceMenuTest, DesignatedDirtRace) {
    // Replaces the race that the constructor put in the same slot. Surface 1 turns 芝 into ダ, and
    // entry category 1 turns 混合戦 into 指定戦.
    PutRace(world(), WeekSlot(world()), 2, {.distance = 1200, .surface = 1, .entryCategory = 1}, "青葉賞");
    Paint(ScreenRaceMenu);
    EXPECT_EQ(canvas.TextAt(100, 80), Cp932FromOwnText("指定戦  距離 ダ1200m"));
}

// --- Jockey list -------------------------------------------------------------------

class JockeyListTest : public ScreenTest {
  protected:
    // Takes the slot counted from 0, one less than the number on the list. The reference lets a
    // test write straight into the world that the screen reads.
    JockeyRecord& jockey(int32_t slot) { return world().jockeys[slot]; }
};

TEST_F(JockeyListTest, HeadingsAndFooter) {
    Paint(ScreenJockeyList1);
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("※※※※※※※　騎手一覧　※※※※※※※"));
    EXPECT_EQ(canvas.TextAt(0, 20), Cp932FromOwnText("番号 騎手名　賞金　　成　績　　通 算 成 績"));
    // On this screen the footer is the last text, after the rows; the last week and year's end
    // screens write it second, right after the heading.
    EXPECT_EQ(canvas.Texts().back(), (TextCall{0, 330, FooterText()}));
}

// Slot 3 is number 4 on the list and sits at y = 40 + 20 * 3 = 100. The prize is stored in tens of
// the printed unit, so 250 reads 2500, while rides and wins print as stored. The career counts are
// set below this year's on purpose of telling them apart: a row that mixed up or summed the two
// would not match.
TEST_F(JockeyListTest, RowOfAJockeyWithThisYearsAndCareerRecord) {
    jockey(3).yearPrize() = 250;
    jockey(3).yearRides() = 7;
    jockey(3).yearWins() = 2;
    jockey(3).careerRides() = 5;
    jockey(3).careerWins() = 1;
    Paint(ScreenJockeyList1);
    EXPECT_EQ(canvas.TextsOnRow(100), (std::vector<TextCall>{
                                          {0, 100, "No"},
                                          {22, 100, " 4"},
                                          {40, 100, Cp932FromOwnText("騎手D")},
                                          {104, 100, "2500"},
                                          {156, 100, Cp932FromOwnText("  7戦")},
                                          {191, 100, Cp932FromOwnText("  2勝")},
                                          {240, 100, Cp932FromOwnText("    5戦")},
                                          {290, 100, Cp932FromOwnText("    1勝")},
                                      }));
}

// Counts are padded with spaces and moved right by two pixels per space.
TEST_F(JockeyListTest, CountsLineUpWhateverTheirDigits) {
    struct Case {
        int32_t count;
        int32_t yearX;
        std::string yearText;
        int32_t careerX;
        std::string careerText;
    };
    // This year's counts are padded to three characters from x = 152, career counts to five from x
    // = 232. So 7 gets two spaces and x = 152 + 2 * 2 = 156 in the first, four spaces and x = 232
    // + 2 * 4 = 240 in the second. A count wider than its field is neither cut nor moved: 123456
    // starts at 152 and 232.
    const Case cases[] = {
        {7, 156, "  7", 240, "    7"},     {12, 154, " 12", 238, "   12"},      {123, 152, "123", 236, "  123"},
        {1234, 152, "1234", 234, " 1234"}, {12345, 152, "12345", 232, "12345"}, {123456, 152, "123456", 232, "123456"},
    };
    for (const Case& c : cases) {
        jockey(0).yearRides() = c.count;
        jockey(0).yearWins() = c.count;
        jockey(0).careerRides() = c.count;
        jockey(0).careerWins() = c.count;
        Paint(ScreenJockeyList1);
        SCOPED_TRACE(c.count);
        EXPECT_EQ(canvas.TextAt(c.yearX, 40), c.yearText + Cp932FromOwnText("戦"));
        // Wins follow the same padding as rides, so a fixed step leads from one to the other: 35
        // pixels for this year, 50 for the career.
        EXPECT_EQ(canvas.TextAt(c.yearX + 35, 40), c.yearText + Cp932FromOwnText("勝"));
        EXPECT_EQ(canvas.TextAt(c.careerX, 40), c.careerText + Cp932FromOwnText("戦"));
        EXPECT_EQ(canvas.TextAt(c.careerX + 50, 40), c.careerText + Cp932FromOwnText("勝"));
    }
}

TEST_F(JockeyListTest, EachPageListsTenSlotsWithTheirNumbers) {
    struct Case {
        ScreenState state;
        int32_t firstSlot;
    };
    for (const Case c : {Case{ScreenJockeyList1, 0}, Case{ScreenJockeyList2, 10}, Case{ScreenJockeyList3, 20}}) {
        Paint(c.state);
        SCOPED_TRACE(static_cast<int32_t>(c.state));
        // Two heading lines, ten rows of eight texts and the footer make 83. The same total on all
        // three pages also shows that Paint starts from an empty recording.
        EXPECT_EQ(canvas.Texts().size(), 2u + 10u * 8u + 1u);
        for (int32_t row = 0; row < 10; ++row) {
            const int32_t number = c.firstSlot + row + 1;
            const int32_t y = 40 + 20 * row;
            // A one-digit number carries one leading space and therefore starts two pixels further
            // right, at 22. Number 10 already takes the other branch, on the last row of page 1.
            if (number < 10) {
                EXPECT_EQ(canvas.TextAt(22, y), " " + std::to_string(number));
            } else {
                EXPECT_EQ(canvas.TextAt(20, y), std::to_string(number));
            }
            EXPECT_EQ(canvas.TextAt(40, y), std::string(Text(world().jockeyNames[number - 1])));
        }
    }
    // The last row of page 3 is slot 29, whatever the jockey count.
    EXPECT_EQ(canvas.TextAt(20, 220), "30");
}

// Slot 29 is on the last row of page 3, y = 40 + 20 * (29 - 20) = 220. An unused slot is not
// skipped: its empty name still makes a text call, and the zeros are padded like other one-digit
// counts.
TEST_F(JockeyListTest, SlotsOutOfUseShowAnEmptyNameAndZeros) {
    Paint(ScreenJockeyList3);
    EXPECT_EQ(canvas.TextsOnRow(220), (std::vector<TextCall>{
                                          {0, 220, "No"},
                                          {20, 220, "30"},
                                          {40, 220, ""},
                                          {104, 220, "0"},
                                          {156, 220, Cp932FromOwnText("  0戦")},
                                          {191, 220, Cp932FromOwnText("  0勝")},
                                          {240, 220, Cp932FromOwnText("    0戦")},
                                          {290, 220, Cp932FromOwnText("    0勝")},
                                      }));
}

// --- Last week's results -------------------------------------------------------------

class LastWeekTest : public ScreenTest {
  protected:
    // Stores a finish, with the names given in finishing order. The count comes from the length of
    // the list, and names left from an earlier, longer list are not cleared, so the count alone
    // tells how many places are valid. The names must fit the race's row of places.
    void PutResult(int32_t raceSlot, std::initializer_list<const char*> names) {
        world().lastWeek[raceSlot].count() = static_cast<int32_t>(names.size());
        int32_t place = 0;
        for (const char* name : names) CopyText(world().lastWeekNames[raceSlot][place++], Cp932FromOwnText(name));
    }
};

TEST_F(LastWeekTest, PageShowsThePreviousWeeksRaceAndItsFinish) {
    // June, week 1 is week slot 20; last week is slot 19.
    PutRace(world(), 19, 1, {.distance = 1800, .surface = 1}, "鳳雛ステークス");
    // Race slot 1 belongs to page 2 and is headed 2Ｒ. The finishers follow the heading and the
    // footer, place n at y = 20 * n.
    PutResult(1, {"アイ", "ウエ", "オカ"});
    Paint(ScreenLastWeek2);
    EXPECT_EQ(canvas.Texts(), (std::vector<TextCall>{
                                  {0, 0, Cp932FromOwnText("2Ｒ 鳳雛ステークス ダ1800m")},
                                  {0, 330, FooterText()},
                                  {20, 20, Cp932FromOwnText("1位　アイ")},
                                  {20, 40, Cp932FromOwnText("2位　ウエ")},
                                  {20, 60, Cp932FromOwnText("3位　オカ")},
                              }));
}

TEST_F(LastWeekTest, TheYearsFirstWeekLooksBackToTheCalendarsLastWeek) {
    // The first week of January is week slot 0. The calendar has 12 * 4 = 48 week slots, so the
    // week before it has to wrap round to slot 47 instead of becoming -1.
    world().clock = GameClock{1996, 1, 1, 1};
    PutRace(world(), 47, 4, {.distance = 2500}, "有馬記念");
    Paint(ScreenLastWeek5);
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("5Ｒ 有馬記念 芝2500m"));
}

TEST_F(LastWeekTest, SlotWithoutResultShowsHeadingAndFooterOnly) {
    PutRace(world(), 19, 2, {.distance = 1000}, "短距離戦");
    // An empty list sets the count to 0 and writes no names. The page must then stop after the
    // heading and the footer.
    PutResult(2, {});
    Paint(ScreenLastWeek3);
    EXPECT_EQ(canvas.Texts(),
              (std::vector<TextCall>{{0, 0, Cp932FromOwnText("3Ｒ 短距離戦 芝1000m")}, {0, 330, FooterText()}}));
}

TEST_F(LastWeekTest, EveryPageShowsItsOwnRaceSlot) {
    const ScreenState states[] = {ScreenLastWeek1, ScreenLastWeek2, ScreenLastWeek3, ScreenLastWeek4, ScreenLastWeek5};
    for (int32_t page = 0; page < 5; ++page) {
        // The name is the same on all pages, so a page showing the wrong slot is caught by its
        // distance: page index 3 must read 4Ｒ and 1600m.
        PutRace(world(), 19, page, {.distance = 1000 + 200 * page}, "賞");
        Paint(states[page]);
        EXPECT_EQ(canvas.TextAt(0, 0),
                  std::to_string(page + 1) + Cp932FromOwnText("Ｒ 賞 芝") + std::to_string(1000 + 200 * page) + "m");
    }
}

TEST_F(LastWeekTest, AFullFieldFillsTwelveRows) {
    PutResult(0, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"});
    Paint(ScreenLastWeek1);
    EXPECT_EQ(canvas.TextAt(20, 240), Cp932FromOwnText("12位　L"));
    // Heading, footer and twelve places. The twelfth is at y = 20 * 12 = 240, still clear of the
    // footer at 330.
    EXPECT_EQ(canvas.Texts().size(), 14u);
}

// --- Year's end ---------------------------------------------------------------------

class YearEndTest : public ScreenTest {
  protected:
    // Fills both top tens through their rank orders, which hold slots by rank. Horses sit in slots
    // 100 to 109 with prizes falling from 1000 to 991. Jockeys run backwards from slot 11 to slot
    // 2, so a screen that listed slots in their own order, ignoring the ranking, would show the
    // wrong names.
    YearEndTest() {
        for (int32_t rank = 0; rank < 10; ++rank) {
            const int32_t slot = 100 + rank;
            fixtures::PutHorse(world(), slot, 4, 0, "馬" + std::to_string(rank + 1));
            world().horses[slot].totalPrize() = 1000 - rank;
            world().horseRankOrder[rank] = slot;
            world().jockeyRankOrder[rank] = 11 - rank;
        }
        world().jockeys[11].yearPrize() = 250;
    }
};

// Ranks 1 to 9 are followed by two spaces and rank 10 by one, which keeps the names in one column.
// Prizes are stored in tens of the printed unit: the tenth horse's 991 reads 9910万円. Heading,
// footer and two texts for each of ten horses make 22.
TEST_F(YearEndTest, TopHorsesLineUpTheirNamesAfterRankTen) {
    Paint(ScreenTopHorses);
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("*********** 競走馬賞金十傑 ***********"));
    EXPECT_EQ(canvas.calls[1], RecordingCanvas::Call(TextCall{0, 330, FooterText()}));
    EXPECT_EQ(canvas.TextAt(20, 20), Cp932FromOwnText("1位  馬1"));
    EXPECT_EQ(canvas.TextAt(250, 20), Cp932FromOwnText("10000万円"));
    EXPECT_EQ(canvas.TextAt(20, 180), Cp932FromOwnText("9位  馬9"));
    EXPECT_EQ(canvas.TextAt(20, 200), Cp932FromOwnText("10位 馬10"));
    EXPECT_EQ(canvas.TextAt(250, 200), Cp932FromOwnText("9910万円"));
    EXPECT_EQ(canvas.Texts().size(), 22u);
}

TEST_F(YearEndTest, TopJockeysShowThisYearsPrize) {
    // A level below 3 keeps the player's level line off this picture.
    world().gameLevel = 1;
    Paint(ScreenTopJockeys);
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("************ 騎手賞金十傑 ************"));
    EXPECT_EQ(canvas.calls[1], RecordingCanvas::Call(TextCall{0, 330, FooterText()}));
    // Rank 1 is jockey slot 11, named with the twelfth letter, and its 250 reads 2500万円. Rank 10
    // is slot 11 - 9 = 2, the letter C.
    EXPECT_EQ(canvas.TextAt(20, 20), Cp932FromOwnText("1位  騎手L"));
    EXPECT_EQ(canvas.TextAt(250, 20), Cp932FromOwnText("2500万円"));
    EXPECT_EQ(canvas.TextAt(20, 200), Cp932FromOwnText("10位 騎手C"));
}

TEST_F(YearEndTest, OnlyTheAdvancedLevelShowsThePlayersLevel) {
    // The player's level is the skill of jockey slot 0. That slot is not among the ranked ones, 11
    // down to 2, so the line does not depend on the player making the top ten.
    world().jockeys[0].skill() = 37;
    for (int32_t level : {1, 2, 3}) {
        world().gameLevel = level;
        Paint(ScreenTopJockeys);
        SCOPED_TRACE(level);
        if (level == 3) {
            EXPECT_EQ(canvas.TextAt(0, 290), Cp932FromOwnText("あなたの騎手レベル　37"));
        } else {
            EXPECT_TRUE(canvas.TextsOnRow(290).empty());
        }
    }
}

TEST_F(YearEndTest, RecordTimesReadAsMinutesSecondsAndTenths) {
    struct Case {
        int32_t steps;
        const char* text;
    };
    // Times are in tenths of a second, 600 to the minute. For 698, one minute leaves 98 tenths,
    // which reads 1:09.8. Seconds are padded to two digits here, unlike on the race result.
    const Case cases[] = {{698, "1:09.8"}, {3000, "5:00.0"}, {598, "0:59.8"}, {600, "1:00.0"}, {0, "0:00.0"}};
    for (const Case& c : cases) {
        // Record row 4 is drawn at y = 20 + 20 * 4 = 100.
        world().recordTimes[4].time() = c.steps;
        Paint(ScreenRecordTimes);
        EXPECT_EQ(canvas.TextAt(300, 100), c.text) << c.steps;
    }
}

TEST_F(YearEndTest, RecordTimesListEveryDistanceWithItsHolder) {
    for (int32_t row = 0; row < kRecordRows; ++row) {
        world().recordTimes[row].distance() = kRaceDistances[row];
        CopyText(world().recordHolderNames[row], Cp932FromOwnText("記録馬") + std::to_string(row));
    }
    Paint(ScreenRecordTimes);
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("*********** レコードタイム ***********"));
    EXPECT_EQ(canvas.calls[1], RecordingCanvas::Call(TextCall{0, 330, FooterText()}));
    EXPECT_EQ(canvas.TextAt(10, 20), Cp932FromOwnText("1000m  記録馬0"));
    EXPECT_EQ(canvas.TextAt(10, 240), Cp932FromOwnText("3600m  記録馬11"));
    // Heading and footer, then twelve rows of two texts: distance with holder, and the time, which
    // is drawn even though no time was set here.
    EXPECT_EQ(canvas.Texts().size(), 2u + 24u);
}

}  // namespace
}  // namespace brn::testing
