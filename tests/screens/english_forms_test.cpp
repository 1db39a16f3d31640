// How the English screens write amounts, ages, sexes and times, and where they put them:
// one form of money everywhere, the international count of ages, two-digit seconds, and
// the columns of the English tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/glyphs.h"
#include "screens/screen_fixture.h"
#include "screens/screen_text.h"
#include "world/horse_words.h"
#include "world/sjis.h"

namespace brn::testing {
namespace {

// Amounts, ages and times are checked by calling the text functions directly, in the encoding of
// this source. Columns are checked by filling the world or the race, painting one screen and
// asking the recording canvas which text starts at an exact x and y. The canvas keeps code page
// 932, so the first kind compares with kYen and the second with kYenAsDrawn. A cell is 8 pixels
// wide, and an x written as an edge less 8 times some cells means right alignment.
const std::string kYen = "￥";                           // the full-width sign, two cells
const std::string kYenAsDrawn = Cp932FromOwnText(kYen);  // as the recording canvas keeps it

TEST(YenTextTest, OneFormForEveryAmount) {
    // Below 100,000 the digits are written out with commas, from there whole thousands, and from a
    // million up to three digits, without trailing zeros after the point. The rest is cut:
    // 12,345,000,000 is 12.345bn and gives "12.3bn".
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},
        {270, "270"},
        {1230, "1,230"},
        {99990, "99,990"},
        {100000, "100k"},
        {400000, "400k"},
        {999999, "999k"},  // cut, never rounded up to a unit it has not reached
        {1000000, "1m"},
        {5100000, "5.1m"},
        {21600000, "21.6m"},
        {165000000, "165m"},
        {999990000, "999m"},
        {1300000000, "1.3bn"},
        {3430000000, "3.43bn"},
        {9999900000, "9.99bn"},
        {12345000000, "12.3bn"},
    };
    for (const auto& [yen, text] : cases) EXPECT_EQ(YenText(yen), kYen + text) << yen;
    // The widest amount the screens can show fits the columns made for it.
    EXPECT_EQ(TextCells(YenText(99999 * kPrizeUnitYen)), kYenTextBytes);
    // One prize unit here is 100,000 yen: 51 units are 5,100,000 yen, which is 5.1m in English and
    // 510 times 10,000 in Japanese.
    EXPECT_EQ(PrizeText(51, Language::English), kYen + "5.1m");
    EXPECT_EQ(PrizeText(51, Language::Japanese), "510万円");
}

TEST(HorseWordsTest, EnglishCountsOneYearLessAndNamesTheSexByThatAge) {
    struct Case {
        int32_t age;
        Sex sex;
        std::string english, japanese;
    };
    // Ages are the stored, Japanese count. 5 and 6 lie on either side of the change from colt to
    // horse, while a gelding keeps its word at 7. The blank at the end belongs to the text.
    const std::vector<Case> cases = {
        {3, Sex::Male, "2yo colt ", "3歳牡馬 "},       {3, Sex::Female, "2yo filly ", "3歳牝馬 "},
        {5, Sex::Male, "4yo colt ", "5歳牡馬 "},       {5, Sex::Female, "4yo filly ", "5歳牝馬 "},
        {6, Sex::Male, "5yo horse ", "6歳牡馬 "},      {7, Sex::Female, "6yo mare ", "7歳牝馬 "},
        {3, Sex::Gelding, "2yo gelding ", "3歳騙馬 "}, {7, Sex::Gelding, "6yo gelding ", "7歳騙馬 "},
    };
    for (const Case& c : cases) {
        // Both functions take the stored age. AgeText takes the year off itself, so a caller that
        // did so first would show 1yo for a stored 3.
        EXPECT_EQ(AgeText(Language::English, c.age) + SexText(Language::English, c.age, c.sex), c.english);
        EXPECT_EQ(AgeText(Language::Japanese, c.age) + SexText(Language::Japanese, c.age, c.sex), c.japanese);
    }
    EXPECT_EQ(OriginMark(Language::English, Origin::ForeignBred), "(FB) ");
    EXPECT_EQ(OriginMark(Language::Japanese, Origin::ForeignBred), "外  ");
}

// Chinese counts ages as Hong Kong racing does, the international count, and has one word
// for each sex at any age.
TEST(HorseWordsTest, ChineseCountsOneYearLessAsHongKongRacingDoes) {
    struct Case {
        int32_t age;
        Sex sex;
        std::string chinese;
    };
    // The ages lie on both sides of the change of words in English, so a Chinese word chosen by
    // age would show here.
    const std::vector<Case> cases = {
        {3, Sex::Male, "2岁雄马 "},   {3, Sex::Female, "2岁雌马 "},  {6, Sex::Male, "5岁雄马 "},
        {7, Sex::Female, "6岁雌马 "}, {3, Sex::Gelding, "2岁阉马 "}, {7, Sex::Gelding, "6岁阉马 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AgeText(Language::ChineseSimplified, c.age) + SexText(Language::ChineseSimplified, c.age, c.sex),
                  c.chinese);
    EXPECT_EQ(OriginMark(Language::ChineseSimplified, Origin::ForeignBred), "外  ");
}

TEST(RaceTimeTextTest, EnglishWritesTwoDigitSecondsEverywhere) {
    // Times count tenths of a second: 692 is 69.2 seconds, one minute and 9.2. The flag asks for
    // two-digit seconds, which Japanese gives only when it is true and English even when it is
    // false.
    EXPECT_EQ(RaceTimeText(692, false, Language::English), "1:09.2");
    EXPECT_EQ(RaceTimeText(692, false, Language::Japanese), "1:9.2");
    EXPECT_EQ(RaceTimeText(692, true, Language::Japanese), "1:09.2");
}

class EnglishColumnsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        game->language = Language::English;
    }
};

