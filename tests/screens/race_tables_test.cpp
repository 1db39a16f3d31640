// The race card, the odds table, the entries table and the result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raceday/odds.h"
#include "screens/screen_fixture.h"

namespace brn::testing {
namespace {

using fixtures::PutHorse;
using fixtures::PutRace;

// A field of `size` runners in the current race: runner k rides horse slot 200 + k with
// jockey k + 1, all carrying 55 kg on equal ratings.
class RaceTableTest : public ScreenTest {
  protected:
    // Race 5 is race slot 4 of the current week. The running race holds its own surface and
    // distance beside those in the calendar, so both have to be set to agree. SetField comes last
    // and makes a field of eight.
    RaceTableTest() {
        world().clock.raceNumber = 5;
        PutRace(world(), WeekSlot(world()), 4, {.distance = 1600, .entryCategory = 1}, "安田記念");
        race().raceSurface = 0;
        race().raceDistance = 1600;
        SetField(8);
    }

    // As the shell opens the odds table: the table's odds are worked out, then drawn.
    void OpenOddsTable() {
        // Painting only reads the odds, so they have to be worked out before the first picture;
        // without this call the table would show whatever the race held.
        TableOdds(*game);
        Paint(ScreenOddsTable);
    }

    // Makes the first `size` runners alike, so that a test changes just what it is about. Finish
    // order starts as runner order. A second call restores horses, weights and ratings for those
    // runners, but leaves jockeys' skills and runners beyond the new size as they were.
    void SetField(int32_t size) {
        race().fieldSize = size;
        for (int32_t k = 0; k < size; ++k) {
            PutHorse(world(), 200 + k, 4, 0, "ウマ" + std::to_string(k + 1));
            // Jockey slot 0 is left out, so runner 0 is ridden by slot 1, whose default name ends
            // in B.
            race().field[k] = FieldEntry{200 + k, k + 1};
            race().runners[k].weight = 55;
            race().raceRating[k] = 1600;
            race().finishOrder[k] = k;
        }
    }

