#pragma once
// The values the three data files may hold where the game counts, indexes, divides or
// adds with them. brn-data refuses a source outside them and the game refuses a data file
// outside them at start: one table for both, so that whatever brn-data writes the game
// reads, and whatever the game reads plays.

#include <algorithm>
#include <array>
#include <cstdint>

#include "world/world.h"

namespace brn {

struct ValueRange {
    int32_t low;
    int32_t high;
    constexpr bool Holds(int32_t value) const { return value >= low && value <= high; }
};

// Every runner of a full field needs a jockey of its own.
inline constexpr int32_t kMinJockeys = 12;
inline constexpr int32_t kPurseLimit = 21 * 850;  // purses stay below this

namespace data_ranges {

// brnjock4.dat
inline constexpr ValueRange kJockeyCount{kMinJockeys, kJockeySlots};
inline constexpr ValueRange kJockeySkill{0, 99};  // of every jockey in use

// brnrace4.dat
inline constexpr ValueRange kWeeksPerMonth{1, kWeekSlots / 12};
inline constexpr ValueRange kRacesPerDay{1, kRaceSlots};
// A race's condition: hundreds the age rule (1 exactly the age, 2 the age or older), tens
// the sex rule (0 open, 1 fillies and mares), units the age.
inline constexpr ValueRange kConditionAgeRule{1, 2};
inline constexpr ValueRange kConditionSexRule{0, 1};
inline constexpr ValueRange kConditionAge{3, 7};
inline constexpr ValueRange kPrize{0, kPurseLimit - 1};
inline constexpr ValueRange kWeightRule{0, 5};
inline constexpr std::array<int32_t, 2> kSurfaces = {0, 1};
inline constexpr std::array<int32_t, 2> kEntryCategories = {0, 1};
inline constexpr std::array<int32_t, 10> kRaceClasses = {-1, -2, 0, 1, 2, 3, 10, 15, 20, 30};

// brnbred4.dat
inline constexpr ValueRange kBloodlineCount{1, kBloodlineSlots};
// Factor 0: 2 a foreign-bred line, 0 a flagged line, 1 neither. Factors 1 to 6 are
// chances: 1 never, 2 rarely, 3 half the time, higher ever more often; 0 nearly always.
inline constexpr ValueRange kOriginKind{0, 2};
inline constexpr ValueRange kInheritChance{0, 100};
inline constexpr int kBloodlineFactorsUsed = 7;  // factors 7 to 19 are read by nothing

template <std::size_t N>
constexpr bool IsOneOf(int32_t value, const std::array<int32_t, N>& allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// A condition of the three parts above.
constexpr bool IsRaceCondition(int32_t condition) {
    return condition >= 0 && kConditionAgeRule.Holds(condition / 100) && kConditionSexRule.Holds(condition / 10 % 10) &&
           kConditionAge.Holds(condition % 10);
}

}  // namespace data_ranges
}  // namespace brn
