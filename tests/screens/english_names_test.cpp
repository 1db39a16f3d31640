// The screens in English with the longest names the game can hold: every name is its
// English one, whole where its field has room, cut with "." where it has not, and no text
// runs over the next one or past the picture's edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/recording_canvas.h"
#include "screens/paint.h"
#include "screens/shown_names.h"
#include "world/files.h"
#include "world/horse_name_parts.h"
#include "world/names_en.h"
#include "world/sjis.h"

namespace brn {
namespace {

using fixtures::RecordingCanvas;
using fixtures::TextCall;

// The generator's longest English name, and a hand-made katakana name romanised longer
// than any field but the widest.
const std::string kLongestHorse = Sjis("マチカネクラシック");
const std::string kHandMadeHorse = Sjis("シャシュショチャチュシ");  // "Shashushochachushi", not the generator's
// The name is stored in 22 bytes, yet its eleven kana romanise to three letters each.
const std::string kOverlongHorse = Sjis("シシシシシシシシシシシ");  // "Shishishi...", 33

// The slot whose English name is the longest, among `count` fields.
template <typename Table>
int32_t LongestSlot(const Table& table, int32_t first, int32_t count) {
    // `count` is the end of the range, not its length from `first`. On a tie the earlier slot
    // stays, since only a longer name replaces it.
    int32_t best = first;
    for (int32_t slot = first; slot < count; ++slot)
        if (Text(table[slot]).size() > Text(table[best]).size()) best = slot;
    return best;
}

// Builds a game from the data files and the names file, then fills it so that its lists and
// records point at the longest names. The order matters: SetUp finds the longest jockey, bloodline
// and race, FillWorstCase writes them into the world, and a test paints a screen and reads the
// recorded texts. A test may still change the language or the names before it paints.
class EnglishScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = MakeGame([] { return int64_t{0}; });
        World& world = game->world;
        // The asserts end SetUp at the first failure and gtest then skips the test body, so no
        // search runs over tables that were not loaded.
        ASSERT_EQ(LoadDataFiles(world, BRN_GAME_DIR), 0);
        ASSERT_EQ(LoadNameFile(world, BRN_GAME_DIR, game->names), NameFileOutcome::Loaded);
        game->language = Language::English;
        // The search starts at 1 to leave out the player's own slot, whose name is typed in and
        // set later.
        jockey = LongestSlot(game->names.jockeys, 1, world.jockeyCount);
        line = LongestSlot(game->names.bloodlines, 0, world.bloodlineCount);
        for (int32_t w = 0; w < kWeekSlots; ++w)
            for (int32_t r = 0; r < world.racesPerDay; ++r)
                if (Text(game->names.races[w][r]).size() > Text(game->names.races[week][race]).size())
                    week = w, race = r;
        FillWorstCase();
    }

