#include <array>
#include <cstdint>

#include "raceday/field_steps.h"

namespace brn {
namespace {

int32_t WeightForAge(int32_t age) {
    if (age == 3) return 53;
    if (age == 4) return 55;
    return age == 5 ? 57 : 56;
}

// The weight of a rule other than the handicap.
int32_t RuleWeight(WeightRule rule, const HorseRecord& horse) {
    const int32_t age = horse.age();
    switch (rule) {
        case WeightRule::WinsAllowance:
            if (age == 3) return 53 + horse.wins() / 3;
            if (age == 4) return 54 + horse.wins() / 2;
            return 54 + horse.wins();
        case WeightRule::SetWeightsHeavy:
            return age <= 5 ? 57 : 56;
        case WeightRule::EarningsAllowance:
            if (age == 3) return 53 + horse.classEarnings() / 200;
            if (age == 4) return 54 + horse.classEarnings() / 500;
            return 54 + horse.classEarnings() / 2000;
        case WeightRule::WeightForAge:
        case WeightRule::SetWeights:
        case WeightRule::Handicap:
            break;
    }
    return WeightForAge(age);
}

// A handicapper's mark in hundredths of a kilogram: prize money so far, plus a share of
// the purses of the last three races, shared by how the horse fared last time.
int32_t HandicapMark(const World& world, int32_t horse) {
    const RaceHistory& history = world.histories[horse];
    int32_t mark = (world.horses[horse].totalPrize() / 250 + 5) * 100;
    for (int entry = 0; entry < 3; ++entry) {
        if (history.place[entry] == -1) continue;
        mark += RaceById(world, history.raceId[entry]).prize() / (history.place[0] + 2) / 20;
    }
    return mark / 100;
}

// The handicap centres the field on 55 kg.
void HandicapWeights(Game& game) {
    RaceState& race = game.race;
    int32_t sum = 0;
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        race.runners[k].weight = HandicapMark(game.world, race.field[k].horse);
        sum += race.runners[k].weight;
    }
    const int32_t adjustment = 55 - sum / race.fieldSize;
    for (int32_t k = 0; k < race.fieldSize; ++k) race.runners[k].weight += adjustment;
}

// Fillies and mares carry 1 kg less in races for three-year-olds, 2 kg less in others.
int32_t MaresAllowance(const RaceDefinition& def, const HorseRecord& horse) {
    if (horse.sexCode() != Sex::Female || def.weightRuleCode() == WeightRule::Handicap) return 0;
    return def.conditionAge() == 3 ? 1 : 2;
}

// A young player claims weight below the graded races, at the hardest level only.
int32_t ApprenticeAllowance(const World& world, const RaceDefinition& def, int32_t jockey) {
    if (jockey != kPlayerJockey || world.level() != GameLevel::Advanced || IsStandingClass(def.raceClassCode()))
        return 0;
    const JockeyRecord& player = world.jockeys[kPlayerJockey];
    if (player.careerRides() > 100) return 0;
    if (player.careerWins() <= 5) return 2;
    return player.careerWins() <= 10 ? 1 : 0;
}

}  // namespace

void AssignWeights(Game& game) {
    const World& world = game.world;
    RaceState& race = game.race;
    const RaceDefinition& def = CurrentRace(world);
    if (def.weightRuleCode() == WeightRule::Handicap) {
        HandicapWeights(game);
    } else {
        for (int32_t k = 0; k < race.fieldSize; ++k) {
            race.runners[k].weight = RuleWeight(def.weightRuleCode(), world.horses[race.field[k].horse]);
        }
    }
    for (int32_t k = 0; k < race.fieldSize; ++k) {
        const FieldEntry& entry = race.field[k];
        race.runners[k].weight -= MaresAllowance(def, world.horses[entry.horse]);
        race.runners[k].weight -= ApprenticeAllowance(world, def, entry.jockey);
    }
}

}  // namespace brn
