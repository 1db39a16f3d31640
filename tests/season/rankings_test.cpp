/*
 * Checks how prize money becomes ranking orders and hall of fame rows. The tests write prizes
 * straight into the records of a small fixture world, make the call and compare the arrays it
 * leaves behind. ComputeRankings writes slot numbers in descending order of prize, while
 * UpdateHallOfFame works new entries into hall tables of fixed length that carry over from year to
 * year. The hall tests call it without ranking first, and set clock.year beforehand where a row's
 * year matters. Hall rows are copied into small comparable structs, so a whole table is checked at
 * once, empty rows included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/small_world.h"
#include "season/rankings.h"

namespace brn {
namespace {

using fixtures::kSmallJockeyCount;
using fixtures::MakeSmallGame;
using fixtures::PutHorse;

TEST(ComputeRankings, OrdersHorsesByCareerPrizeKeepingTiesInSlotOrder) {
    auto game = MakeSmallGame();
    World& world = game->world;
    PutHorse(world, 7, 3).totalPrize() = 500;
    PutHorse(world, 300, 5).totalPrize() = 800;
    PutHorse(world, 2, 3).totalPrize() = 500;     // ties with slot 7, the lower slot first
    PutHorse(world, 599, -1).totalPrize() = 500;  // retired horses rank by what they won
    PutHorse(world, 130, 4).totalPrize() = 40;
    ComputeRankings(world);

    std::vector<int32_t> top(world.horseRankOrder.begin(), world.horseRankOrder.begin() + 10);
    // After the five earners, the rest follow with nothing won, in slot order.
    EXPECT_EQ(top, (std::vector<int32_t>{300, 2, 7, 599, 130, 0, 1, 3, 4, 5}));
    // Slot 599 already stands among the earners, so the last horse without a prize is 598.
    EXPECT_EQ(world.horseRankOrder[kHorseSlots - 1], 598);
}

// Equal prizes keep slot order here too: 120 is slot 4, the two 90s are slots 1 and 3, then come
// 30 and 0. A jockey in use who won nothing is still ranked.
TEST(ComputeRankings, OrdersOnlyTheJockeysInUseByTheYearsPrize) {
    auto game = MakeSmallGame();
    World& world = game->world;
    world.jockeyCount = 5;
    const std::array<int32_t, 5> prizes = {30, 90, 0, 90, 120};
    for (int32_t slot = 0; slot < 5; ++slot) world.jockeys[slot].yearPrize() = prizes[slot];
    world.jockeys[5].yearPrize() = 1000;  // beyond jockeyCount
    // No slot has the number -7, so an entry that still holds it was not written. The sixth entry
    // must keep it, which shows that the sort stops at jockeyCount.
    world.jockeyRankOrder.fill(-7);
    ComputeRankings(world);
    EXPECT_EQ(std::vector<int32_t>(world.jockeyRankOrder.begin(), world.jockeyRankOrder.begin() + 6),
              (std::vector<int32_t>{4, 1, 3, 0, 2, -7}));
}

// The hall of fame's jockey rows as (prize, year, name).
struct HallJockey {
    // The member order matters: HallJockeys and the expected tables fill this struct by position.
    int32_t prize;
    int32_t year;
    std::string name;
    bool operator==(const HallJockey&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages. Names are
// held in code page 932, so they are turned into UTF-8 to be readable, with "?" for bytes that do
// not convert.
void PrintTo(const HallJockey& row, std::ostream* os) {
    *os << "{" << row.prize << ", " << row.year << ", " << Utf8FromCp932(row.name).value_or("?") << "}";
}

std::vector<HallJockey> HallJockeys(const World& world) {
    std::vector<HallJockey> rows;
    for (int32_t row = 0; row < kHallRows; ++row)
        rows.push_back({world.hallJockeys[row].prize(), world.hallJockeys[row].year(),
                        std::string(Text(world.hallJockeyNames[row]))});
    return rows;
}

// Must spell names as the fixture does, since the hall copies them from the world: slot 0 ends in
// A, slot 3 in D.
std::string JockeyName(int32_t slot) { return Cp932FromOwnText("騎手") + static_cast<char>('A' + slot); }

// The fixture's twelve jockeys with a year's prize each: slot j earns prizes[j].
void SetYearPrizes(World& world, const std::vector<int32_t>& prizes) {
    // Slots past the end of the list are set to 0, so a second call also wipes the prizes of the
    // year before. The loop runs over the fixture's jockeys, not world.jockeyCount, and can
    // therefore give a prize to a jockey out of use.
    for (int32_t slot = 0; slot < kSmallJockeyCount; ++slot)
        world.jockeys[slot].yearPrize() = slot < static_cast<int32_t>(prizes.size()) ? prizes[slot] : 0;
}

TEST(UpdateHallOfFame, FirstYearFillsTheEmptyJockeyRowsWithTheEarners) {
    auto game = MakeSmallGame();
    World& world = game->world;
    world.clock.year = 1995;
    SetYearPrizes(world, {0, 50, 0, 200, 50});
    UpdateHallOfFame(world);

    std::vector<HallJockey> expected = {
        {200, 1995, JockeyName(3)}, {50, 1995, JockeyName(1)}, {50, 1995, JockeyName(4)}};
    // A jockey who earned nothing does not push out an empty row.
    expected.resize(kHallRows, HallJockey{0, 0, ""});
    EXPECT_EQ(HallJockeys(world), expected);
}

TEST(UpdateHallOfFame, NewcomerMustBeatARowStrictly) {
    auto game = MakeSmallGame();
    World& world = game->world;
    for (int32_t row = 0; row < kHallRows; ++row) {
        // The prizes run from 1000 down to 100 in steps of 100. The third word numbers the place,
        // so the last check can tell whether it moved along with a jockey.
        world.hallJockeys[row].words = {1000 - 100 * row, 1990, 40 + row};
        CopyText(world.hallJockeyNames[row], Cp932FromOwnText("殿堂") + std::to_string(row));
    }
    world.clock.year = 1997;
    // Jockey 2 ties what becomes the tenth row and stays out; jockey 5 ties the fourth and
    // goes below it; jockey 7 beats the first; jockey 0 holds two rows after two good years.
    SetYearPrizes(world, {650, 0, 400, 0, 0, 700, 0, 1200});
    UpdateHallOfFame(world);
    world.clock.year = 1998;
    // Only jockey 0 earns this year. His 660 goes in above his own 650 from 1997 and pushes the
    // old 400 off the end.
    SetYearPrizes(world, {660});
    UpdateHallOfFame(world);

    std::vector<HallJockey> expected = {{1200, 1997, JockeyName(7)},
                                        {1000, 1990, Cp932FromOwnText("殿堂0")},
                                        {900, 1990, Cp932FromOwnText("殿堂1")},
                                        {800, 1990, Cp932FromOwnText("殿堂2")},
                                        {700, 1990, Cp932FromOwnText("殿堂3")},
                                        {700, 1997, JockeyName(5)},
                                        {660, 1998, JockeyName(0)},
                                        {650, 1997, JockeyName(0)},
                                        {600, 1990, Cp932FromOwnText("殿堂4")},
                                        {500, 1990, Cp932FromOwnText("殿堂5")}};
    EXPECT_EQ(HallJockeys(world), expected);
    // The third word of each row belongs to the row's place, not to the jockey.
    for (int32_t row = 0; row < kHallRows; ++row) EXPECT_EQ(world.hallJockeys[row].words[2], 40 + row);
}

TEST(UpdateHallOfFame, JockeysBeyondTheCountTakeNoPart) {
    auto game = MakeSmallGame();
    World& world = game->world;
    world.jockeyCount = 3;
    // Slot 3 is the first one beyond a count of three, and its 999 would take the top row if it
    // were looked at.
    SetYearPrizes(world, {0, 10, 0, 999});
    UpdateHallOfFame(world);
    EXPECT_EQ(HallJockeys(world)[0], (HallJockey{10, world.clock.year, JockeyName(1)}));
    EXPECT_EQ(world.hallJockeys[1].prize(), 0);
}

// The hall's horse rows as (totalPrize, wins, foalingYear, name).
struct HallHorse {
    int32_t totalPrize;
    int32_t wins;
    int32_t foalingYear;
    std::string name;
    bool operator==(const HallHorse&) const = default;
};

void PrintTo(const HallHorse& row, std::ostream* os) {
    *os << "{" << row.totalPrize << ", " << row.wins << ", " << row.foalingYear << ", "
        << Utf8FromCp932(row.name).value_or("?") << "}";
}

std::vector<HallHorse> HallHorses(const World& world) {
    std::vector<HallHorse> rows;
    for (int32_t row = 0; row < kHallRows; ++row) {
        const HallHorseRow& hall = world.hallHorses[row];
        rows.push_back(
            {hall.totalPrize(), hall.wins(), hall.foalingYear(), std::string(Text(world.hallHorseNames[row]))});
    }
    return rows;
}

// The reference points into the world, so the totals set here are what UpdateHallOfFame reads.
HorseRecord& PutEarner(World& world, int32_t slot, int32_t age, int32_t totalPrize, int32_t wins,
                       const char* utf8Name) {
    HorseRecord& horse = PutHorse(world, slot, age, 0, utf8Name);
    horse.totalPrize() = totalPrize;
    horse.wins() = wins;
    return horse;
}

// The band that leaves starts at slot 480, so 479 and 480 test its edge; the 9999 of slots 100 and
// 479 would top the table if they were let in. The old rows fall from 5000 by 400 each. Once 4700
// and 3000 are in, 1800 and 1400 have dropped out and 2200 is the tenth row.
TEST(UpdateHallOfFame, TakesHorsesOnlyFromTheDepartingBand) {
    auto game = MakeSmallGame();
    World& world = game->world;
    world.clock.year = 2000;
    for (int32_t row = 0; row < kHallRows; ++row) {
        world.hallHorses[row].words = {5000 - 400 * row, 9, 1980 + row};
        CopyText(world.hallHorseNames[row], Cp932FromOwnText("メイバ") + std::to_string(row));
    }
    PutEarner(world, 100, 3, 9999, 9, "ワカイウマ");  // young horses wait for their band to leave
    PutEarner(world, 479, 6, 9999, 9, "ロクサイ");
    PutEarner(world, 480, 8, 4700, 7, "ハチサイ");        // aged eight at the year end
    PutEarner(world, 481, -1, 3000, 0, "インタイ");       // retired: bred with its band
    PutEarner(world, 599, 8, 2200, 2, "ジュウイチバン");  // ties the tenth row: stays out
    UpdateHallOfFame(world);

    // The eight-year-old's foaling year follows from its age, 2000 - 8 + 1 = 1993. An age of -1
    // would give 2002 that way, so the retired horse is expected with 1994 instead. Its 3000 goes
    // below the older row with the same prize.
    std::vector<HallHorse> expected = {
        {5000, 9, 1980, Cp932FromOwnText("メイバ0")}, {4700, 7, 1993, Cp932FromOwnText("ハチサイ")},
        {4600, 9, 1981, Cp932FromOwnText("メイバ1")}, {4200, 9, 1982, Cp932FromOwnText("メイバ2")},
        {3800, 9, 1983, Cp932FromOwnText("メイバ3")}, {3400, 9, 1984, Cp932FromOwnText("メイバ4")},
        {3000, 9, 1985, Cp932FromOwnText("メイバ5")}, {3000, 0, 1994, Cp932FromOwnText("インタイ")},
        {2600, 9, 1986, Cp932FromOwnText("メイバ6")}, {2200, 9, 1987, Cp932FromOwnText("メイバ7")}};
    EXPECT_EQ(HallHorses(world), expected);
}

TEST(UpdateHallOfFame, EmptyOldestBandLeavesTheHorseRowsAlone) {
    auto game = MakeSmallGame();
    World& world = game->world;
    // Fills the two youngest bands, with age 3 in the first and 4 in the second. Each of these
    // horses has 500, more than the 20 in the hall's first row, so a single one taken by mistake
    // would change the table.
    for (int32_t slot = 0; slot < 2 * kBandSize; ++slot) PutEarner(world, slot, 3 + slot / kBandSize, 500, 1, "ウマ");
    world.hallHorses[0].words = {20, 1, 1990};
    CopyText(world.hallHorseNames[0], Cp932FromOwnText("イチバン"));
    UpdateHallOfFame(world);

    std::vector<HallHorse> expected(kHallRows, HallHorse{0, 0, 0, ""});
    expected[0] = {20, 1, 1990, Cp932FromOwnText("イチバン")};
    EXPECT_EQ(HallHorses(world), expected);
}

}  // namespace
}  // namespace brn
