// Every screen drawn in English over two worlds of worst cases: no text is left in
// Japanese, none runs past the picture's edge and none overlaps another.
//
// - Every name field filled to its length in bytes with the widest letter, and the largest
//   numbers the game shows (a game folder without the English names shows names as stored).
// - The game's own data with its English names: the longest English jockey, race and
//   bloodline names, the generator's longest English horse name, a hand-made katakana
//   name and one romanised longer than any field. Each name is its English one, whole
//   where its field has room and cut with "." where it has not.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/chinese_golden_scenes.h"
#include "fixtures/game_data_names.h"
#include "screens/fitted_texts.h"
#include "screens/screen_fixture.h"
#include "screens/screen_text.h"
#include "screens/shown_names.h"
#include "world/files.h"
#include "world/names_en.h"
#include "world/translation.h"

namespace brn::testing {
namespace {

constexpr int32_t kTextHeight = 16;

// The longest names the fields hold, in bytes: the generator's longest horse name is ten
// full-width characters (トウショウフォックス).
constexpr std::size_t kLongestHorseName = 20;
constexpr std::size_t kLongestRaceName = 22;
constexpr std::size_t kLongestBloodlineName = 20;
constexpr std::size_t kLongestJockeyName = 6;

template <std::size_t N>
void PutLongest(TextField<N>& field, std::size_t length) {
    CopyText(field, std::string(length, 'W'));
}

// The columns a text inks: its spaces at either end are white cells over white.
struct Ink {
    int32_t left = 0;
    int32_t right = 0;
    bool empty() const { return left >= right; }
};

Ink InkOf(const TextCall& text) {
    const std::string& bytes = text.text;
    std::size_t first = bytes.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    std::size_t last = bytes.find_last_not_of(' ');
    return {text.x + kCharWidth * static_cast<int32_t>(first), text.x + kCharWidth * static_cast<int32_t>(last + 1)};
}

// One-byte letters, and the full-width yen sign of the amounts (code page 932 has no other).
bool IsAscii(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "\x81\x8F") == 0) {
            ++at;
        } else if (static_cast<unsigned char>(text[at]) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string Shown(const TextCall& text) {
    std::ostringstream out;
    out << text;
    return out.str();
}

// The faults of one drawing: Japanese left in it (in a language of letters), a text past the
// edge, two texts inked over each other.
std::vector<std::string> LayoutFaults(const std::vector<TextCall>& texts, bool inLetters = true) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TextCall& text = texts[i];
        if (inLetters && !IsAscii(text.text)) faults.push_back("not English: " + Shown(text));
        const Ink ink = InkOf(text);
        if (ink.empty()) continue;
        if (ink.left < 0 || ink.right > kPictureWidth) faults.push_back("past the edge: " + Shown(text));
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const TextCall& other = texts[j];
            const Ink otherInk = InkOf(other);
            const bool sameLines = text.y < other.y + kTextHeight && other.y < text.y + kTextHeight;
            if (sameLines && !otherInk.empty() && ink.left < otherInk.right && otherInk.left < ink.right) {
                faults.push_back("overlap: " + Shown(text) + " and " + Shown(other));
            }
        }
    }
    return faults;
}

enum class WorstCase { FullFields, EnglishData };

// The generator's longest English name, and a hand-made katakana name romanised longer
// than any field but the widest.
const std::string kLongestHorse = Cp932FromOwnText("マチカネラズベリー");  // "Machikane Raspberry"
const std::string kHandMadeHorse =
    Cp932FromOwnText("シャシュショチャチュシ");  // "Shashushochachushi", not the generator's
const std::string kOverlongHorse = Cp932FromOwnText("シシシシシシシシシシシ");  // "Shishishi...", 33

// The slot whose English name is the longest, among `count` fields.
template <typename Table>
int32_t LongestSlot(const Table& table, int32_t first, int32_t count) {
    int32_t best = first;
    for (int32_t slot = first; slot < count; ++slot)
        if (Text(table[slot]).size() > Text(table[best]).size()) best = slot;
    return best;
}

class EnglishScreensTest : public ::testing::Test {
  protected:
    void SetUp() override { MakeFullFields(); }

    World& world() { return game->world; }
    RaceState& race() { return game->race; }

    void Make(WorstCase worst) {
        if (worst == WorstCase::FullFields) {
            MakeFullFields();
        } else {
            MakeEnglishData();
        }
    }

