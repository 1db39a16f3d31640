/*
 * Checks GenerateCrop, which breeds 120 three-year-olds into slots 0 to 119 of a small fixture
 * world from the game's own random generator. Each test seeds a game, gives it a race calendar,
 * adjusts the world where needed, breeds the crop and then reads the records. Some tests compare
 * with fixed values or with another crop of the same seed, while others try many seeds and check
 * ranges. All draws come from one stream, so changing their number or order in the generator
 * shifts what follows and breaks the fixed values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "fixtures/small_world.h"
#include "season/generation.h"

namespace brn {
namespace {

using fixtures::MakeSmallGame;
using fixtures::PutStarterCalendar;

constexpr uint32_t kGoldenSeed = 20260101;

// The calendar has to be in place before GenerateCrop runs, because each new horse gets a first
// plan that points at a race in it.
std::unique_ptr<Game> MakeCropGame(uint32_t seed) {
    auto game = MakeSmallGame(seed);
    PutStarterCalendar(game->world);
    return game;
}

// The result holds CP932 bytes, so expected names go through Cp932FromOwnText before they are
// compared.
std::string NameOf(const World& world, int32_t slot) { return std::string(Text(world.horseNames[slot])); }

// The length test comes first: the sizes are unsigned, and subtracting a longer ending would wrap
// around.
bool EndsWith(const std::string& name, const std::string& ending) {
    return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// The crop drawn for one seed in the small world, worked out draw by draw: the first and
// the last horse of the band, and the horse the player was given.
TEST(GenerateCrop, FixedSeedGivesTheKnownCrop) {
    auto game = MakeCropGame(kGoldenSeed);
    GenerateCrop(*game);
    const World& world = game->world;

    const HorseRecord& first = world.horses[0];
    EXPECT_EQ(NameOf(world, 0), Cp932FromOwnText("アンバーアックス"));
    EXPECT_EQ(first.sex(), 0);
    EXPECT_EQ(first.regularJockey(), 2);
    EXPECT_EQ(first.secondJockey(), 5);
    EXPECT_EQ(first.whipResponse(), 14);
    EXPECT_EQ(first.whipTolerance(), 2);
    // The hundreds hold the form spread and the rest the dirt penalty: 391 is spread 3 and penalty
    // 91.
    EXPECT_EQ(first.formAndDirt(), 391);
    EXPECT_EQ(first.growth(), 32);
    EXPECT_EQ(first.runningStyle(), 3);
    // Style 3 starts from 12, 25 and 50 in the base table further down, so this horse drew no
    // extra pace at all.
    EXPECT_EQ(first.paceEarly(), 12);
    EXPECT_EQ(first.paceMiddle(), 25);
    EXPECT_EQ(first.paceLate(), 50);
    EXPECT_EQ(first.distanceType(), 2);
    EXPECT_EQ(first.distanceRating(0), 1662);
    EXPECT_EQ(first.distanceRating(1), 1601);
    EXPECT_EQ(first.distanceRating(2), 1561);
    EXPECT_EQ(first.sire(), 0);
    EXPECT_EQ(first.origin(), 2);

    const HorseRecord& last = world.horses[119];
    EXPECT_EQ(NameOf(world, 119), Cp932FromOwnText("ミホノマリア"));
    EXPECT_EQ(last.sex(), 1);
    EXPECT_EQ(last.regularJockey(), 7);
    EXPECT_EQ(last.secondJockey(), 2);
    EXPECT_EQ(last.formAndDirt(), 196);
    EXPECT_EQ(last.growth(), 25);
    EXPECT_EQ(last.paceMiddle(), 26);
    EXPECT_EQ(last.distanceType(), 1);
    EXPECT_EQ(last.distanceRating(0), 1662);
    EXPECT_EQ(last.distanceRating(2), 1558);
    EXPECT_EQ(last.sire(), 1);
    EXPECT_EQ(last.origin(), 10);

    EXPECT_EQ(NameOf(world, 6), Cp932FromOwnText("ステージスパート"));
    // The slot follows from the final state checked below: (2255249319 >> 16) & 0x7FFF is 1644,
    // and 1644 * 120 / 32768 gives 6.
    EXPECT_EQ(world.horses[6].regularJockey(), kPlayerJockey);
    EXPECT_EQ(world.horses[6].secondJockey(), 11);
    EXPECT_EQ(game->random.State(), 2255249319u);
}

TEST(GenerateCrop, SameSeedGivesTheSameCrop) {
    auto one = MakeCropGame(77);
    auto two = MakeCropGame(77);
    GenerateCrop(*one);
    GenerateCrop(*two);
    for (int32_t slot = 0; slot < kBandSize; ++slot)
        EXPECT_EQ(one->world.horses[slot].words, two->world.horses[slot].words) << "slot " << slot;
    // This compares the names of the whole table, so the slots behind the new band must agree too.
    EXPECT_EQ(one->world.horseNames, two->world.horseNames);
}

// Every horse of many crops, bred from sire lines that pass on nothing and from lines
// that pass on nearly everything, stays within the ranges of a newborn.
TEST(GenerateCrop, EveryHorseIsAWellFormedThreeYearOld) {
    // Counts the names with a gendered ending, so that the sex checks below cannot pass merely
    // because no such name was drawn.
    int endingsSeen = 0;
    // A factor of 1 never passes a gift on, and 0 passes it for every draw but 0, so the two
    // rounds reach both ends of the ranges.
    for (int32_t gifts : {1, 0}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            auto game = MakeCropGame(seed);
            World& world = game->world;
            // Factor 0 is left as the fixture set it, because it decides the origin that is
            // checked below.
            for (int32_t line = 0; line < world.bloodlineCount; ++line)
                for (int factor = 1; factor <= 6; ++factor) world.bloodlines[line].factors[factor] = gifts;
            GenerateCrop(*game);

            // The set is new for each crop: names must differ within a band, but may come back
            // under another seed.
            std::set<std::string> names;
            for (int32_t slot = 0; slot < kBandSize; ++slot) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " slot " + std::to_string(slot));
                const HorseRecord& horse = world.horses[slot];
                std::string name = NameOf(world, slot);
                EXPECT_TRUE(names.insert(name).second) << "name repeated within the band";
                EXPECT_FALSE(name.empty());
                // The size is in bytes: 20 bytes are ten full-width characters in CP932.
                EXPECT_LE(name.size(), 20u);
                // The conversion back also catches a name cut in the middle of a two-byte
                // character.
                EXPECT_TRUE(Utf8FromCp932(name).has_value());
                // The rule runs one way only: such an ending fixes the sex, while a name without
                // one says nothing about it.
                for (const char* female : {"ガール", "クイーン"}) {
                    if (!EndsWith(name, Cp932FromOwnText(female))) continue;
                    EXPECT_EQ(horse.sex(), 1);
                    ++endingsSeen;
                }
                for (const char* male : {"スカイ", "サーフ"}) {
                    if (!EndsWith(name, Cp932FromOwnText(male))) continue;
                    EXPECT_EQ(horse.sex(), 0);
                    ++endingsSeen;
                }

                EXPECT_EQ(horse.age(), 3);
                EXPECT_TRUE(horse.sex() == 0 || horse.sex() == 1);
                EXPECT_GE(horse.regularJockey(), 0);
                EXPECT_LT(horse.regularJockey(), world.jockeyCount);
                EXPECT_GE(horse.secondJockey(), 0);
                EXPECT_LT(horse.secondJockey(), world.jockeyCount);
                EXPECT_NE(horse.secondJockey(), horse.regularJockey());
                EXPECT_GE(horse.whipResponse(), 12);
                EXPECT_LE(horse.whipResponse(), 18);
                EXPECT_GE(horse.whipTolerance(), 2);
                EXPECT_LE(horse.whipTolerance(), 7);
                EXPECT_GE(horse.formSpread(), 0);
                EXPECT_LE(horse.formSpread(), 7);
                EXPECT_GE(horse.dirtPenalty(), 90);
                EXPECT_LE(horse.dirtPenalty(), 97);
                // The limits depend on the sex, and the upper ones must still hold when factor 5
                // has added its point.
                EXPECT_GE(horse.growth(), horse.sex() == 0 ? 26 : 25);
                EXPECT_LE(horse.growth(), horse.sex() == 0 ? 39 : 36);

                // Pace: 0 to 2 above the style's base early and middle, 0 to 3 late.
                static constexpr int32_t kBase[4][3] = {{40, 25, 12}, {29, 30, 21}, {20, 30, 33}, {12, 25, 50}};
                // These two must be ASSERTs, because the style is the index into the base table
                // and a bad one would read outside it.
                ASSERT_GE(horse.runningStyle(), 0);
                ASSERT_LE(horse.runningStyle(), 3);
                const int32_t* base = kBase[horse.runningStyle()];
                EXPECT_GE(horse.paceEarly(), base[0]);
                EXPECT_LE(horse.paceEarly(), base[0] + 2);
                EXPECT_GE(horse.paceMiddle(), base[1]);
                EXPECT_LE(horse.paceMiddle(), base[1] + 2);
                EXPECT_GE(horse.paceLate(), base[2]);
                EXPECT_LE(horse.paceLate(), base[2] + 3);

                EXPECT_GE(horse.distanceType(), 0);
                EXPECT_LE(horse.distanceType(), 3);
                for (int band = 0; band < 3; ++band) {
                    EXPECT_GE(horse.distanceRating(band), 1557);
                    EXPECT_LE(horse.distanceRating(band), 1672);
                }
                // The sire is the index into the three expected origins below, so the test stops
                // here if it is out of range.
                ASSERT_GE(horse.sire(), 0);
                ASSERT_LT(horse.sire(), world.bloodlineCount);
                int32_t expectedOrigin[] = {2, 10, 0};  // the fixture's three kinds of line
                EXPECT_EQ(horse.origin(), expectedOrigin[horse.sire()]);
                for (int reserved : {15, 16, 19, 20, 28, 29, 30}) EXPECT_EQ(horse.words[reserved], 0);

                // The first plan names a debut or maiden race the horse may run in.
                ASSERT_GE(horse.plannedWeek(), 0);
                // A plan of -1 means none and must not reach the calendar lookup below.
                ASSERT_GE(horse.plannedRace(), 0);
                const RaceDefinition& race = world.calendar[horse.plannedWeek()][horse.plannedRace()];
                EXPECT_TRUE(race.raceClass() == -1 || race.raceClass() == -2);
            }
            for (int32_t slot = kBandSize; slot < kHorseSlots; ++slot) EXPECT_EQ(world.horses[slot].age(), 0);
        }
    }
    EXPECT_GT(endingsSeen, 0);
}

TEST(GenerateCrop, NewHorsesMayBePlannedIntoTheCurrentWeek) {
    auto game = MakeCropGame(5);  // June week 1 of a new game: week slot 20
    GenerateCrop(*game);
    // Four week slots make a month, so June week 1 is (6 - 1) * 4 + 0 = 20.
    for (int32_t slot = 0; slot < kBandSize; ++slot) EXPECT_EQ(game->world.horses[slot].plannedWeek(), 20);
}

TEST(GenerateCrop, OlderBandsMayShareANameWithANewHorse) {
    auto game = MakeCropGame(kGoldenSeed);
    // This is the name the seed gives to slot 0. Slot 120 is the first one behind the new band, so
    // slot 0 would get another name if the search for duplicates covered older horses.
    CopyText(game->world.horseNames[120], Cp932FromOwnText("アンバーアックス"));
    game->world.horses[120].age() = 4;
    GenerateCrop(*game);
    EXPECT_EQ(NameOf(game->world, 0), Cp932FromOwnText("アンバーアックス"));
}

// The last draw of the crop picks the horse whose regular rider becomes the player; the
// generator's state after the crop tells which it was.
TEST(GenerateCrop, PlayerBecomesTheRegularRiderOfOneHorse) {
    // Shows that the rarer case, where the chosen horse already has the player as second jockey,
    // really came up among the seeds.
    bool keptItsDraw = false;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        auto game = MakeCropGame(seed);
        GenerateCrop(*game);
        // A draw is bits 16 to 30 of the state, so the state left behind still contains the last
        // draw.
        int32_t lastDraw = static_cast<int32_t>((game->random.State() >> 16) & 0x7FFF);
        // Scales the draw to a slot from 0 to 119.
        const HorseRecord& chosen = game->world.horses[lastDraw * kBandSize / GameRandom::kRange];
        // Such a horse keeps its regular jockey, since otherwise the player would hold both places
        // on it.
        if (chosen.secondJockey() == kPlayerJockey) {
            EXPECT_NE(chosen.regularJockey(), kPlayerJockey) << "seed " << seed;
            keptItsDraw = true;
        } else {
            EXPECT_EQ(chosen.regularJockey(), kPlayerJockey) << "seed " << seed;
        }
    }
    EXPECT_TRUE(keptItsDraw);
}

// Sire lines: one line only, so every horse is by it, and the same seed with one factor
// changed gives the same crop but for the gift that factor decides.
struct GiftCase {
    // Index into the line's factors; delta is the change a passed gift makes to the value that
    // field reads.
    int factor;
    int32_t delta;
    std::function<int32_t(const HorseRecord&)> field;
};

class SireGift : public ::testing::TestWithParam<GiftCase> {};

std::unique_ptr<Game> MakeOneLineCrop(int factor, int32_t value) {
    auto game = MakeCropGame(kGoldenSeed);
    game->world.bloodlineCount = 1;
    game->world.bloodlines[0].factors[0] = 1;
    if (factor >= 0) game->world.bloodlines[0].factors[factor] = value;
    GenerateCrop(*game);
    return game;
}

TEST_P(SireGift, FactorDecidesTheGift) {
    const GiftCase& c = GetParam();
    auto none = MakeOneLineCrop(c.factor, 1);    // 1 never passes
    auto always = MakeOneLineCrop(c.factor, 0);  // 0 passes for every draw but 0
    auto rare = MakeOneLineCrop(c.factor, 2);    // 2 passes only for draws of 32000 and up
    auto half = MakeOneLineCrop(c.factor, 3);    // 3 passes from 16000
    int changedAlways = 0, changedRare = 0, changedHalf = 0;
    for (int32_t slot = 0; slot < kBandSize; ++slot) {
        // The crops can be compared slot by slot only while a gift takes the same number of draws
        // whether it passes or not.
        int32_t base = c.field(none->world.horses[slot]);
        for (auto [game, count] : {std::pair{always.get(), &changedAlways}, std::pair{rare.get(), &changedRare},
                                   std::pair{half.get(), &changedHalf}}) {
            int32_t value = c.field(game->world.horses[slot]);
            EXPECT_TRUE(value == base || value == base + c.delta) << "slot " << slot;
            if (value != base) ++*count;
        }
    }
    // Bounds for 120 horses: factor 2 passes 768 of 32768 draws, about 3 horses, and factor 3
    // passes 16768, about 61. The limits leave wide room around that.
    EXPECT_GE(changedAlways, 118);
    EXPECT_LE(changedRare, 12);
    EXPECT_GT(changedHalf, 30);
    EXPECT_LT(changedHalf, 90);
}

// Factors 1 to 3 raise one distance rating each. Factor 4 lowers the combined form and dirt value,
// for example from 391 to 390, which takes the point off the dirt penalty.
INSTANTIATE_TEST_SUITE_P(ByFactor, SireGift,
                         ::testing::Values(GiftCase{1, 1, [](const HorseRecord& h) { return h.distanceRating(0); }},
                                           GiftCase{2, 1, [](const HorseRecord& h) { return h.distanceRating(1); }},
                                           GiftCase{3, 1, [](const HorseRecord& h) { return h.distanceRating(2); }},
                                           GiftCase{4, -1, [](const HorseRecord& h) { return h.formAndDirt(); }},
                                           GiftCase{5, 1, [](const HorseRecord& h) { return h.growth(); }},
                                           GiftCase{6, 1, [](const HorseRecord& h) { return h.whipTolerance(); }}));

// Factor 0 works differently from the others: 2 gives origin 2 and a point on each rating, 0 gives
// origin 10 without a point, and 1 gives neither.
TEST(GenerateCrop, ForeignLineAddsAPointAndTheLineFlagMarksTheOrigin) {
    auto plain = MakeOneLineCrop(0, 1);
    auto foreign = MakeOneLineCrop(0, 2);
    auto flagged = MakeOneLineCrop(0, 0);
    for (int32_t slot = 0; slot < kBandSize; ++slot) {
        const HorseRecord& p = plain->world.horses[slot];
        EXPECT_EQ(p.origin(), 0);
        EXPECT_EQ(foreign->world.horses[slot].origin(), 2);
        EXPECT_EQ(flagged->world.horses[slot].origin(), 10);
        for (int band = 0; band < 3; ++band) {
            EXPECT_EQ(foreign->world.horses[slot].distanceRating(band), p.distanceRating(band) + 1);
            EXPECT_EQ(flagged->world.horses[slot].distanceRating(band), p.distanceRating(band));
        }
    }
}

}  // namespace
}  // namespace brn
