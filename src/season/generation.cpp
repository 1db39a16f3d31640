#include "season/generation.h"

#include <array>
#include <cstdint>
#include <string>

#include "season/planning.h"
#include "world/horse_name_parts.h"
#include "world/text_field.h"

namespace brn {
namespace {

// Race-third abilities by running style: base and divisor of the draw.
struct PaceRow {
    int32_t early, middle, late;
};
// One row per runningStyle, 0 to 3: the weight moves from the early third in row 0 to the late
// third in row 3.
constexpr std::array<PaceRow, 4> kPaceBases = {{{40, 25, 12}, {29, 30, 21}, {20, 30, 33}, {12, 25, 50}}};
// For draws up to 32767, 16380 adds 0 to 2 and 10920 adds 0 to 3, with the top value only from
// 32760 on.
constexpr PaceRow kPaceDivisors = {16380, 16380, 10920};

// Distance ratings by distance type, before the common offset and the draw.
constexpr std::array<std::array<int32_t, 3>, 4> kRatingBases = {
    {{1665, 1598, 1558}, {1663, 1600, 1559}, {1661, 1598, 1560}, {1664, 1599, 1560}}};
constexpr std::array<int32_t, 3> kRatingDivisors = {14900, 14900, 15600};

// Multiplies before dividing, since a draw below kRange divided first would always give 0. The
// result runs from 0 to count - 1.
int32_t UniformIndex(GameRandom& random, int32_t count) { return random.Next() * count / GameRandom::kRange; }

// Looks only at lower slots, because the crop is filled upwards and higher slots of the band may
// still hold old names. Horses of older bands are not compared, so a name can return in a later
// year.
bool NameTakenBelow(const World& world, int32_t slot) {
    for (int32_t other = 0; other < slot; ++other)
        if (Text(world.horseNames[other]) == Text(world.horseNames[slot])) return true;
    return false;
}

// Step 1: draw beginnings and endings until the name is new within the band.
void DrawName(Game& game, int32_t slot) {
    World& world = game.world;
    do {
        CopyText(world.horseNames[slot], HorseNamePrefixesCp932()[game.random.Next() / 993]);
        int32_t ending = game.random.Next() / 596;
        AppendText(world.horseNames[slot], HorseNameSuffixesCp932()[ending]);
        world.horses[slot].setSex(kHorseNameSuffixes[ending].sex);
    } while (NameTakenBelow(world, slot));
}

void DrawJockeys(Game& game, HorseRecord& horse) {
    const int32_t jockeyCount = game.world.jockeyCount;
    horse.regularJockey() = UniformIndex(game.random, jockeyCount);
    // Redraws until the two jockeys differ, which needs a jockeyCount of at least 2; with one
    // jockey the loop would not end.
    do {
        horse.secondJockey() = UniformIndex(game.random, jockeyCount);
    } while (horse.secondJockey() == horse.regularJockey());
}

void DrawTemperament(GameRandom& random, HorseRecord& horse) {
    horse.whipResponse() = random.Next() / 5460 + 12;
    horse.whipTolerance() = random.Next() / 8190 + 2;
    int32_t dirtPenalty = random.Next() / 5460 + 90 + 1;
    int32_t formSpread = random.Next() / 4681;
    horse.setFormAndDirt(formSpread, dirtPenalty);
    horse.growth() = horse.sexCode() == Sex::Male ? random.Next() / 2730 + 26 : random.Next() / 3250 + 25;
}

void DrawRunningStyle(GameRandom& random, HorseRecord& horse) {
    // 4 * 8200 = 32800, so the style is 0 to 3 and fits the rows of kPaceBases.
    horse.runningStyle() = random.Next() / 8200;
    const PaceRow& base = kPaceBases[horse.runningStyle()];
    horse.paceEarly() = base.early + random.Next() / kPaceDivisors.early;
    horse.paceMiddle() = base.middle + random.Next() / kPaceDivisors.middle;
    horse.paceLate() = base.late + random.Next() / kPaceDivisors.late;
}

// Fillies start a point lower on every distance.
void DrawDistanceRatings(GameRandom& random, HorseRecord& horse) {
    // This draw alone gives types 0 to 2; type 3 is reached only through the second chance below.
    // That chance costs a draw for type 2 alone, so the number of draws differs between horses.
    horse.distanceType() = random.Next() / 10950;
    // One offset of 0 to 2 is shared by all three bands and lifts the horse as a whole.
    int32_t offset = random.Next() / 16000;
    // A few middle-distance horses turn out true stayers.
    if (horse.distanceType() == 2 && random.Next() > 32000) horse.distanceType() = 3;
    // For type 1, offset 1 and three draws of 15000, the ratings are 1665, 1602 and 1560: the last
    // divisor, 15600, turns the same draw into 0.
    for (int band = 0; band < 3; ++band)
        horse.distanceRating(band) =
            offset + kRatingBases[horse.distanceType()][band] + random.Next() / kRatingDivisors[band];
    if (horse.sexCode() == Sex::Female)
        for (int band = 0; band < 3; ++band) horse.distanceRating(band) -= 1;
}

// The draw truncates toward zero, so r = 0 gives line 0 like r = 1.
void DrawSire(Game& game, HorseRecord& horse) {
    int32_t r = game.random.Next();
    horse.sire() = (r - 1) * game.world.bloodlineCount / GameRandom::kRange;
    int32_t originKind = game.world.bloodlines[horse.sireLine()].factors[0];
    if (originKind == 2) {
        horse.origin() = static_cast<int32_t>(Origin::ForeignBred);
        for (int band = 0; band < 3; ++band) horse.distanceRating(band) += 1;
    } else if (originKind == 0) {
        horse.origin() += 10;  // the line flag, in the tens digit
    }
}

// A sire line passes a gift on when r * (factor - 1) reaches 32000, the product taken as
// an unsigned 32-bit number: a factor of 0 passes for every r but 0, 1 never passes.
bool Inherits(GameRandom& random, int32_t factor) {
    // A factor of 2 passes from r = 16000 * 2 = 32000 on, 3 from 16000 and 5 from 8000, so larger
    // factors pass more often.
    uint32_t product = static_cast<uint32_t>(random.Next()) * (static_cast<uint32_t>(factor) - 1u);
    return product >= 32000u;
}

void InheritFromSire(Game& game, HorseRecord& horse) {
    const BloodlineRecord& line = game.world.bloodlines[horse.sireLine()];
    GameRandom& random = game.random;
    for (int band = 0; band < 3; ++band)
        if (Inherits(random, line.factors[1 + band])) horse.distanceRating(band) += 1;
    if (Inherits(random, line.factors[4])) horse.formAndDirt() -= 1;
    if (Inherits(random, line.factors[5])) horse.growth() += 1;
    if (Inherits(random, line.factors[6])) horse.whipTolerance() += 1;
}

}  // namespace

void GenerateCrop(Game& game) {
    World& world = game.world;
    // Must run upwards, because NameTakenBelow checks only the slots already filled.
    for (int32_t slot = 0; slot < kBandSize; ++slot) {
        HorseRecord& horse = world.horses[slot];
        DrawName(game, slot);
        horse.age() = 3;
        DrawJockeys(game, horse);
        DrawTemperament(game.random, horse);
        DrawRunningStyle(game.random, horse);
        DrawDistanceRatings(game.random, horse);
        DrawSire(game, horse);
        InheritFromSire(game, horse);
        PlanNextRace(game, slot, 0, 1, 12);
    }

    // One horse of the crop is given to the player to ride, unless the player already is
    // its second jockey.
    HorseRecord& chosen = world.horses[UniformIndex(game.random, kBandSize)];
    // Without this test the player could become both regular and second jockey, which DrawJockeys
    // rules out.
    if (chosen.secondJockey() != kPlayerJockey) chosen.regularJockey() = kPlayerJockey;
}

}  // namespace brn