TEST_F(EnglishColumnsTest, TheRaceMenuEndsThePurseInsideItsBox) {
    // A race's prize counts 10,000 yen a unit, not the 100,000 of PrizeText.
    CurrentRace(world()).prize() = 13000;  // ¥130m
    Paint(ScreenRaceMenu);
    // The sign takes two cells and "130m" four, so a start at 336 - 48 = 288 makes the amount end
    // at 336.
    EXPECT_EQ(canvas.TextAt(336 - 8 * 6, 60), kYenAsDrawn + "130m");
}

TEST_F(EnglishColumnsTest, TheResultWritesTwoDigitSecondsAndMarksTheRecordApart) {
    race().fieldSize = 5;
    for (int32_t place = 0; place < 5; ++place) {
        race().finishOrder[place] = place;
        race().finishTick[place] = 692 + place;
    }
    race().newRecord = true;
    Paint(ScreenRaceResult);
    EXPECT_EQ(canvas.TextAt(296, 40), "1:09.2");
    EXPECT_EQ(canvas.TextAt(352, 40), "CR");  // after a blank, inside the picture's 374
}

TEST_F(EnglishColumnsTest, ACourseRecordNeverSetIsADash) {
    world().recordTimes[0].distance() = 1000;
    // Row 0 holds the unset mark and row 1 a real time, so one painting shows both cases.
    world().recordTimes[0].time() = kUnsetRecordTime;
    CopyText(world().recordHolderNames[0], "");
    world().recordTimes[1].distance() = 1200;
    world().recordTimes[1].time() = 692;
    CopyText(world().recordHolderNames[1], Cp932FromOwnText("ウマ"));
    Paint(ScreenRecordTimes);
    EXPECT_EQ(canvas.TextAt(300, 20), "-");
    EXPECT_EQ(canvas.TextAt(10, 20), "1000m  ");
    EXPECT_EQ(canvas.TextAt(300, 40), "1:09.2");
    game->language = Language::Japanese;
    Paint(ScreenRecordTimes);
    EXPECT_EQ(canvas.TextAt(300, 20), "5:00.0");  // the Japanese list as it always was
}

TEST_F(EnglishColumnsTest, TheJockeyListRightAlignsItsNumbersUnderTheirHeadings) {
    JockeyRecord& jockey = world().jockeys[1];
    jockey.yearPrize() = 51;
    jockey.yearRides() = 7;
    jockey.yearWins() = 2;
    jockey.careerRides() = 1234;
    jockey.careerWins() = 56;
    Paint(ScreenJockeyList1);
    const std::string heading = canvas.TextAt(0, 40).value_or("");
    EXPECT_EQ(heading, "No Jockey        Prize Rides Wins  Rides  Wins");
    // Each number ends where its heading ends.
    const auto endOf = [&](const std::string& word, std::size_t from) {
        // The heading starts at x 0, so the cell after a word, times 8, is the pixel where the
        // word ends: "Prize" fills cells 17 to 21 and ends at 176.
        return 8 * static_cast<int32_t>(heading.find(word, from) + word.size());
    };
    EXPECT_EQ(canvas.TextAt(endOf("No", 0) - 8, 80), "2");
    EXPECT_EQ(canvas.TextAt(endOf("Prize", 0) - 8 * 6, 80), kYenAsDrawn + "5.1m");
    EXPECT_EQ(canvas.TextAt(endOf("Rides", 0) - 8, 80), "7");
    EXPECT_EQ(canvas.TextAt(endOf("Wins", 0) - 8, 80), "2");
    // Searching from cell 30 passes over the yearly Rides at cell 23 and finds the career one at
    // 35, which ends at 320; four digits then start at 288.
    EXPECT_EQ(canvas.TextAt(endOf("Rides", 30) - 8 * 4, 80), "1234");
    EXPECT_EQ(canvas.TextAt(endOf("Wins", 40) - 8 * 2, 80), "56");
    EXPECT_EQ(canvas.TextAt(184, 20), "This year");
    EXPECT_EQ(canvas.TextAt(304, 20), "Career");
}

TEST_F(EnglishColumnsTest, TheHorseRecordWritesTheAgeSexAndOriginInWords) {
    HorseRecord& horse = fixtures::PutHorse(world(), 200, 6, 1, "ウマ");
    horse.origin() = 2;
    horse.starts() = 5;
    horse.wins() = 0;
    screen.selectedHorse = 200;
    Paint(ScreenHorseRecord);
    EXPECT_EQ(canvas.TextAt(0, 40), "5yo mare, foreign-bred (FB)");
    // The line is 16 cells and ends at 372; no wins is written as 0, not left out.
    EXPECT_EQ(canvas.TextAt(372 - 8 * 16, 20), "5 starts, 0 wins");
}

}  // namespace
}  // namespace brn::testing
