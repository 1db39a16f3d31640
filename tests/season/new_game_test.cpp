/*
 * Checks StartNewGame, which resets a used world, and TurnOverYear, which acts only when the clock
 * stands at month 13. The first runs on a world filled with marker values, so that each table
 * shows whether it was cleared, rewritten or kept. The second moves the bands up by 120 slots,
 * ages, retires or gelds their horses and breeds a new crop into the first band. Several tests
 * compare the random state as well as the records, since one extra draw would change the crop that
 * follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/small_world.h"
#include "season/new_game.h"

namespace brn {
namespace {

using fixtures::MakeSmallGame;
using fixtures::PutHorse;
using fixtures::PutStarterCalendar;

// Both operations breed a crop, and breeding needs the calendar for the first plans.
std::unique_ptr<Game> MakeSeasonGame(uint32_t seed = 3) {
    auto game = MakeSmallGame(seed);
    PutStarterCalendar(game->world);
    return game;
}

// A world in the middle of some earlier game: every table holds something.
void FillWithAnEarlierGame(World& world) {
    // Fills all five bands with ages 3 to 7 and alternating sexes. The prize equals the slot
    // number.
    for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
        PutHorse(world, slot, 3 + slot / kBandSize, slot % 2, "ムカシノウマ").totalPrize() = slot;
        // No race id here is negative, so a -1 found later proves that the history was cleared.
        world.histories[slot].raceId.fill(2000 + slot);
    }
    // Every word gets the same 9, so any word that survives the reset shows up as 9.
    for (int32_t slot = 0; slot < kJockeySlots; ++slot) world.jockeys[slot].words.fill(9);
    for (int32_t row = 0; row < kRecordRows; ++row) {
        // Distance, time and a third word: the reset rewrites the first two and must leave the 77
        // alone.
        world.recordTimes[row].words = {1, 1500, 77};
        CopyText(world.recordHolderNames[row], Cp932FromOwnText("キロクホルダー"));
    }
    for (int32_t row = 0; row < kHallRows; ++row) {
        world.hallJockeys[row].words = {800, 1990, 5};
        CopyText(world.hallJockeyNames[row], Cp932FromOwnText("名騎手"));
        world.hallHorses[row].words = {3000, 12, 1988};
        CopyText(world.hallHorseNames[row], Cp932FromOwnText("メイバ"));
    }
    for (int32_t race = 0; race < kRaceSlots; ++race) {
        world.lastWeek[race].count() = 10;
        CopyText(world.lastWeekNames[race][0], Cp932FromOwnText("センシュウノカチウマ"));
    }
    // Every clock field differs from the start of a new game. Breeding before the clock was reset
    // would plan from September week 3, week slot (9 - 1) * 4 + 2 = 34, instead of 20.
    world.clock = GameClock{2001, 9, 3, 7};
    world.gameLevel = 1;
    world.passMode = 1;
    world.reservedValue = 0;
    world.weekAdvancedFlag = 1;
    CopyText(world.jockeyNames[kPlayerJockey], Cp932FromOwnText("ぼく"));
}

TEST(StartNewGame, ResetsTheGameAndBreedsTheFirstBand) {
    auto game = MakeSeasonGame();
    World& world = game->world;
    FillWithAnEarlierGame(world);
    StartNewGame(*game);

    EXPECT_EQ(world.clock.year, 1995);
    EXPECT_EQ(world.clock.month, 6);
    EXPECT_EQ(world.clock.week, 1);
    EXPECT_EQ(world.clock.raceNumber, 1);
    EXPECT_EQ(world.gameLevel, 3);
    EXPECT_EQ(world.reservedValue, 500);
    EXPECT_EQ(world.weekAdvancedFlag, 0);

    for (int32_t slot = 0; slot < kBandSize; ++slot) {
        EXPECT_EQ(world.horses[slot].age(), 3);
        EXPECT_EQ(world.horses[slot].totalPrize(), 0);
        // The new crop must overwrite the old names here, whereas the empty slots further down
        // keep theirs.
        EXPECT_NE(Text(world.horseNames[slot]), Cp932FromOwnText("ムカシノウマ"));
        EXPECT_EQ(world.histories[slot].raceId[0], -1);
        // Bred after the clock was set: the first plans look from June week 1 (week slot 20).
        EXPECT_EQ(world.horses[slot].plannedWeek(), 20);
    }
    for (int32_t slot = kBandSize; slot < kHorseSlots; ++slot) {
        HorseRecord empty;
        // An empty slot needs -1 for its plan, because 0 is a real week slot, January week 1.
        empty.plannedWeek() = -1;
        EXPECT_EQ(world.horses[slot].words, empty.words) << "slot " << slot;
        RaceHistory cleared;
        cleared.Clear();
        EXPECT_EQ(world.histories[slot].raceId, cleared.raceId);
        EXPECT_EQ(world.histories[slot].place, cleared.place);
        EXPECT_EQ(world.histories[slot].jockey, cleared.jockey);
        // The empty slots keep the names of the earlier game.
        EXPECT_EQ(Text(world.horseNames[slot]), Cp932FromOwnText("ムカシノウマ"));
    }

    // Jockeys start without a race behind them; only the others keep their skill.
    for (int32_t slot = 0; slot < kJockeySlots; ++slot) {
        // Only the skill is filled in, so every other word is expected at its default.
        JockeyRecord expected;
        expected.skill() = slot == kPlayerJockey ? 0 : 9;
        EXPECT_EQ(world.jockeys[slot].words, expected.words) << "jockey " << slot;
    }
    EXPECT_EQ(Text(world.jockeyNames[kPlayerJockey]), Cp932FromOwnText("ぼく"));
    EXPECT_EQ(Text(world.jockeyNames[3]), Cp932FromOwnText("騎手D"));

    for (int32_t row = 0; row < kRecordRows; ++row) {
        EXPECT_EQ(world.recordTimes[row].distance(), kRaceDistances[row]);
        EXPECT_EQ(world.recordTimes[row].time(), 3000);
        // Only the distance and the time are set anew; the third word and the holder's name stay
        // from the earlier game.
        EXPECT_EQ(world.recordTimes[row].words[2], 77);
        EXPECT_EQ(Text(world.recordHolderNames[row]), Cp932FromOwnText("キロクホルダー"));
    }
    // Two distances are written out as numbers, because the loop above compares with the same
    // table and would not notice a wrong entry in it.
    EXPECT_EQ(world.recordTimes[8].distance(), 2500);
    EXPECT_EQ(world.recordTimes[11].distance(), 3600);

    // The all-time jockeys are cleared, the all-time horses stay.
    for (int32_t row = 0; row < kHallRows; ++row) {
        EXPECT_EQ(world.hallJockeys[row].words, (std::array<int32_t, 3>{0, 0, 0}));
        EXPECT_EQ(Text(world.hallJockeyNames[row]), "");
        EXPECT_EQ(world.hallHorses[row].words, (std::array<int32_t, 3>{3000, 12, 1988}));
        EXPECT_EQ(Text(world.hallHorseNames[row]), Cp932FromOwnText("メイバ"));
    }

    // The pass mode and last week's results are left alone by a new game.
    EXPECT_EQ(world.passMode, 1);
    EXPECT_EQ(world.lastWeek[4].count(), 10);
    EXPECT_EQ(Text(world.lastWeekNames[4][0]), Cp932FromOwnText("センシュウノカチウマ"));
}

// December is among the months because the year ends at month 13, the step after December, and not
// at month 12.
TEST(TurnOverYear, DoesNothingBeforeTheYearEnds) {
    for (int32_t month : {1, 6, 12}) {
        auto game = MakeSeasonGame();
        StartNewGame(*game);
        game->world.clock.month = month;
        // A full copy taken before the call, to compare every horse with afterwards.
        auto before = std::make_unique<World>(game->world);
        // An unchanged state proves that no draw was made, even one that left no trace in the
        // records.
        uint32_t state = game->random.State();
        TurnOverYear(*game);
        EXPECT_EQ(game->random.State(), state);
        EXPECT_EQ(game->world.clock.month, month);
        EXPECT_EQ(game->world.clock.year, before->clock.year);
        for (int32_t slot = 0; slot < kHorseSlots; ++slot)
            EXPECT_EQ(game->world.horses[slot].words, before->horses[slot].words);
    }
}

// Jumps straight to month 13 of the current year, so no races are run and no monthly growth
// happens between two turnovers.
void EndTheYear(Game& game) {
    game.world.clock = GameClock{game.world.clock.year, 13, 1, 1};
    TurnOverYear(game);
}

// The first band of a new game, followed through four year ends: a third of it wins a
// race at three, a third at four, a third never.
TEST(TurnOverYear, FirstBandAgesRetiresAndMovesUpThroughFourYears) {
    auto game = MakeSeasonGame();
    World& world = game->world;
    StartNewGame(*game);
    CopyText(world.jockeyNames[kPlayerJockey], Cp932FromOwnText("ぼく"));
    // Differs from the 3 that a new game sets, so a turnover that reset the level would be
    // noticed.
    world.gameLevel = 2;
    // Both rules take the horse's index in its first band, which stays the same while its slot
    // rises by 120 a year.
    auto winsAtThree = [](int32_t i) { return i % 3 == 0; };
    auto winsAtFour = [](int32_t i) { return i % 3 == 1; };
    std::array<std::string, kBandSize> names;
    for (int32_t i = 0; i < kBandSize; ++i) {
        // The names are kept by index, to recognise each horse after it has moved.
        names[i] = std::string(Text(world.horseNames[i]));
        if (winsAtThree(i)) world.horses[i].wins() = 1;
    }
    world.histories[5].raceId[0] = 2003;
    world.histories[5].place[0] = 1;
    // New horses plan week slot 0 in January, so a 40 found later can only have travelled with
    // this horse.
    world.horses[5].plannedWeek() = 40;
    world.horses[5].plannedRace() = 2;
    // Index 5 falls in the third that never wins, so it gets a win here to stay in training
    // through all the turnovers.
    world.horses[5].wins() = 1;

    for (int32_t year = 1; year <= 4; ++year) {
        // Refilled before each turnover: words 0, 1 and 5 must go back to 0, while 2, 3 and 6 must
        // stay. Two of the kept words depend on the year, so a value left from an earlier round
        // would fail.
        world.jockeys[4].words = {7, 9, 30 + year, 60 + year, 0, 120, 15, 0, 0, 0};
        EndTheYear(*game);
        SCOPED_TRACE("turnover " + std::to_string(year));
        EXPECT_EQ(world.clock.year, 1995 + year);
        EXPECT_EQ(world.clock.month, 1);
        // The year's figures start again; career figures and skill carry over.
        EXPECT_EQ(world.jockeys[4].words, (std::array<int32_t, 10>{0, 0, 30 + year, 60 + year, 0, 0, 15, 0, 0, 0}));
        EXPECT_EQ(Text(world.jockeyNames[kPlayerJockey]), Cp932FromOwnText("ぼく"));
        EXPECT_EQ(world.gameLevel, 2);

        for (int32_t i = 0; i < kBandSize; ++i) {
            // Horse 5, for example, stands in slot 125 after the first turnover and in slot 485
            // after the fourth.
            int32_t slot = i + year * kBandSize;
            const HorseRecord& horse = world.horses[slot];
            ASSERT_EQ(std::string(Text(world.horseNames[slot])), names[i]) << "slot " << slot;
            // The wins at four are entered only after the first turnover, at the end of this loop,
            // so they count from the second one on.
            bool won = winsAtThree(i) || (winsAtFour(i) && year >= 2) || i == 5;
            // Without a win, a horse is retired at the first year end it meets at four.
            int32_t expectedAge = won || year == 1 ? 3 + year : -1;
            // Horse 0 goes through the ages 4, 5, 6 and 7, while horse 2, which never wins, is 4
            // after the first turnover and -1 from then on.
            EXPECT_EQ(horse.age(), expectedAge) << "slot " << slot;
            if (year == 1 && winsAtFour(i)) world.horses[slot].wins() = 1;
        }
        // The new band is bred in January week 1 (week slot 0) with empty histories.
        for (int32_t slot = 0; slot < kBandSize; ++slot) {
            EXPECT_EQ(world.horses[slot].age(), 3);
            EXPECT_EQ(world.horses[slot].plannedWeek(), 0);
            EXPECT_EQ(world.histories[slot].raceId[0], -1);
        }
        // The used part grows by one band a year: slots from 240 are still empty after the first
        // turnover, and none are after the fourth.
        for (int32_t slot = (year + 1) * kBandSize; slot < kHorseSlots; ++slot) EXPECT_EQ(world.horses[slot].age(), 0);

        // The horse's history and its plan travel with it.
        const int32_t moved = 5 + year * kBandSize;
        EXPECT_EQ(world.histories[moved].raceId[0], 2003);
        EXPECT_EQ(world.histories[moved].place[0], 1);
        EXPECT_EQ(world.horses[moved].plannedWeek(), 40);
        EXPECT_EQ(world.horses[moved].plannedRace(), 2);
    }

    // From the fifth year every slot holds a horse.
    for (int32_t slot = 0; slot < kHorseSlots; ++slot) EXPECT_NE(world.horses[slot].age(), 0);
    // A band holds horses of one age, 3 plus its number, or retired ones. The first band was just
    // bred, so nothing in it can be retired.
    for (int32_t band = 0; band < kBands; ++band) {
        for (int32_t slot = band * kBandSize; slot < (band + 1) * kBandSize; ++slot) {
            int32_t age = world.horses[slot].age();
            EXPECT_TRUE(age == 3 + band || (band > 0 && age == -1)) << "slot " << slot << " age " << age;
        }
    }

    // At the next year end the first band, now eight, leaves the table.
    EndTheYear(*game);
    for (int32_t slot = 0; slot < kHorseSlots; ++slot) {
        EXPECT_LE(world.horses[slot].age(), 7);
        if (slot >= 4 * kBandSize) {
            // The remainder gives the index within the band, so each slot is compared with the
            // first-crop horse that stood there before.
            EXPECT_NE(std::string(Text(world.horseNames[slot])), names[slot % kBandSize]);
        }
    }
}

// Gelding: one horse in a world otherwise empty, and a seed whose first draw is known.
struct GeldingCase {
    int32_t age;
    int32_t sex;
    int32_t wins;
    int32_t formAndDirt;
    bool tested;  // a draw is made for it
};

class Gelding : public ::testing::TestWithParam<GeldingCase> {};

// Tries seeds from 1 upwards until the first draw falls on the wanted side of 25000, the lowest
// draw that gelds. Of 32768 possible draws 7768 are high enough, so either kind turns up quickly.
uint32_t SeedWhoseFirstDraw(bool geldingDraw) {
    for (uint32_t seed = 1;; ++seed) {
        GameRandom random;
        random.Seed(seed);
        if ((random.Next() >= 25000) == geldingDraw) return seed;
    }
}

TEST_P(Gelding, DrawsOnlyForCandidatesAndGeldsOnAHighDraw) {
    const GeldingCase& c = GetParam();
    // A slot in the second band, so the horse moves to 320 and is not overwritten by the new crop.
    constexpr int32_t kSlot = 200;
    for (bool highDraw : {true, false}) {
        uint32_t seed = SeedWhoseFirstDraw(highDraw);
        auto game = MakeSeasonGame(seed);
        auto control = MakeSeasonGame(seed);
        // Both worlds start from the same seed and horse, so that only the candidate itself can
        // make them differ.
        for (Game* g : {game.get(), control.get()}) {
            HorseRecord& horse = PutHorse(g->world, kSlot, c.age, c.sex);
            horse.wins() = c.wins;
            horse.formAndDirt() = c.formAndDirt;
            for (int band = 0; band < 3; ++band) horse.distanceRating(band) = 1600 + band;
            g->world.clock.month = 13;
        }
        // The control world has no candidate: its draws are the crop's alone.
        control->world.horses[kSlot].age() = 0;
        // Takes the candidate's draw by hand, so both crops start at the same point of the stream.
        // Equal final states then show that the turnover made exactly one draw for a candidate and
        // none otherwise.
        if (c.tested) control->random.Next();
        TurnOverYear(*game);
        TurnOverYear(*control);
        SCOPED_TRACE(highDraw ? "high draw" : "low draw");
        EXPECT_EQ(game->random.State(), control->random.State());

        const HorseRecord& horse = game->world.horses[kSlot + kBandSize];
        // The horse is the only possible candidate and is looked at before the crop is bred, so
        // the seed's known first draw decides its case.
        bool gelded = c.tested && highDraw;
        EXPECT_EQ(horse.sex(), gelded ? 2 : c.sex);
        // Gelding takes three off the hundreds, so 597 becomes 297, and adds 2 to each distance
        // rating.
        EXPECT_EQ(horse.formAndDirt(), gelded ? c.formAndDirt - 300 : c.formAndDirt);
        for (int band = 0; band < 3; ++band) EXPECT_EQ(horse.distanceRating(band), 1600 + band + (gelded ? 2 : 0));
    }
}

// The cases sit on both sides of each limit: 500 against 499 for the form value, two wins against
// three, and age 4 against 3. Retired horses count as old enough although their age is -1. Read as
// an unsigned 32-bit number, -100 becomes 4294967196, far above the limit.
INSTANTIATE_TEST_SUITE_P(ByHorse, Gelding,
                         ::testing::Values(GeldingCase{4, 0, 0, 597, true},  // retired first, still looked at
                                           GeldingCase{4, 0, 1, 500, true}, GeldingCase{7, 0, 2, 791, true},
                                           GeldingCase{-1, 0, 0, 695, true},    // an older retired colt
                                           GeldingCase{5, 0, 0, -100, true},    // the hundreds count unsigned
                                           GeldingCase{3, 0, 0, 597, false},    // too young
                                           GeldingCase{0, 0, 0, 597, false},    // empty slot
                                           GeldingCase{5, 0, 3, 597, false},    // three wins
                                           GeldingCase{5, 1, 0, 597, false},    // a mare
                                           GeldingCase{5, 2, 0, 597, false},    // already a gelding
                                           GeldingCase{5, 0, 0, 499, false}));  // too little form spread

// Follows one horse from slot 130 to 250 and 370. The win keeps it from being retired at four, and
// the chosen seed makes its first draw a high one.
TEST(TurnOverYear, GeldingKeepsItsSexForLife) {
    auto game = MakeSeasonGame(SeedWhoseFirstDraw(true));
    HorseRecord& horse = PutHorse(game->world, 130, 4);
    horse.wins() = 1;
    horse.formAndDirt() = 795;
    EndTheYear(*game);
    ASSERT_EQ(game->world.horses[250].sex(), 2);
    // 795 - 300 = 495 is below 500, so at the next year end the form value rules the horse out as
    // well as its sex.
    ASSERT_EQ(game->world.horses[250].formAndDirt(), 495);
    EndTheYear(*game);
    EXPECT_EQ(game->world.horses[370].sex(), 2);
    EXPECT_EQ(game->world.horses[370].age(), 6);
}

}  // namespace
}  // namespace brn
