#include "season/planning.h"

#include <cstdint>
#include <cstdlib>

#include "season/planning_rules.h"

namespace brn {
namespace {

constexpr int32_t kCandidatesScored = 3;  // a horse looks no further than its first three races
constexpr int32_t kEvenDraw = 16384;      // a draw above this is a coin that came up heads

// Older horses run against their earnings at half weight: from July for five-year-olds
// and up, all year for six-year-olds and up.
int32_t HalvedStanding(int32_t age, int32_t month, int32_t classEarnings) {
    bool halved = month >= 7 ? age >= 5 : age >= 6;
    return halved ? classEarnings / 2 : classEarnings;
}

bool MeetsClass(const HorseRecord& horse, int32_t raceClass, int32_t standing) {
    switch (raceClass) {
        case -1:
            return horse.starts() == 0;  // debut
        case -2:
            return horse.wins() == 0;  // maiden
        case 0:
            return horse.starts() != 0 && horse.wins() == 0;
        case 1:
            return horse.wins() >= 1 && standing <= 50;
        case 2:
            return horse.wins() >= 1 && standing <= 90;
        case 3:
            return horse.wins() >= 1 && standing <= 150;
        case 10:
            return standing >= 40;
        case 15:
            return standing >= 80;
        case 20:
            return standing >= 150;
        case 30:
            return standing >= 300;
        default:
            return false;
    }
}

bool MeetsAge(const RaceDefinition& race, int32_t age) {
    switch (race.ageRule()) {
        case 1:
            return race.conditionAge() == age;
        case 2:
            return race.conditionAge() <= age;
        default:
            return false;
    }
}

bool MeetsSex(const RaceDefinition& race, Sex sex) {
    switch (race.sexRule()) {
        case 0:
            return true;
        case 1:
            return sex == Sex::Female;
        default:
            return false;
    }
}

// Foreign-bred horses and geldings run only in mixed races.
bool MeetsEntryCategory(const HorseRecord& horse, const RaceDefinition& race) {
    bool restricted = horse.origin() % 10 == 2 || horse.sexCode() == Sex::Gelding;
    return !restricted || race.entryCategory() == 0;
}

// Weight-for-wins, allowance and handicap races keep out horses that have done too well.
bool ExcludedByWeightRule(const HorseRecord& horse, const RaceDefinition& race, const SearchWeek& week) {
    switch (race.weightRule()) {
        case 1:
            return horse.wins() > 6 - (week.age - 3) / 2;
        case 5: {
            int32_t d = week.classDivisor;
            return int64_t{horse.classEarnings() / d} * (2000 / d) > 4;
        }
        case 2:
            return horse.totalPrize() / 250 >= 6;
        default:
            return false;
    }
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
    int32_t divisor = 21 - race.prize() / 850;
    if (divisor < 1) divisor = 1;
    return std::abs(race.distance() - preferred) / divisor + 1300;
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
    return MeetsClass(horse, race.raceClass(), week.standing) && MeetsAge(race, week.age) &&
           MeetsSex(race, horse.sexCode()) && MeetsEntryCategory(horse, race) &&
           !ExcludedByWeightRule(horse, race, week);
}

int32_t CandidateScore(const World& world, const HorseRecord& horse, const RaceDefinition& race, const SearchWeek& week,
                       int32_t lastPlace, int32_t raceFieldSize) {
    const int32_t now = WeekSlot(world);
    // A horse in form looks for a rich race, one out of form for a modest one.
    int32_t prizeLevel = race.prize() / 85 + 100;
    int32_t formIndex = (raceFieldSize - lastPlace) * 150 / raceFieldSize;
    int32_t score = std::abs(formIndex - prizeLevel) * 30;
    score -= (week.searchWeek - (now + 1)) * 14;  // sooner is better
    score -= DistancePenalty(race, PreferredDistance(horse.distanceType(), race.distance()));
    score += 3000;
    if (race.raceClass() == 2 && week.standing <= 50) score -= 300;
    if (race.raceClass() == 3 && week.standing <= 90) score -= 600;
    if (race.sexRule() == 1 && horse.sexCode() == Sex::Female) score += 650;
    if (race.ageRule() == 1 && race.conditionAge() == week.age) score += 450;
    // A four-year-old holds back from open races against older horses until late in the year.
    bool openToOlder = race.ageRule() == 2 && race.conditionAge() == 4 && week.age == 4;
    bool lowClass = race.raceClass() >= 0 && race.raceClass() <= 3;
    if (openToOlder && !lowClass && world.clock.month < 11) score -= (11 - world.clock.month) * 250;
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
               world.calendar[weekSlot][plannedRace].raceClass() == candidate.raceClass();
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