    void MakeFullFields() {
        game = fixtures::MakeSmallGame();
        game->language = language;
        PutLongestNames();
        PutLargestNumbers();
        PutFullField();
    }

    void MakeEnglishData() {
        game = MakeGame([] { return int64_t{0}; });
        World& world = game->world;
        ASSERT_EQ(LoadDataFiles(world, BRN_GAME_DIR), 0);
        ASSERT_EQ(LoadNameFile(world, BRN_GAME_DIR, game->names), NameFileOutcome::Loaded);
        game->language = language;
        jockey = LongestSlot(game->names.jockeys, 1, world.jockeyCount);
        line = LongestSlot(game->names.bloodlines, 0, world.bloodlineCount);
        for (int32_t w = 0; w < kWeekSlots; ++w)
            for (int32_t r = 0; r < world.racesPerDay; ++r)
                if (Text(game->names.races[w][r]).size() > Text(game->names.races[weekSlot][raceSlot]).size())
                    weekSlot = w, raceSlot = r;
        FillWorstCase();
    }

    void PutLongestNames() {
        for (auto& name : world().horseNames) PutLongest(name, kLongestHorseName);
        for (auto& name : world().jockeyNames) PutLongest(name, kLongestJockeyName);
        for (auto& week : world().raceNames) {
            for (auto& name : week) PutLongest(name, kLongestRaceName);
        }
        for (auto& name : world().bloodlineNames) PutLongest(name, kLongestBloodlineName);
        for (auto& name : world().recordHolderNames) PutLongest(name, kLongestHorseName);
        for (auto& name : world().hallJockeyNames) PutLongest(name, kLongestJockeyName);
        for (auto& name : world().hallHorseNames) PutLongest(name, kLongestHorseName);
        for (auto& slot : world().lastWeekNames) {
            for (auto& name : slot) PutLongest(name, kLongestHorseName);
        }
    }

    void PutLargestNumbers() {
        world().clock.raceNumber = 10;
        world().setLevel(GameLevel::Advanced);
        for (auto& week : world().calendar) {
            for (auto& race : week) {
                race.distance() = 3600;
                race.prize() = 99999;
                race.surface() = 1;
                race.entryCategory() = 1;
            }
        }
        for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
            HorseRecord& horse = world().horses[slot];
            horse.age() = 7;
            horse.setSex(Sex::Gelding);
            horse.origin() = 2;
            horse.starts() = 99;
            horse.wins() = 99;
            horse.totalPrize() = 99999;
            horse.classEarnings() = 99999;
            horse.plannedWeek() = 3;
            horse.plannedRace() = 4;
            RaceHistory& history = world().histories[slot];
            for (int32_t entry = 0; entry < RaceHistory::kEntries; ++entry) {
                history.raceId[entry] = 304;
                history.place[entry] = kMaxRunners;
                history.jockey[entry] = 1;
            }
        }
        for (JockeyRecord& jockey : world().jockeys) {
            jockey.yearPrize() = 99999;
            jockey.yearRides() = 999;
            jockey.yearWins() = 999;
            jockey.careerRides() = 99999;
            jockey.careerWins() = 99999;
            jockey.skill() = 999;
        }
        for (RecordTimeRow& row : world().recordTimes) {
            row.distance() = 3600;
            row.time() = 5999;
        }
        for (HallJockeyRow& row : world().hallJockeys) {
            row.year() = 999;
            row.prize() = 99999;
        }
        for (HallHorseRow& row : world().hallHorses) {
            row.foalingYear() = 999;
            row.wins() = 99;
            row.totalPrize() = 99999;
        }
        for (LastWeekBlock& block : world().lastWeek) block.count() = kMaxRunners;
    }

    void PutFullField() {
        race().fieldSize = kMaxRunners;
        race().raceSurface = 1;
        race().raceDistance = 3600;
        race().newRecord = true;
        for (int32_t k = 0; k < kMaxRunners; ++k) {
            race().field[k] = FieldEntry{200 + k, k + 1};
            race().runners[k].weight = 60;
            race().odds[k] = 999.9;
            race().finishOrder[kMaxRunners - 1 - k] = k;
            race().finishTick[k] = 5999;
        }
    }
    // Every name the screens show at its longest, every number near its widest.
    void FillWorstCase() {
        World& world = game->world;
        world.clock =
            GameClock{1999, weekSlot / world.weeksPerMonth + 1, weekSlot % world.weeksPerMonth + 1, raceSlot + 1};
        world.gameLevel = 3;
        CopyText(world.jockeyNames[kPlayerJockey], "WWWWWW");  // the widest the player can type
        for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
            HorseRecord& horse = world.horses[slot];
            horse.age() = 3 + slot / kBandSize;
            horse.plannedWeek() = weekSlot;
            horse.plannedRace() = raceSlot;
            horse.sire() = line;
            horse.totalPrize() = 99999;
            horse.starts() = 99;
            horse.wins() = 99;
            CopyText(world.horseNames[slot], kLongestHorse);
            RaceHistory& history = world.histories[slot];
            for (int entry = 0; entry < RaceHistory::kEntries; ++entry) {
                history.raceId[entry] = MakeRaceId(weekSlot, raceSlot);
                history.place[entry] = 10;
                history.jockey[entry] = jockey;
            }
        }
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
            field.finishOrder[runner] = runner;
            field.finishTick[runner] = 5999;
            world.horses[runner].classEarnings() = 9999;
        }
    }

    RecordingCanvas& Paint(ScreenState state, int32_t horse = 0) {
        canvas.Clear();
        screen.screenState = state;
        screen.selectedHorse = horse;
        PaintScreen(*game, screen, raceView, canvas);
        return canvas;
    }

    std::string JockeyEnglish() const { return std::string(Text(game->names.jockeys[jockey])); }
    std::string RaceEnglish() const { return std::string(Text(game->names.races[weekSlot][raceSlot])); }

    std::unique_ptr<Game> game;
    ScreenContext screen;
    RaceView raceView;
    RecordingCanvas canvas;
    int32_t jockey = 1, line = 0, weekSlot = 0, raceSlot = 0;
    // The language of the layout of letters under test: English, or the pseudo-language,
    // whose texts are a third longer.
    Language language = Language::English;
};

