#include "season/planning.h"

#include <cstdint>
#include <cstdlib>

#include "season/planning_rules.h"

namespace brn {
namespace {

constexpr int32_t kCandidatesScored = 3;  // a horse looks no further than its first three races
constexpr int32_t kEvenDraw = 16384;      // a draw above this is a coin that came up heads

// The weights of a candidate's score. The horse's form (its last place, 0 for last to
// 150 for first) is set against the purse's level (100 and up); every point between
// them costs 30, every week ahead 14, and the distance from the one the horse prefers
// costs its own share over the base. The rest are small preferences.
constexpr int32_t kFormRange = 150;
constexpr int32_t kPursePerLevel = 85;
constexpr int32_t kLevelBase = 100;
constexpr int32_t kPerLevelApart = 30;
constexpr int32_t kPerWeekAhead = 14;
constexpr int32_t kLoosestDistanceDivisor = 21;  // the divisor of the distance gap, less a step per 850 of purse
constexpr int32_t kPursePerStricterDistance = 850;
constexpr int32_t kDistanceBase = 1300;
constexpr int32_t kScoreBase = 3000;
constexpr int32_t kStepUpTo90Penalty = 300;   // a winner of standing up to 50 in a class for up to 90
constexpr int32_t kStepUpTo150Penalty = 600;  // a winner of standing up to 90 in a class for up to 150
constexpr int32_t kFilliesRaceBonus = 650;
constexpr int32_t kExactAgeBonus = 450;
constexpr int32_t kHoldBackPerMonth = 250;  // a four-year-old against older horses, per month before November
constexpr int32_t kHoldBackUntilMonth = 11;

// Older horses run against their earnings at half weight: from July for five-year-olds
// and up, all year for six-year-olds and up.
int32_t HalvedStanding(int32_t age, int32_t month, int32_t classEarnings) {
    bool halved = month >= 7 ? age >= 5 : age >= 6;
    return halved ? classEarnings / 2 : classEarnings;
}

bool MeetsClass(const HorseRecord& horse, RaceClass raceClass, int32_t standing) {
    switch (raceClass) {
        case RaceClass::Debut:
            return horse.starts() == 0;
        case RaceClass::Maiden:
            return horse.wins() == 0;
        case RaceClass::NonWinners:
            return horse.starts() != 0 && horse.wins() == 0;
        case RaceClass::WinnersUpTo50:
            return horse.wins() >= 1 && standing <= 50;
        case RaceClass::WinnersUpTo90:
            return horse.wins() >= 1 && standing <= 90;
        case RaceClass::WinnersUpTo150:
            return horse.wins() >= 1 && standing <= 150;
        case RaceClass::StandingFrom40:
            return standing >= 40;
        case RaceClass::StandingFrom80:
            return standing >= 80;
        case RaceClass::StandingFrom150:
            return standing >= 150;
        case RaceClass::StandingFrom300:
            return standing >= 300;
    }
    return false;  // a code of no class
}

bool MeetsAge(const RaceDefinition& race, int32_t age) {
    switch (race.ageRuleCode()) {
        case AgeRule::ExactlyTheAge:
            return race.conditionAge() == age;
        case AgeRule::TheAgeOrOlder:
            return race.conditionAge() <= age;
    }
    return false;
}

bool MeetsSex(const RaceDefinition& race, Sex sex) {
    switch (race.sexRuleCode()) {
        case SexRule::Open:
            return true;
        case SexRule::FilliesAndMares:
            return sex == Sex::Female;
    }
    return false;
}

// Foreign-bred horses and geldings run only in mixed races.
bool MeetsEntryCategory(const HorseRecord& horse, const RaceDefinition& race) {
    bool restricted = horse.originCode() == Origin::ForeignBred || horse.sexCode() == Sex::Gelding;
    return !restricted || race.entryCategoryCode() == EntryCategory::Mixed;
}

// Weight-for-wins, allowance and handicap races keep out horses that have done too well.
bool ExcludedByWeightRule(const HorseRecord& horse, const RaceDefinition& race, const SearchWeek& week) {
    switch (race.weightRuleCode()) {
        case WeightRule::WinsAllowance:
            return horse.wins() > 6 - (week.age - 3) / 2;
        case WeightRule::EarningsAllowance: {
            int32_t d = week.classDivisor;
            return int64_t{horse.classEarnings() / d} * (2000 / d) > 4;
        }
        case WeightRule::Handicap:
            return horse.totalPrize() / 250 >= 6;
        case WeightRule::WeightForAge:
        case WeightRule::SetWeightsHeavy:
        case WeightRule::SetWeights:
            return false;
    }
    return false;
}

int32_t PreferredDistance(int32_t distanceType, int32_t raceDistance) {
    switch (distanceType) {
        case 0:
            return 1200;
        case 1:
            return 2000;
        case 2:
            return 2500;
        default:
            return raceDistance - 100;
    }
}

// Rich races weigh the distance more: the purse shrinks the divisor of the distance gap.
// Purses of 17,850 and more would leave no divisor; they count as the strictest, 1.
int32_t DistancePenalty(const RaceDefinition& race, int32_t preferred) {
    int32_t divisor = kLoosestDistanceDivisor - race.prize() / kPursePerStricterDistance;
    if (divisor < 1) divisor = 1;
    return std::abs(race.distance() - preferred) / divisor + kDistanceBase;
}

}  // namespace

int32_t classStanding(const World& world, int32_t horse, int32_t yearOffset, int32_t month) {
    const HorseRecord& record = world.horses[horse];
    return HalvedStanding(record.age() + yearOffset, month, record.classEarnings());
}

SearchWeek MakeSearchWeek(const World& world, int32_t horse, int32_t searchWeek) {
    SearchWeek week;
    week.searchWeek = searchWeek;
    week.weekSlot = searchWeek % kWeekSlots;
    week.yearOffset = searchWeek >= kWeekSlots ? 1 : 0;
    week.month = searchWeek / world.weeksPerMonth % 12 + 1;
    week.age = world.horses[horse].age() + week.yearOffset;
    week.standing = classStanding(world, horse, week.yearOffset, week.month);
    week.classDivisor = week.age == 3 ? 10 : week.age == 4 ? 4 : 1;
    return week;
}

bool MayEnter(const HorseRecord& horse, const RaceDefinition& race, const SearchWeek& week) {
    return MeetsClass(horse, race.raceClassCode(), week.standing) && MeetsAge(race, week.age) &&
           MeetsSex(race, horse.sexCode()) && MeetsEntryCategory(horse, race) &&
           !ExcludedByWeightRule(horse, race, week);
}

int32_t CandidateScore(const World& world, const HorseRecord& horse, const RaceDefinition& race, const SearchWeek& week,
                       int32_t lastPlace, int32_t raceFieldSize) {
    const int32_t now = WeekSlot(world);
    // A horse in form looks for a rich race, one out of form for a modest one.
    int32_t prizeLevel = race.prize() / kPursePerLevel + kLevelBase;
    int32_t formIndex = (raceFieldSize - lastPlace) * kFormRange / raceFieldSize;
    int32_t score = std::abs(formIndex - prizeLevel) * kPerLevelApart;
    score -= (week.searchWeek - (now + 1)) * kPerWeekAhead;  // sooner is better
    score -= DistancePenalty(race, PreferredDistance(horse.distanceType(), race.distance()));
    score += kScoreBase;
    const RaceClass raceClass = race.raceClassCode();
    if (raceClass == RaceClass::WinnersUpTo90 && week.standing <= 50) score -= kStepUpTo90Penalty;
    if (raceClass == RaceClass::WinnersUpTo150 && week.standing <= 90) score -= kStepUpTo150Penalty;
    if (race.sexRuleCode() == SexRule::FilliesAndMares && horse.sexCode() == Sex::Female) score += kFilliesRaceBonus;
    if (race.ageRuleCode() == AgeRule::ExactlyTheAge && race.conditionAge() == week.age) score += kExactAgeBonus;
    // A four-year-old holds back from open races against older horses until late in the year.
    bool openToOlder = race.ageRuleCode() == AgeRule::TheAgeOrOlder && race.conditionAge() == 4 && week.age == 4;
    bool lowClass = raceClass == RaceClass::NonWinners || raceClass == RaceClass::WinnersUpTo50 ||
                    raceClass == RaceClass::WinnersUpTo90 || raceClass == RaceClass::WinnersUpTo150;
    if (openToOlder && !lowClass && world.clock.month < kHoldBackUntilMonth)
        score -= (kHoldBackUntilMonth - world.clock.month) * kHoldBackPerMonth;
    return score;
}

void PlanNextRace(Game& game, int32_t horse, int32_t weekOffset, int32_t lastPlace, int32_t raceFieldSize) {
    World& world = game.world;
    HorseRecord& record = world.horses[horse];
    if (!record.IsActive()) {
        record.plannedWeek() = -1;
        record.plannedRace() = -1;
        return;
    }

    int32_t best = 0;
    int32_t counted = 0;
    auto planMatches = [&](int32_t weekSlot, const RaceDefinition& candidate) {
        int32_t plannedRace = record.plannedRace();
        return record.plannedWeek() == weekSlot && plannedRace >= 0 && plannedRace < kRaceSlots &&
               world.calendar[weekSlot][plannedRace].raceClassCode() == candidate.raceClassCode();
    };

    for (int32_t s = WeekSlot(world) + weekOffset; s <= kLastSearchWeek && counted < kCandidatesScored; ++s) {
        const SearchWeek week = MakeSearchWeek(world, horse, s);
        for (int32_t j = 0; j < kRaceSlots && counted < kCandidatesScored; ++j) {
            const RaceDefinition& race = world.calendar[week.weekSlot][j];
            if (!MayEnter(record, race, week)) continue;
            int32_t score = CandidateScore(world, record, race, week, lastPlace, raceFieldSize);

            // Each coin is tossed only once the conditions before it hold.
            bool take = counted >= 1 && planMatches(week.weekSlot, race) && game.random.Next() > kEvenDraw;
            if (!take) take = best == score && game.random.Next() > kEvenDraw;
            if (!take) take = static_cast<uint32_t>(best) < static_cast<uint32_t>(score);
            if (take) {
                record.plannedWeek() = week.weekSlot;
                record.plannedRace() = j;
                best = score;
            }
            ++counted;
        }
    }

    if (best == 0) {
        record.plannedWeek() = -1;
        record.plannedRace() = -1;
    }
}

}  // namespace brn
