// The horse record: particulars, sire line, the last ten races and the next race.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/screen_fixture.h"

namespace brn::testing {
namespace {

using fixtures::PutHorse;
using fixtures::PutRace;

// Converted once, on first use, and then shared by the tests that compare the whole screen.
const std::string& Heading() {
    static const std::string heading = Cp932FromOwnText("※※※※※※※ 過去の成績 ※※※※※※※");
    return heading;
}

// Horse slot 243 (the fourth five-year-old), a gelding of foreign origin out of sire
// line 0 with three races on the calendar it can have run.
class HorseRecordTest : public ScreenTest {
  protected:
    // Indexes both the horses and their histories, so the record and the races below belong to the
    // same horse.
    static constexpr int32_t kHorse = 243;

    // Runs anew for every test, as googletest builds a fresh fixture each time. The numbers after
    // the world are the race's week and its index in that week, which the race ids in the
    // histories combine.
    HorseRecordTest() {
        PutRace(world(), 3, 2, {.distance = 1200, .surface = 1}, "春雷ステークス");
        PutRace(world(), 10, 0, {.distance = 2000}, "若葉賞");
        PutRace(world(), 47, 11, {.distance = 3600}, "大晦日杯");
        HorseRecord& horse = PutHorse(world(), kHorse, 5, 2, "テンペスト");
        horse.origin() = 2;
        horse.starts() = 12;
        horse.wins() = 3;
        horse.sire() = 1500;
        // The screen takes the horse to show from here; Paint is given only the screen.
        screen.selectedHorse = kHorse;
    }

    RaceHistory& history() { return world().histories[kHorse]; }