// The screens of texts (the race view has its own test).
const std::vector<ScreenState> kTextScreens = {ScreenTitle,       ScreenRaceMenu,    ScreenJockeyList1,
                                               ScreenJockeyList2, ScreenJockeyList3, ScreenHorseRecord,
                                               ScreenLastWeek1,   ScreenLastWeek2,   ScreenLastWeek3,
                                               ScreenLastWeek4,   ScreenLastWeek5,   ScreenRaceCard,
                                               ScreenOddsTable,   ScreenPrizeTable,  ScreenRaceResult,
                                               ScreenTopHorses,   ScreenTopJockeys,  ScreenRecordTimes,
                                               ScreenHallJockeys, ScreenHallHorses,  ScreenRecordTimesOnDemand};

class EveryScreenTest : public EnglishScreensTest,
                        public ::testing::WithParamInterface<std::tuple<Language, WorstCase, ScreenState>> {};

TEST_P(EveryScreenTest, EveryTextIsEnglishInsideThePictureAndClearOfTheOthers) {
    const auto [testedLanguage, worst, state] = GetParam();
    language = testedLanguage;
    Make(worst);
    // The horse record of the three different names of the data world.
    for (int32_t horse : {0, 1, 2}) {
        Paint(state, horse);
        EXPECT_EQ(LayoutFaults(canvas.Texts()), std::vector<std::string>{}) << "horse " << horse;
        if (state != ScreenHorseRecord) break;
    }
}

// The same check in the pseudo-language, whose texts are a third longer: what would run
// out of its field is cut to it (a heading's asterisks first), so nothing overruns.
TEST_F(EnglishScreensTest, ThePseudoLanguagesTextsStayInsideTheirFields) {
    language = Language::Pseudo;
    for (const WorstCase worst : {WorstCase::FullFields, WorstCase::EnglishData}) {
        Make(worst);
        for (const ScreenState state : kTextScreens) {
            Paint(state);
            EXPECT_EQ(LayoutFaults(canvas.Texts()), std::vector<std::string>{})
                << "screen " << static_cast<int32_t>(state);
        }
    }
}

