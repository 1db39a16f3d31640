#pragma once
// The pieces of a horse's race planning: how the horse stands in one week of the search,
// whether it may enter a race that week, and how much the race suits it.

#include <cstdint>

#include "world/world.h"

namespace brn {

// The planning searches 96 weeks: this year's week slots 0 to 47, then next year's.
inline constexpr int32_t kLastSearchWeek = 2 * kWeekSlots - 1;

// One week of the search as the horse sees it.
struct SearchWeek {
    int32_t searchWeek = 0;  // 0 to 95
    int32_t weekSlot = 0;    // 0 to 47
    int32_t yearOffset = 0;  // 1 for next year's weeks
    int32_t month = 0;       // month of that week, 1 to 12
    int32_t age = 0;         // the horse's age then
    int32_t standing = 0;    // classStanding then
    int32_t classDivisor = 0;
};

SearchWeek MakeSearchWeek(const World& world, int32_t horse, int32_t searchWeek);

// Class, age, sex and entry category, then the weight rules that keep a horse out.
bool MayEnter(const HorseRecord& horse, const RaceDefinition& race, const SearchWeek& week);

// How well the race suits the horse; a larger score (compared as unsigned) wins.
int32_t CandidateScore(const World& world, const HorseRecord& horse, const RaceDefinition& race, const SearchWeek& week,
                       int32_t lastPlace, int32_t raceFieldSize);

}  // namespace brn