    // Every name the screens show at its longest, every number near its widest.
    void FillWorstCase() {
        World& world = game->world;
        // The clock counts month, week and race from 1, the slots from 0: with four weeks a month,
        // week slot 9 would be month 3, week 2. This makes the race card open on the race with the
        // longest name.
        world.clock = GameClock{1999, week / world.weeksPerMonth + 1, week % world.weeksPerMonth + 1, race + 1};
        world.gameLevel = 3;
        CopyText(world.jockeyNames[kPlayerJockey], Sjis("ＡＢ") + "C");  // the player's, as typed
        for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
            HorseRecord& horse = world.horses[slot];
            horse.age() = 3 + slot / kBandSize;
            horse.plannedWeek() = week;
            horse.plannedRace() = race;
            horse.sire() = line;
            horse.totalPrize() = 99999;
            horse.starts() = 99;
            horse.wins() = 99;
            CopyText(world.horseNames[slot], kLongestHorse);
            RaceHistory& history = world.histories[slot];
            for (int entry = 0; entry < RaceHistory::kEntries; ++entry) {
                history.raceId[entry] = MakeRaceId(week, race);
                history.place[entry] = 10;
                history.jockey[entry] = jockey;
            }
        }
        // These replace the name the loop put in, and must come before the copies below: the hall,
        // record and last-week tables hold names as text and not as slot numbers.
        CopyText(world.horseNames[1], kHandMadeHorse);
        CopyText(world.horseNames[2], kOverlongHorse);
        for (int32_t rank = 0; rank < 10; ++rank) {
            world.horseRankOrder[rank] = rank;
            world.jockeyRankOrder[rank] = jockey;
            world.hallHorses[rank].foalingYear() = 1999;
            world.hallHorses[rank].totalPrize() = 99999;
            world.hallHorses[rank].wins() = 99;
            world.hallJockeys[rank].year() = 1999;
            world.hallJockeys[rank].prize() = 99999;
            CopyText(world.hallHorseNames[rank], Text(world.horseNames[rank]));
            CopyText(world.hallJockeyNames[rank], Text(world.jockeyNames[jockey]));
        }
        for (int32_t row = 0; row < kRecordRows; ++row)
            CopyText(world.recordHolderNames[row], Text(world.horseNames[row]));
        for (int32_t slot = 0; slot < 5; ++slot) {
            world.lastWeek[slot].count() = kMaxRunners;
            for (int32_t place = 0; place < kMaxRunners; ++place)
                CopyText(world.lastWeekNames[slot][place], Text(world.horseNames[place]));
        }
        RaceState& field = game->race;
        field.fieldSize = kMaxRunners;
        for (int32_t runner = 0; runner < kMaxRunners; ++runner) {
            field.field[runner] = FieldEntry{runner, jockey};
            field.runners[runner].weight = 60;
            field.odds[runner] = 999.9;
            // Finishing in slot order puts the hand-made and the overlong name in the second and
            // third rows of the result, at y 60 and 80.
            field.finishOrder[runner] = runner;
            // In tenths of a second 5999 is 9:59.9, the largest time with one digit of minutes.
            field.finishTick[runner] = 5999;
            world.horses[runner].classEarnings() = 9999;
        }
    }

    RecordingCanvas& Paint(ScreenState state, int32_t horse = 0) {
        // The calls share one canvas. It is emptied first so that only this screen's texts are
        // judged, and a reference kept from an earlier call sees the new ones.
        canvas.Clear();
        screen.screenState = state;
        screen.selectedHorse = horse;
        PaintScreen(*game, screen, raceView, canvas);
        return canvas;
    }

    // The inked letters of the texts of one line must not run into each other, nor past
    // the picture; leading and trailing spaces are blank cells that a neighbour may cover
    // (the Japanese lists pad their counts so).
    static void ExpectNoOverlap(const RecordingCanvas& canvas) {
        std::vector<TextCall> texts = canvas.Texts();
        // Sorted by line and then from left to right, a text's neighbour on its line is the next
        // one in the list, so each text is compared with the one after it.
        std::sort(texts.begin(), texts.end(),
                  [](const TextCall& a, const TextCall& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // A byte is one cell, as a two-byte character fills two. For a text of blanks alone
            // the search gives npos, and adding 1 wraps it to 0, so the text ends where it starts.
            const int32_t end = texts[i].x + 8 * static_cast<int32_t>(texts[i].text.find_last_not_of(' ') + 1);
            EXPECT_LE(end, kPictureWidth) << texts[i];
            if (i + 1 < texts.size() && texts[i + 1].y == texts[i].y) {
                const std::size_t lead = texts[i + 1].text.find_first_not_of(' ');
                const int32_t start = texts[i + 1].x + 8 * static_cast<int32_t>(lead == std::string::npos ? 0 : lead);
                // Touching is allowed: five letters at x 0 end at 40, and the next text may ink
                // from 40 but not from 39.
                EXPECT_LE(end, start) << texts[i] << " runs into " << texts[i + 1];
            }
        }
    }

    std::string JockeyEnglish() const { return std::string(Text(game->names.jockeys[jockey])); }
    std::string RaceEnglish() const { return std::string(Text(game->names.races[week][race])); }

    std::unique_ptr<Game> game;
    ScreenContext screen;
    RaceView raceView;
    RecordingCanvas canvas;
    int32_t jockey = 1, line = 0, week = 0, race = 0;
};

TEST_F(EnglishScreensTest, TheLongestDataNamesAreTheOnesExpected) {
    // Other tests spell these names out or lean on their lengths; when the data changes, this one
    // tells which name is no longer the longest.
    EXPECT_EQ(JockeyEnglish(), "Arashiyama");
    EXPECT_EQ(RaceEnglish().size(), 24u);
    EXPECT_EQ(Text(game->names.bloodlines[line]), "Bright Horizon line");
    EXPECT_EQ(ShownHorseName(Language::English, kOverlongHorse).size(), 33u);
}

TEST_F(EnglishScreensTest, EveryScreenKeepsItsTextsApart) {
    const ScreenState states[] = {
        ScreenRaceMenu,   ScreenJockeyList1, ScreenJockeyList2, ScreenJockeyList3, ScreenLastWeek1,   ScreenLastWeek2,
        ScreenLastWeek3,  ScreenLastWeek4,   ScreenLastWeek5,   ScreenRaceCard,    ScreenOddsTable,   ScreenPrizeTable,
        ScreenRaceResult, ScreenTopHorses,   ScreenTopJockeys,  ScreenRecordTimes, ScreenHallJockeys, ScreenHallHorses};
    for (ScreenState state : states) {
        SCOPED_TRACE(static_cast<int32_t>(state));
        ExpectNoOverlap(Paint(state));
    }
    for (int32_t horse : {0, 1, 2}) {
        SCOPED_TRACE(horse);
        ExpectNoOverlap(Paint(ScreenHorseRecord, horse));
    }
}