// The same check in Chinese: every screen over names that fill their fields and the largest
// numbers, and the scenes of the Chinese golden screenshots.
TEST_F(EnglishScreensTest, TheChineseTextsStayInsideTheirFields) {
    language = Language::ChineseSimplified;
    MakeFullFields();
    for (const ScreenState state : kTextScreens) {
        Paint(state);
        EXPECT_EQ(LayoutFaults(canvas.Texts(), false), std::vector<std::string>{})
            << "screen " << static_cast<int32_t>(state);
    }
    for (const fixtures::EnglishScene& scene : fixtures::kChineseScenes) {
        game = fixtures::MakeChineseGoldenGame();
        raceView = OpenRaceView(game->race);
        fixtures::DrawEnglishScene(scene, *game, screen, raceView, [&] {
            canvas.Clear();
            PaintScreen(*game, screen, raceView, canvas);
        });
        EXPECT_EQ(LayoutFaults(canvas.Texts(), false), std::vector<std::string>{}) << scene.name;
    }
}

// The race view shows a text only while a race without the player is finished at once.
TEST_F(EnglishScreensTest, ThePassModeRaceIsEnglish) {
    world().setPassMode(true);
    race().playerRunner = -1;
    Paint(ScreenRaceView);
    ASSERT_FALSE(canvas.Texts().empty());
    EXPECT_EQ(LayoutFaults(canvas.Texts()), std::vector<std::string>{});
}

TEST_F(EnglishScreensTest, TheHorseRecordOfAnEmptySlotAndOfARetiredHorse) {
    for (int32_t age : {kEmptySlotAge, kRetiredAge}) {
        world().horses[200].age() = age;
        Paint(ScreenHorseRecord, 200);
        EXPECT_EQ(LayoutFaults(canvas.Texts()), std::vector<std::string>{}) << "age " << age;
    }
}

TEST_F(EnglishScreensTest, TheLongestDataNamesAreTheOnesExpected) {
    MakeEnglishData();
    EXPECT_EQ(JockeyEnglish(), "Arashiyama");
    EXPECT_EQ(RaceEnglish().size(), 24u);
    EXPECT_EQ(Text(game->names.bloodlines[line]), "Bright Horizon");
    EXPECT_EQ(ShownHorseName(*game, kLongestHorse), "Machikane Raspberry");
    EXPECT_EQ(fixtures::LongestEnglishHorseNames(game->names), std::vector<std::string>{"マチカネラズベリー"});
    EXPECT_EQ(ShownHorseName(*game, kOverlongHorse).size(), 33u);
}

TEST_F(EnglishScreensTest, NamesAreWholeWhereTheyFitAndCutWhereTheyDoNot) {
    MakeEnglishData();
    CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText("ＡＢ") + "C");  // the player's, as typed
    Paint(ScreenOddsTable);
    EXPECT_EQ(canvas.TextAt(24, 25), "Machikane Raspberry");
    EXPECT_EQ(canvas.TextAt(24, 50), "Shashushochachushi");
    EXPECT_EQ(canvas.TextAt(24, 75), "Shishishishishishish.");  // 33 letters in a field of 21
    EXPECT_EQ(canvas.TextAt(216, 25), "Arashiyama");            // the rider's ten letters
    Paint(ScreenRaceResult);
    EXPECT_EQ(canvas.TextAt(40, 40), "Machikane Raspberry");
    EXPECT_EQ(canvas.TextAt(40, 80), "Shishishishishishish.");
    EXPECT_EQ(canvas.TextAt(208, 40), "Arashiyama");
    Paint(ScreenJockeyList1);
    EXPECT_EQ(canvas.TextAt(24, 60), Cp932FromOwnText("ＡＢ") + "C");  // the player's name as typed
    EXPECT_EQ(canvas.TextAt(24, 80), "Takano");
    EXPECT_EQ(canvas.TextAt(24, 100), "Tsukimori");  // whole: the column has ten letters
    Paint(ScreenTopJockeys);
    EXPECT_EQ(canvas.TextAt(20, 20), "1st  Arashiyama");
    Paint(ScreenHallJockeys);
    EXPECT_EQ(canvas.TextAt(20, 20), "1st  Arashiyama");
    Paint(ScreenHallHorses);
    EXPECT_EQ(canvas.TextAt(20, 40), "1st  Machikane Raspberry");
    Paint(ScreenRaceCard);
    EXPECT_EQ(canvas.TextAt(8, 22), "R" + std::to_string(raceSlot + 1) + " " + RaceEnglish() + "  ");
    Paint(ScreenHorseRecord);
    EXPECT_EQ(canvas.TextAt(0, 20), "Machikane Raspberry");
    EXPECT_EQ(canvas.TextAt(0, 40), "2yo colt");  // a Japanese 3-year-old
    EXPECT_EQ(canvas.TextAt(0, 60), "Sire line: " + std::string(Text(game->names.bloodlines[line])));
    EXPECT_EQ(canvas.TextAt(0, 90), RaceEnglish());
    EXPECT_EQ(canvas.TextAt(256, 90), "Arashiyama");
    EXPECT_EQ(canvas.TextAt(0, 300), "Next race: " + RaceEnglish());
}

