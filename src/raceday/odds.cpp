/*
 * Scores each runner by rating, jockey skill, prize money and weight carried, then turns the
 * scores into win odds. Both formulas end in the same pool step and overwrite race.odds, so the
 * latest call decides what WinPayout reads. Jockeys, ratings and weights must be set beforehand.
 */
#include "raceday/odds.h"

#include <array>
#include <cstdint>

namespace brn {
namespace {

// The market keeps a quarter of the pool: each runner's odds are the share of three
// quarters of the total score that its own score would collect, in whole tenths.
void FillOddsFromScores(RaceState& race, const std::array<int32_t, kMaxRunners>& score) {
    uint32_t total = 0;
    for (int32_t k = 0; k < race.fieldSize; ++k) total += static_cast<uint32_t>(score[k]);
    // Scores 100, 200 and 300 total 600, so the pool is 450, or 4500 in tenths, and the odds come
    // out as 4.5, 2.2 and 1.5.
    const int32_t pool = static_cast<int32_t>(static_cast<double>(static_cast<int32_t>(total)) * 0.75);
    const int32_t poolTenths = static_cast<int32_t>(static_cast<uint32_t>(pool) * 10u);
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        const int32_t tenths = poolTenths / score[k];
        race.odds[k] = tenths / 10.0;
    }
}

}  // namespace

void ComputeOdds(Game& game) {
    RaceState& race = game.race;
    const World& world = game.world;

    // The weakest runner is found comparing ratings as unsigned values.
    int32_t lowest = 30000;
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        if (static_cast<uint32_t>(race.raceRating[k]) < static_cast<uint32_t>(lowest)) lowest = race.raceRating[k];
    }

    std::array<int32_t, kMaxRunners> score{};
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        const HorseRecord& horse = world.horses[race.field[k].horse];
        const int32_t skill = world.jockeys[race.field[k].jockey].skill();
        // Prize money per start, divided unsigned.
        const uint32_t prizePerStart =
            static_cast<uint32_t>(horse.totalPrize()) / static_cast<uint32_t>(horse.starts() + 1);
        // A rating 10 above the lowest gives 300; skill 12 adds 2, 500 prize per start adds 200,
        // the base 1, and 53 kg adds 6: 509.
        uint32_t s = (static_cast<uint32_t>(race.raceRating[k]) - static_cast<uint32_t>(lowest)) * 30u;
        s += static_cast<uint32_t>(skill / 5);
        s += prizePerStart * 2u / 5u;
        s += 1u;
        // Above 55 kg the term wraps around and so subtracts: 57 kg takes 6 off.
        s += static_cast<uint32_t>(55 - race.runners[k].weight) * 3u;
        // The floor of 1 keeps the later division by the score defined.
        score[k] = static_cast<int32_t>(s) < 1 ? 1 : static_cast<int32_t>(s);
    }
    FillOddsFromScores(race, score);
}

void TableOdds(Game& game) {
    RaceState& race = game.race;
    const World& world = game.world;

    int32_t lowest = 30000;
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        // Signed comparison, unlike in ComputeOdds, so a negative rating can be the lowest.
        if (race.raceRating[k] < lowest) lowest = race.raceRating[k];
    }

    std::array<int32_t, kMaxRunners> score{};
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        const HorseRecord& horse = world.horses[race.field[k].horse];
        const int32_t skill = world.jockeys[race.field[k].jockey].skill();
        // The rating factor is three times that of ComputeOdds and the other terms are about five
        // times theirs, so rating counts for relatively less here.
        uint32_t w = (static_cast<uint32_t>(race.raceRating[k]) - static_cast<uint32_t>(lowest)) * 90u;
        w += static_cast<uint32_t>(skill);
        w += 2u * static_cast<uint32_t>(horse.totalPrize() / (horse.starts() + 1));
        w += 5u;
        w += static_cast<uint32_t>(55 - race.runners[k].weight) * 15u;
        score[k] = static_cast<int32_t>(w) < 1 ? 1 : static_cast<int32_t>(w);
    }
    FillOddsFromScores(race, score);
}

// Odds of 4.5 pay 450. SettleRace may still reorder runners that crossed in the same step, so the
// winner is final only after it.
int32_t WinPayout(const RaceState& race) {
    const double odds = race.odds[race.finishOrder[0]];
    return static_cast<int32_t>(odds * 10.0) * 10;
}

}  // namespace brn