TEST_F(EnglishScreensTest, NamesAreWholeWhereTheyFitAndCutWhereTheyDoNot) {
    Paint(ScreenOddsTable);
    EXPECT_EQ(canvas.TextAt(30, 25), "Machikane Kurashikku");
    EXPECT_EQ(canvas.TextAt(30, 50), "Shashushochachushi");
    // The mark counts as part of the field: 19 letters and the dot make 20.
    EXPECT_EQ(canvas.TextAt(30, 75), "Shishishishishishis.");  // 33 letters in a field of 20
    EXPECT_EQ(canvas.TextAt(220, 25), "Arash.");               // the rider's six characters
    Paint(ScreenRaceResult);
    EXPECT_EQ(canvas.TextAt(60, 40), "Machikane Kurashikku");
    EXPECT_EQ(canvas.TextAt(60, 80), "Shishishishishishishis.");  // room for 23
    EXPECT_EQ(canvas.TextAt(250, 40), "Arash.");
    Paint(ScreenJockeyList1);
    EXPECT_EQ(canvas.TextAt(40, 40), Sjis("ＡＢ") + "C");  // the player's name as typed
    EXPECT_EQ(canvas.TextAt(40, 60), "Takano");
    EXPECT_EQ(canvas.TextAt(40, 80), "Tsukimo.");  // nine letters in a field of eight
    Paint(ScreenTopJockeys);
    EXPECT_EQ(canvas.TextAt(20, 20), Sjis("1位  ") + "Arashiyama");
    Paint(ScreenHallJockeys);
    EXPECT_EQ(canvas.TextAt(20, 20), Sjis("1位  ") + "Arashiyama");
    Paint(ScreenHallHorses);
    EXPECT_EQ(canvas.TextAt(20, 40), Sjis("1位  ") + "Machikane Kurashikku");
    Paint(ScreenRaceCard);
    EXPECT_EQ(canvas.TextAt(11, 22), std::to_string(race + 1) + Sjis("Ｒ ") + RaceEnglish() + "  ");
    Paint(ScreenHorseRecord);
    EXPECT_EQ(canvas.TextAt(0, 40), "Machikane Kurashikku");
    EXPECT_EQ(canvas.TextAt(0, 60), Sjis("父馬　") + "Bright Horizon line");
    EXPECT_EQ(canvas.TextAt(0, 90), RaceEnglish());
    EXPECT_EQ(canvas.TextAt(280, 90), "Arashi.");  // seven characters before the place
    EXPECT_EQ(canvas.TextAt(0, 300), Sjis("次走予定　") + RaceEnglish());
}

TEST_F(EnglishScreensTest, JapaneseDrawsTheStoredNames) {
    game->language = Language::Japanese;
    Paint(ScreenOddsTable);
    EXPECT_EQ(canvas.TextAt(30, 25), kLongestHorse);
    EXPECT_EQ(canvas.TextAt(30, 75), kOverlongHorse);
    EXPECT_EQ(canvas.TextAt(220, 25), Sjis("嵐山"));
}

TEST_F(EnglishScreensTest, WithoutTheNamesFileTheDataNamesStayJapanese) {
    game->names = EnglishNames{};
    Paint(ScreenOddsTable);
    EXPECT_EQ(canvas.TextAt(30, 25), "Machikane Kurashikku");  // horse names need no file
    // An empty English field falls back on the stored name of the same jockey.
    EXPECT_EQ(canvas.TextAt(220, 25), Sjis("嵐山"));
}

TEST(FitToField, CutsWithTheMarkAndNeverSplitsATwoByteCharacter) {
    EXPECT_EQ(FitToField("Takano", 6), "Takano");
    EXPECT_EQ(FitToField("Tsukimori", 6), "Tsuki.");
    // Of 4 bytes one goes to the mark. The 3 left hold one two-byte character, and the odd byte
    // stays unused rather than take half of the next. With 5 bytes two characters and the mark fit
    // exactly.
    EXPECT_EQ(FitToField(Sjis("アイウ"), 4), Sjis("ア") + ".");
    EXPECT_EQ(FitToField(Sjis("アイウ"), 5), Sjis("アイ") + ".");
    // With no room at all even the mark is left out.
    EXPECT_EQ(FitToField("abc", 0), "");
}

}  // namespace
}  // namespace brn