// The names file lets two parts make a name of kEnglishHorseNameChars at most: every field
// a horse's name is drawn in, on every screen, holds one that long whole.
TEST_F(EnglishScreensTest, TheLongestNameThePartsMayMakeIsWholeOnEveryScreen) {
    MakeEnglishData();
    const auto split = SplitHorseName(kLongestHorse);
    ASSERT_TRUE(split.has_value());
    const std::string start(kEnglishHorsePartChars, 'W');
    CopyText(game->names.prefixes[split->prefix], start);
    CopyText(game->names.suffixes[split->suffix], std::string(kEnglishHorseNameChars - start.size() - 1, 'M'));
    const std::string whole = ShownHorseName(*game, kLongestHorse);
    ASSERT_EQ(whole.size(), kEnglishHorseNameChars);
    int32_t shown = 0;
    for (ScreenState state : {ScreenHorseRecord, ScreenLastWeek1, ScreenRaceCard, ScreenOddsTable, ScreenPrizeTable,
                              ScreenRaceResult, ScreenTopHorses, ScreenRecordTimes, ScreenHallHorses}) {
        Paint(state);
        for (const TextCall& text : canvas.Texts()) {
            if (text.text.find(start) == std::string::npos) continue;
            ++shown;
            EXPECT_NE(text.text.find(whole), std::string::npos)
                << "screen " << static_cast<int32_t>(state) << ": " << text.text;
        }
    }
    EXPECT_GT(shown, 30);
}

TEST_F(EnglishScreensTest, JapaneseDrawsTheStoredNames) {
    MakeEnglishData();
    game->language = Language::Japanese;
    Paint(ScreenOddsTable);
    EXPECT_EQ(canvas.TextAt(30, 25), kLongestHorse);
    EXPECT_EQ(canvas.TextAt(30, 75), kOverlongHorse);
    EXPECT_EQ(canvas.TextAt(220, 25), Cp932FromOwnText("嵐山"));
}

TEST_F(EnglishScreensTest, WithoutTheNamesFileTheDataNamesStayJapanese) {
    MakeEnglishData();
    game->names = EnglishNames{};
    Paint(ScreenOddsTable);
    EXPECT_EQ(canvas.TextAt(24, 25), "Machikane Razuberi");  // without the file romanised
    EXPECT_EQ(canvas.TextAt(216, 25), Cp932FromOwnText("嵐山"));
}

// A player who kept the jockey file's own name is "Rookie" on every English screen, in
// the jockey list and in a hall-of-fame row alike; the Japanese screens show "新人".
TEST_F(EnglishScreensTest, TheDataPlayerNameIsShownAsItsEnglishName) {
    MakeEnglishData();
    const std::string dataName(Text(game->names.dataPlayerName));
    ASSERT_EQ(dataName, Cp932FromOwnText("新人"));
    CopyText(world().jockeyNames[kPlayerJockey], dataName);
    CopyText(world().hallJockeyNames[0], dataName);
    struct Case {
        Language language;
        std::string jockeyList, hallRow;
    };
    for (const Case& c : {Case{Language::English, "Rookie", "1st  Rookie"},
                          Case{Language::Japanese, Cp932FromOwnText("新人"), Cp932FromOwnText("1位  新人")}}) {
        game->language = c.language;
        Paint(ScreenJockeyList1);
        EXPECT_EQ(canvas.TextAt(c.language == Language::English ? 24 : 40, c.language == Language::English ? 60 : 40),
                  c.jockeyList);
        Paint(ScreenHallJockeys);
        EXPECT_EQ(canvas.TextAt(20, 20), c.hallRow);
    }
}

