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

// How far the counters and dates of a saved game may go: what play can have brought them
// to by the save's date, so that whatever Load accepts plays on, year after year, into
// saves that Load accepts again. A game opens in kFirstYear; each race adds at most one
// ride to a jockey and one purse's share to him, a horse starts at most once a week and
// earns at most a purse's share a start, and a month grows a horse's ratings by at most
// kMaxMonthlyRise. Every bound lies so far below INT32_MAX that
// no race day or year end after the load can overflow. A file beyond any is refused as
// damaged.
namespace save_bounds {
inline constexpr int32_t kRacesPerYear = kWeekSlots * kRaceSlots;  // the most a calendar holds
inline constexpr int32_t kPrizePerRace = kPurseLimit / 10;         // the winner's share of the largest purse
inline constexpr int32_t kPrizePerYear = kRacesPerYear * kPrizePerRace;
inline constexpr int32_t kRacingSeasons = kHorseSlots / kBandSize;  // a horse's seasons in the table
inline constexpr int32_t kStartsInALife = kRacingSeasons * kWeekSlots;
inline constexpr int32_t kPrizeInALife = kStartsInALife * kPrizePerRace;
// The screens show four digits of the year: eight thousand years of play.
inline constexpr int32_t kLastYear = 9999;
// Record times only ever fall from the time a new game sets, and no race ends in its first
// step.
inline constexpr int32_t kUnsetRecordTime = 3000;  // 5:00.0, beaten by the first race at each distance
inline constexpr ValueRange kRecordTime{1, kUnsetRecordTime};
// A running horse's ratings at the end of its racing life; a month adds at most
// kMaxMonthlyRise to one and takes at most kMaxMonthlyFall from it.
inline constexpr ValueRange kRating{1000, 9999};
inline constexpr int32_t kMaxMonthlyRise = 100;
inline constexpr int32_t kMaxMonthlyFall = 1;
inline constexpr int32_t kMaxGrowth = 999;  // a horse's growth, which scales its monthly rise
// Computer jockeys keep the skill of the jockey file; the player's gains stop at 15.
inline constexpr ValueRange kSkill{0, 9999};
}  // namespace save_bounds

// The bounds that do not move with the clock.
struct SaveBounds {
    ValueRange year;             // the game's clock
    ValueRange jockeySkill;      // skill
    ValueRange hallJockeyPrize;  // a year's prize
    ValueRange hallHorsePrize;   // a whole racing life's prize
    ValueRange hallHorseWins;    // a whole racing life's wins
    ValueRange recordTime;       // in race steps
};

inline constexpr SaveBounds kSaveBounds = {
    .year = {kFirstYear, save_bounds::kLastYear},
    .jockeySkill = save_bounds::kSkill,
    .hallJockeyPrize = {0, save_bounds::kPrizePerYear},
    .hallHorsePrize = {0, save_bounds::kPrizeInALife},
    .hallHorseWins = {0, save_bounds::kStartsInALife},
    .recordTime = save_bounds::kRecordTime,
};

// The races run before the clock's race: this year's, and since the game opened (a full
// calendar for every earlier year).
int32_t RacesRunThisYear(const World& world);
int32_t RacesRunInGame(const World& world);
// The race weeks, this one counted, since the horse of the slot could first race: its
// band's earlier seasons and this year's. A horse races at most once a week: a race plans
// its runners' next start a week ahead or more.
int32_t WeeksRunByBand(const World& world, int32_t slot);
// What a running horse's ratings may be at its age and the clock's month, leaving room for
// every month of growth and decline still ahead of it.
ValueRange RatingBound(int32_t age, int32_t month);

}  // namespace brn