    // Fills one entry and leaves the others as they are, so a test can leave gaps. Entry 0 is the
    // newest race, and raceId is week * 100 + index: week 47, race 11 is 4711.
    void AddRace(int32_t entry, int32_t raceId, int32_t place, int32_t jockey) {
        history().raceId[entry] = raceId;
        history().place[entry] = place;
        history().jockey[entry] = jockey;
    }
};

TEST_F(HorseRecordTest, ParticularsAndSireLine) {
    Paint(ScreenHorseRecord);
    // The complete list in drawing order. With no history and no planned race, nothing comes
    // between the sire line and the footer. The trailing spaces are part of the particulars text.
    EXPECT_EQ(canvas.Texts(), (std::vector<TextCall>{
                                  {30, 0, Heading()},
                                  {0, 40, Cp932FromOwnText("テンペスト")},
                                  {160, 40, Cp932FromOwnText("5歳騙馬 外  12戦3勝          ")},
                                  {0, 60, Cp932FromOwnText("父馬　テスト外国系")},
                                  {0, 330, FooterText()},
                              }));
}

// Sex and origin each have their own text; only the units digit of the origin counts,
// and the sire's line is the last two digits of its number.
TEST_F(HorseRecordTest, SexOriginAndSireTexts) {
    // The expected strings stay in the source file's encoding and are converted only when
    // compared.
    struct Case {
        int32_t sex;
        int32_t origin;
        int32_t sire;
        const char* particulars;
        const char* sireLine;
    };
    const Case cases[] = {
        {0, 0, 1, "5歳牡馬 　  12戦3勝          ", "父馬　テスト名門系"},
        {1, 1, 302, "5歳牝馬 地  12戦3勝          ", "父馬　テスト在来系"},
        {2, 12, 0, "5歳騙馬 外  12戦3勝          ", "父馬　テスト外国系"},
        {1, 20, 4901, "5歳牝馬 　  12戦3勝          ", "父馬　テスト名門系"},
    };
    for (const Case& c : cases) {
        HorseRecord& horse = world().horses[kHorse];
        horse.sex() = c.sex;
        horse.origin() = c.origin;
        horse.sire() = c.sire;
        Paint(ScreenHorseRecord);
        SCOPED_TRACE(c.particulars);
        EXPECT_EQ(canvas.TextAt(160, 40), Cp932FromOwnText(c.particulars));
        EXPECT_EQ(canvas.TextAt(0, 60), Cp932FromOwnText(c.sireLine));
    }
}

TEST_F(HorseRecordTest, HistoryLinesNewestFirstWithRaceRiderAndPlace) {
    // The older race goes into entry 1 and must come out one line lower, at 110. Between them the
    // two entries cover both surfaces, one- and two-digit places, and jockey 0, which is a real
    // rider and not an empty mark.
    AddRace(0, 47 * 100 + 11, 1, 3);
    AddRace(1, 3 * 100 + 2, 12, 0);
    Paint(ScreenHorseRecord);
    EXPECT_EQ(canvas.TextsOnRow(90), (std::vector<TextCall>{
                                         {0, 90, Cp932FromOwnText("大晦日杯")},
                                         {216, 90, Cp932FromOwnText("芝3600m")},
                                         {280, 90, Cp932FromOwnText("騎手D")},
                                         {336, 90, Cp932FromOwnText("1位")},
                                     }));
    EXPECT_EQ(canvas.TextsOnRow(110), (std::vector<TextCall>{
                                          {0, 110, Cp932FromOwnText("春雷ステークス")},
                                          {216, 110, Cp932FromOwnText("ダ1200m")},
                                          {280, 110, Cp932FromOwnText("騎手A")},
                                          {336, 110, Cp932FromOwnText("12位")},
                                      }));
    // Entry 2 was never filled, so the list ends after two lines.
    EXPECT_TRUE(canvas.TextsOnRow(130).empty());
}

TEST_F(HorseRecordTest, TenRacesFillTheRowsDownTo270) {
    // The same race ten times, id 1000 for week 10, index 0; only the place, 1 to 10, tells the
    // lines apart and proves their order.
    for (int32_t entry = 0; entry < 10; ++entry) AddRace(entry, 10 * 100, entry + 1, 1);
    Paint(ScreenHorseRecord);
    for (int32_t entry = 0; entry < 10; ++entry) {
        EXPECT_EQ(canvas.TextAt(0, 90 + 20 * entry), Cp932FromOwnText("若葉賞")) << entry;
        EXPECT_EQ(canvas.TextAt(336, 90 + 20 * entry), std::to_string(entry + 1) + Cp932FromOwnText("位"));
    }
    // Heading, name, particulars and sire line make 4, ten races of four texts make 40, and the
    // footer is 1.
    EXPECT_EQ(canvas.Texts().size(), 4u + 40u + 1u);
}

TEST_F(HorseRecordTest, HistoryStopsAtTheFirstEmptyEntry) {
    AddRace(0, 10 * 100, 2, 1);
    AddRace(2, 10 * 100, 3, 1);  // behind an empty entry: never shown
    Paint(ScreenHorseRecord);
    EXPECT_EQ(canvas.TextAt(336, 90), Cp932FromOwnText("2位"));
    // Both lines must be empty: the later entry may neither move up to 110 nor appear at its own
    // line, 130.
    EXPECT_TRUE(canvas.TextsOnRow(110).empty());
    EXPECT_TRUE(canvas.TextsOnRow(130).empty());
}

TEST_F(HorseRecordTest, NextPlannedRaceAt300) {
    // Week and index are separate fields here, not joined into one id as in the history.
    world().horses[kHorse].plannedWeek() = 10;
    world().horses[kHorse].plannedRace() = 0;
    Paint(ScreenHorseRecord);
    EXPECT_EQ(canvas.TextAt(0, 300), Cp932FromOwnText("次走予定　若葉賞"));
    // The footer is still drawn last, after the planned race.
    EXPECT_EQ(canvas.Texts().back(), (TextCall{0, 330, FooterText()}));

    // A week of -1 means no race is planned. The index stays 0, itself a valid race, so the week
    // alone decides.
    world().horses[kHorse].plannedWeek() = -1;
    Paint(ScreenHorseRecord);
    EXPECT_TRUE(canvas.TextsOnRow(300).empty());
}

// An empty slot and a retired horse show only a word for what they are, whatever their
// record still holds.
TEST_F(HorseRecordTest, UnregisteredAndRetiredHorsesShowNoRecord) {
    // A past race and a planned one are set so that their absence from the screen comes from the
    // age and not from missing data.
    AddRace(0, 10 * 100, 1, 1);
    world().horses[kHorse].plannedWeek() = 10;
    world().horses[kHorse].plannedRace() = 0;
    struct Case {
        int32_t age;
        const char* word;
    };
    // Age 0 marks an unregistered slot and -1 a retired horse. The word stands at (0, 40), where
    // the name would be.
    for (const Case c : {Case{0, "未　登　録　馬"}, Case{-1, "引　　　　　退"}}) {
        world().horses[kHorse].age() = c.age;
        Paint(ScreenHorseRecord);
        // Comparing the full list shows that name, particulars, sire line, history and next race
        // are all left out, while heading and footer remain.
        EXPECT_EQ(canvas.Texts(), (std::vector<TextCall>{
                                      {30, 0, Heading()},
                                      {0, 40, Cp932FromOwnText(c.word)},
                                      {0, 330, FooterText()},
                                  }))
            << c.age;
        EXPECT_TRUE(canvas.Blits().empty());
    }
}

}  // namespace
}  // namespace brn::testing