// The checks themselves: Japanese, a text past the edge and an overlap are each found.
TEST(EnglishLayoutCheckTest, FindsEachFault) {
    EXPECT_EQ(LayoutFaults({{0, 0, "Race"}, {40, 0, "Card"}}), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults({{0, 0, "Race  "}, {40, 0, "Card"}}).size(), 0u);  // spaces ink nothing
    EXPECT_EQ(LayoutFaults({{0, 0, "Races"}, {32, 0, "Card"}}).size(), 1u);
    EXPECT_EQ(LayoutFaults({{0, 0, "Races"}, {32, 16, "Card"}}).size(), 0u);
    EXPECT_EQ(LayoutFaults({{0, 0, "Races"}, {32, 15, "Card"}}).size(), 1u);
    EXPECT_EQ(LayoutFaults({{350, 0, "Odds"}}).size(), 1u);
    EXPECT_EQ(LayoutFaults({{0, 0, Cp932FromOwnText("芝")}}).size(), 1u);
}

TEST(FitToField, CutsWithTheMarkAndNeverSplitsATwoByteCharacter) {
    EXPECT_EQ(FitToField("Takano", 6), "Takano");
    EXPECT_EQ(FitToField("Tsukimori", 6), "Tsuki.");
    EXPECT_EQ(FitToField("アイウ", 4), "ア.");
    EXPECT_EQ(FitToField("アイウ", 5), "アイ.");
    EXPECT_EQ(FitToField("Ŧĥé ŕàçé", 5), "Ŧĥé .");  // one cell each
    EXPECT_EQ(FitToField("赛马骑师", 6), "赛马.");
    EXPECT_EQ(FitToField("abc", 0), "");
}

// A text is cut to the room up to the next text on its lines or the picture's edge; a
// heading gives up its asterisks before its letters; what fits is left as it is.
TEST(FitTexts, CutsToTheNextFieldOrTheEdgeAndHeadingsLoseAsterisksFirst) {
    struct Case {
        std::vector<PlacedText> texts;
        std::vector<std::string> fitted;
    };
    const std::vector<Case> cases = {
        {{{256, 110, "Arashiyama"}, {332, 110, "10th"}}, {"Arashiya.", "10th"}},
        {{{256, 110, "Arashiyama"}, {332, 130, "10th"}}, {"Arashiyama", "10th"}},  // another line
        {{{256, 110, "Arashiyama"}, {300, 110, "   10th"}}, {"Arashiy.", "   10th"}},
        {{{352, 40, "abc"}}, {"a."}},
        {{{0, 0, "**** Top ****   "}}, {"**** Top ****   "}},
        {{{326, 0, "** Top **"}}, {" Top "}},
        {{{326, 0, "** Heading **"}}, {" Head."}},
        {{{318, 0, "  ** Top **"}}, {"   Top "}},
        {{{302, 0, "*** Top ***~~"}}, {"* Top *~~"}},
        {{{302, 0, "*** Top ***~~~"}}, {" Top ~~~"}},
    };
    for (const Case& c : cases) {
        std::vector<PlacedText> texts = c.texts;
        FitTexts(texts);
        std::vector<std::string> fitted;
        for (const PlacedText& text : texts) fitted.push_back(text.utf8);
        EXPECT_EQ(fitted, c.fitted) << c.texts[0].utf8;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, EveryScreenTest,
    ::testing::Combine(::testing::Values(Language::English),
                       ::testing::Values(WorstCase::FullFields, WorstCase::EnglishData),
                       ::testing::Values(ScreenTitle, ScreenRaceMenu, ScreenJockeyList1, ScreenJockeyList2,
                                         ScreenJockeyList3, ScreenHorseRecord, ScreenLastWeek1, ScreenLastWeek2,
                                         ScreenLastWeek3, ScreenLastWeek4, ScreenLastWeek5, ScreenRaceCard,
                                         ScreenOddsTable, ScreenPrizeTable, ScreenRaceResult, ScreenTopHorses,
                                         ScreenTopJockeys, ScreenRecordTimes, ScreenHallJockeys, ScreenHallHorses,
                                         ScreenRecordTimesOnDemand)),
    [](const ::testing::TestParamInfo<std::tuple<Language, WorstCase, ScreenState>>& info) {
        const bool full = std::get<1>(info.param) == WorstCase::FullFields;
        const bool pseudo = std::get<0>(info.param) == Language::Pseudo;
        return std::string(pseudo ? "Pseudo" : "") + (full ? "FullFields" : "EnglishData") + "State" +
               std::to_string(static_cast<int32_t>(std::get<2>(info.param)));
    });

}  // namespace
}  // namespace brn::testing
