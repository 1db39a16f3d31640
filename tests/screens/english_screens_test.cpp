// Every screen drawn in English over a world of the longest names and the largest numbers
// the game shows: no text is left in Japanese, none runs past the picture's edge and none
// overlaps another. The names are one-byte letters as long as the longest Japanese names
// in bytes (9 full-width characters of a horse name are 18 letters).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "screens/screen_text.h"
#include "world/translation.h"

namespace brn::testing {
namespace {

constexpr int32_t kTextHeight = 16;

// The longest names of the data files and the name generator, in bytes.
constexpr std::size_t kLongestHorseName = 18;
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

bool IsAscii(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

std::string Shown(const TextCall& text) {
    std::ostringstream out;
    out << text;
    return out.str();
}

// The faults of one drawing: Japanese left in it, a text past the edge, two texts inked over
// each other.
std::vector<std::string> LayoutFaults(const std::vector<TextCall>& texts) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const TextCall& text = texts[i];
        if (!IsAscii(text.text)) faults.push_back("not English: " + Shown(text));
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

class EnglishScreensTest : public ScreenTest, public ::testing::WithParamInterface<ScreenState> {
  protected:
    EnglishScreensTest() {
        game->language = Language::English;
        PutLongestNames();
        PutLargestNumbers();
        PutFullField();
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
};

TEST_P(EnglishScreensTest, EveryTextIsEnglishInsideThePictureAndClearOfTheOthers) {
    screen.selectedHorse = 200;
    Paint(GetParam());
    EXPECT_EQ(LayoutFaults(canvas.Texts()), std::vector<std::string>{});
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
        screen.selectedHorse = 200;
        Paint(ScreenHorseRecord);
        EXPECT_EQ(LayoutFaults(canvas.Texts()), std::vector<std::string>{}) << "age " << age;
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
    EXPECT_EQ(LayoutFaults({{0, 0, Sjis("芝")}}).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EnglishScreensTest,
                         ::testing::Values(ScreenTitle, ScreenRaceMenu, ScreenJockeyList1, ScreenJockeyList2,
                                           ScreenJockeyList3, ScreenHorseRecord, ScreenLastWeek1, ScreenLastWeek2,
                                           ScreenLastWeek3, ScreenLastWeek4, ScreenLastWeek5, ScreenRaceCard,
                                           ScreenOddsTable, ScreenPrizeTable, ScreenRaceResult, ScreenTopHorses,
                                           ScreenTopJockeys, ScreenRecordTimes, ScreenHallJockeys, ScreenHallHorses,
                                           ScreenRecordTimesOnDemand),
                         [](const ::testing::TestParamInfo<ScreenState>& info) {
                             return "State" + std::to_string(static_cast<int32_t>(info.param));
                         });

}  // namespace
}  // namespace brn::testing
