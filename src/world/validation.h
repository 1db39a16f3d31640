#pragma once
// The values the game relies on, checked when a file is read: a table index that would
// point outside its table, a count beyond its table, a text field without its NUL. A file
// that fails is refused whole.

#include <string>
#include <utility>

#include "world/data_ranges.h"
#include "world/race_state.h"
#include "world/world.h"

namespace brn {

// The end of a failed check: writes the reason to `detail` when one is asked for, and
// returns false.
inline bool Fail(std::string* detail, std::string message) {
    if (detail) *detail = std::move(message);
    return false;
}

bool CheckJockeyData(const World& world, std::string* detail);
bool CheckRaceData(const World& world, std::string* detail);
bool CheckBloodlineData(const World& world, std::string* detail);
// The game part of the world, against the static part already loaded.
bool CheckSavedGame(const World& world, std::string* detail);

// The calendar classes and the twelve course distances.
bool IsRaceClass(int32_t raceClass);
bool IsCourseDistance(int32_t distance);

// How far the counters and dates of a saved game may go. Settlement adds to the counters
// and every year end adds a year, so a crafted save near INT32_MAX would overflow them. The
// bounds are what a game played for kLongestCareerYears years can reach, taken generously
// where the rules leave room; all of them lie so far below INT32_MAX that race days and year
// ends after the load cannot overflow. A file beyond any of them is refused as damaged.
inline constexpr int32_t kLongestCareerYears = 1000;

struct SaveBound {
    int32_t low;
    int32_t high;
};

struct SaveBounds {
    SaveBound year;                // the game's clock
    SaveBound horseStarts;         // also a hall of fame horse's wins
    SaveBound horsePrize;          // career totalPrize, also the hall of fame's
    SaveBound horseClassEarnings;  // classEarnings
    SaveBound jockeyYearRides;     // yearRides (yearWins: at most the rides)
    SaveBound jockeyCareerRides;   // careerRides (careerWins: at most the rides)
    SaveBound jockeyYearPrize;     // yearPrize, also the hall of fame's
    SaveBound jockeySkill;         // skill
    SaveBound hallYear;            // the hall of fame's year and foaling year
};

namespace save_bounds {
inline constexpr int32_t kRacesPerYear = kWeekSlots * kRaceSlots;  // the most a calendar holds
// Every runner of every race of a year, as if one jockey could ride them all.
inline constexpr int32_t kRidesPerYear = kRacesPerYear * kMaxRunners;
inline constexpr int32_t kCareerRides = kRidesPerYear * kLongestCareerYears;
// The whole of every purse of a year (purses are in 10,000 yen, prizes in 100,000 yen).
inline constexpr int32_t kPrizePerYear = kRacesPerYear * (kPurseLimit / 10);
inline constexpr int32_t kLastYear = kFirstYear + kLongestCareerYears;
}  // namespace save_bounds

inline constexpr SaveBounds kSaveBounds = {
    // A game opens in kFirstYear and each year end adds one.
    .year = {kFirstYear, save_bounds::kLastYear},
    // A horse races at most once a week for five seasons, some 240 starts; the bounds on
    // starts and prize are far beyond that, and keep the weights (54 kg plus the wins, or a
    // share of the prize) and the odds (wins over starts) within what a race can run with.
    .horseStarts = {0, 99999},
    .horsePrize = {0, 99999},
    .horseClassEarnings = {0, 99999},
    // The yearly counters start again at every year end; the career ones at a new game.
    .jockeyYearRides = {0, save_bounds::kRidesPerYear},
    .jockeyCareerRides = {0, save_bounds::kCareerRides},
    .jockeyYearPrize = {0, save_bounds::kPrizePerYear},
    // Computer jockeys keep the skill of the jockey file; the player gains a few points a
    // big win at the hardest level.
    .jockeySkill = {0, 9999},
    // A year of the game (a departing horse was foaled a few years before it), or 0 in a
    // row the hall has not filled.
    .hallYear = {0, save_bounds::kLastYear},
};

}  // namespace brn