    // With equal ratings, no prize money and 55 kg, a runner's odds score is its rider's
    // skill + 5.
    void SetScores(const std::vector<int32_t>& scores) {
        // SetField goes first because it puts the weights back to 55 kg, which the sum of skill +
        // 5 relies on. A score of 100 then needs skill 95, and a score of 1 needs skill -4.
        SetField(static_cast<int32_t>(scores.size()));
        for (std::size_t k = 0; k < scores.size(); ++k) world().jockeys[k + 1].skill() = scores[k] - 5;
    }
};

TEST_F(RaceTableTest, RaceCardButtonsWithTheCursorOnTheEntriesTable) {
    // Cursor 1 is the middle of three buttons. Its highlight comes from the right half of the
    // sheet and is drawn last, over the plain one at y = 190.
    screen.menuCursor = 1;
    Paint(ScreenRaceCard);
    EXPECT_EQ(canvas.Blits(), (std::vector<BlitCall>{
                                  {Bitmap::RaceCard, 0, 0, 373, 355, 0, 0},
                                  {Bitmap::CardButtons, 0, 0, 165, 30, 110, 130},
                                  {Bitmap::CardButtons, 0, 30, 165, 30, 110, 190},
                                  {Bitmap::CardButtons, 0, 60, 165, 30, 110, 250},
                                  {Bitmap::CardButtons, 165, 30, 165, 30, 110, 190},
                              }));
}

TEST_F(RaceTableTest, RaceCardNamesTheRaceInItsBox) {
    Paint(ScreenRaceCard);
    // Entry category 1 puts a full-width space where a mixed race has 混, so the surface and
    // distance keep their place in the box.
    EXPECT_EQ(canvas.Texts(), (std::vector<TextCall>{
                                  {11, 22, Cp932FromOwnText("5Ｒ 安田記念  ")},
                                  {250, 22, Cp932FromOwnText("　 芝1600m")},
                              }));
}

TEST_F(RaceTableTest, RaceCardMarksAMixedRaceAndTheSurfaceRun) {
    // The calendar race and the running race are both switched to dirt, while category 0 brings
    // out the 混 mark.
    PutRace(world(), WeekSlot(world()), 4, {.distance = 1200, .surface = 1, .entryCategory = 0}, "安田記念");
    race().raceSurface = 1;
    Paint(ScreenRaceCard);
    EXPECT_EQ(canvas.TextAt(250, 22), Cp932FromOwnText("混 ダ1200m"));
}

TEST_F(RaceTableTest, OddsTableHeadingRowsAndFooter) {
    SetScores({100, 1, 1, 1, 1});
    CopyText(world().jockeyNames[2], Cp932FromOwnText("武"));
    race().runners[1].weight = 54;
    world().jockeys[2].skill() = -19;  // keeps the score at 1 with the lighter weight
    OpenOddsTable();
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("番 　　　馬　　名　　　  重   騎手  オッズ"));
    EXPECT_EQ(canvas.calls[1], RecordingCanvas::Call(TextCall{0, 330, FooterText()}));
    // Runner 1 is on row 25 + 25 * 1 = 50. The scores add up to 104; three quarters of that is 78,
    // and over its own score of 1 the odds are 78.0. The whole part and the tenths are separate
    // texts, which is why a row counts six, and the weight is written after the jockey although it
    // stands to the left.
    EXPECT_EQ(canvas.TextsOnRow(50), (std::vector<TextCall>{
                                         {0, 50, "2"},
                                         {30, 50, Cp932FromOwnText("ウマ2")},
                                         {220, 50, Cp932FromOwnText("武")},
                                         {194, 50, "54"},
                                         {286, 50, "78"},
                                         {302, 50, ".0"},
                                     }));
    EXPECT_EQ(canvas.Texts().size(), 2u + 5u * 6u);
}

// The odds are worked out by the table's own formula as it opens, and stay.
TEST_F(RaceTableTest, OddsTableShowsItsOwnOddsRightAligned) {
    struct Case {
        std::vector<int32_t> scores;
        int32_t runner;
        double odds;
        int32_t wholeX;
        std::string whole;
        std::string tenths;
    };
    // The expected odds are three quarters of the score total over the runner's own score, cut and
    // not rounded. 78 / 100 = 0.78 gives 0.7, and a total of 17 gives 12.75, which comes out as
    // 12.0. The whole part takes 8 pixels a digit and ends at x = 302, where the tenths begin: one
    // digit starts at 294, two at 286.
    const Case cases[] = {
        {{100, 1, 1, 1, 1}, 0, 0.7, 294, "0", ".7"},
        {{1, 4, 4, 4, 4}, 0, 12.0, 286, "12", ".0"},
        // Scores that all come out below 1 count as 1: eight runners share 6 of 8.
        {{-50, -50, -50, -50, -50, -50, -50, -50}, 7, 6.0, 294, "6", ".0"},
    };
    for (const Case& c : cases) {
        SetScores(c.scores);
        // A value that no case expects, so odds left over from before the table opened cannot
        // pass.
        race().odds.fill(99.9);
        OpenOddsTable();
        const int32_t y = 25 + 25 * c.runner;
        SCOPED_TRACE(c.odds);
        EXPECT_DOUBLE_EQ(race().odds[c.runner], c.odds);
        EXPECT_EQ(canvas.TextAt(c.wholeX, y), c.whole);
        EXPECT_EQ(canvas.TextAt(302, y), c.tenths);
    }
}

TEST_F(RaceTableTest, OddsTableDrawnTwiceGivesTheSameOddsAndPayout) {
    SetScores({30, 12, 9, 25, 7, 14});
    OpenOddsTable();
    const auto firstOdds = race().odds;
    const auto firstCalls = canvas.calls;
    // Paints again without TableOdds, as a plain repaint would. Both the stored odds and the
    // recorded calls have to stay as they were.
    Paint(ScreenOddsTable);
    EXPECT_EQ(race().odds, firstOdds);
    EXPECT_EQ(canvas.calls, firstCalls);

    // The winner's payout is ten yen per tenth of the odds the table showed.
    race().finishOrder = {3, 0, 1, 2, 4, 5};
    const std::vector<TextCall> row = canvas.TextsOnRow(25 + 25 * 3);
    // Stops the test here if the row is incomplete, because texts 4 and 5, the whole part and the
    // tenths, are read next.
    ASSERT_EQ(row.size(), 6u);
    const std::string shownWhole = row[4].text;
    const std::string shownTenths = row[5].text;
    Paint(ScreenRaceResult);
    // The payout is built from the shown digits: "4" and ".5" would join to 450. This works while
    // the whole part is not 0, which holds for the winner's 25 out of a total of 97.
    EXPECT_EQ(canvas.TextAt(0, 290),
              Cp932FromOwnText("単勝　4番　") + shownWhole + shownTenths.substr(1) + "0" + Cp932FromOwnText("円　"));
}

TEST_F(RaceTableTest, EntriesTableShowsClassEarningsInTensOfThousands) {
    // Horse slot 200 + 2 belongs to runner 2, shown as number 3 on row 75. Earnings are stored in
    // tens of the printed unit, so 123 reads 1230, and they are right-aligned to x = 318 at 8
    // pixels a digit: four digits start at 286, a lone 0 at 310.
    world().horses[202].classEarnings() = 123;
    world().horses[203].classEarnings() = 0;
    race().runners[2].weight = 57;
    Paint(ScreenPrizeTable);
    EXPECT_EQ(canvas.TextAt(0, 0), Cp932FromOwnText("番 　　　馬　　名　　　  重   騎手  本賞金"));
    EXPECT_EQ(canvas.calls[1], RecordingCanvas::Call(TextCall{0, 330, FooterText()}));
    EXPECT_EQ(canvas.TextsOnRow(75), (std::vector<TextCall>{
                                         {0, 75, "3"},
                                         {30, 75, Cp932FromOwnText("ウマ3")},
                                         {220, 75, Cp932FromOwnText("騎手D")},
                                         {194, 75, "57"},
                                         {286, 75, "1230"},
                                     }));
    EXPECT_EQ(canvas.TextAt(310, 100), "0");
    EXPECT_EQ(canvas.TextAt(0, 200), "8");
    EXPECT_EQ(canvas.Texts().size(), 2u + 8u * 5u);
}

TEST_F(RaceTableTest, DrawingTheTablesDoesNotTouchTheOdds) {
    // These odds do not come from the formula, so a screen that worked them out again while
    // drawing would change them. The odds table must show 4.5 as it stands.
    race().odds.fill(4.5);
    Paint(ScreenPrizeTable);
    Paint(ScreenRaceCard);
    Paint(ScreenOddsTable);
    for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(race().odds[k], 4.5);
    EXPECT_EQ(canvas.TextAt(294, 25), "4");
    EXPECT_EQ(canvas.TextAt(302, 25), ".5");
}

class RaceResultTest : public RaceTableTest {
  protected:
    // Finish order and finish ticks go by place, the odds by runner. The winner is therefore
    // runner 3, with the first tick, 725, and the fourth odds, 4.5. The last place has the
    // smallest tick, which shows that places follow the finish order and are not sorted by time.
    RaceResultTest() {
        SetField(5);
        race().finishOrder = {3, 0, 4, 1, 2};
        race().finishTick = {725, 726, 730, 800, 605};
        race().odds = {2.1, 9.9, 30.0, 4.5, 7.2};
    }
};

TEST_F(RaceResultTest, ListsThePlacesWithTimesAndTheWinPayout) {
    Paint(ScreenRaceResult);
    // Place n is at y = 20 + 20 * n with four texts, then come the payout and the footer. Odds of
    // 4.5 pay 450円, and 725 tenths read 1:12.5.
    EXPECT_EQ(canvas.Texts(), (std::vector<TextCall>{
                                  {0, 40, Cp932FromOwnText("1着")},
                                  {60, 40, Cp932FromOwnText("ウマ4")},
                                  {250, 40, Cp932FromOwnText("騎手E")},
                                  {300, 40, "1:12.5"},
                                  {0, 60, Cp932FromOwnText("2着")},
                                  {60, 60, Cp932FromOwnText("ウマ1")},
                                  {250, 60, Cp932FromOwnText("騎手B")},
                                  {300, 60, "1:12.6"},
                                  {0, 80, Cp932FromOwnText("3着")},
                                  {60, 80, Cp932FromOwnText("ウマ5")},
                                  {250, 80, Cp932FromOwnText("騎手F")},
                                  {300, 80, "1:13.0"},
                                  {0, 100, Cp932FromOwnText("4着")},
                                  {60, 100, Cp932FromOwnText("ウマ2")},
                                  {250, 100, Cp932FromOwnText("騎手C")},
                                  {300, 100, "1:20.0"},
                                  {0, 120, Cp932FromOwnText("5着")},
                                  {60, 120, Cp932FromOwnText("ウマ3")},
                                  {250, 120, Cp932FromOwnText("騎手D")},
                                  {300, 120, "1:0.5"},
                                  {0, 290, Cp932FromOwnText("単勝　4番　450円　")},
                                  {0, 330, FooterText()},
                              }));
}

TEST_F(RaceResultTest, ANewRecordIsMarkedBesideTheWinnersTime) {
    race().newRecord = true;
    Paint(ScreenRaceResult);
    EXPECT_EQ(canvas.TextAt(345, 40), Cp932FromOwnText("Ｒ"));
    const auto texts = canvas.Texts();
    // Five places of four texts fill indexes 0 to 19, so the mark is text 20.
    EXPECT_EQ(texts[20], (TextCall{345, 40, Cp932FromOwnText("Ｒ")}));  // after the places, before the payout
}

TEST_F(RaceResultTest, ResultTimesHaveNoLeadingZeroOnTheSeconds) {
    // 605 is one minute and 5 tenths, printed 1:0.5, where the record list would pad it to 1:00.5.
    // The std::pair on the first element gives the list its type, so the others can be bare
    // braces.
    for (auto [steps, text] : {std::pair{605, "1:0.5"}, {725, "1:12.5"}, {59, "0:5.9"}, {1800, "3:0.0"}}) {
        race().finishTick[0] = steps;
        Paint(ScreenRaceResult);
        EXPECT_EQ(canvas.TextAt(300, 40), text);
    }
}

}  // namespace
}  // namespace brn::testing
