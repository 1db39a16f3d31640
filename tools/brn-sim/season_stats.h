#pragma once
// The figures of each simulated year: races held and called off, fields by class, who
// won, how the favourites did, the year's best, and the player's rides.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "world/game.h"

namespace brn::sim {

struct ClassStats {
    int32_t held = 0;
    int32_t calledOff = 0;
    int32_t runners = 0;
};

struct Ranked {
    std::string name;  // UTF-8
    int32_t prize = 0;
};

struct RecordRow {
    int32_t distance = 0;
    int32_t time = 0;
    std::string holder;  // UTF-8
};

struct YearStats {
    int32_t year = 0;
    int32_t held = 0;
    int32_t calledOff = 0;
    int32_t runners = 0;
    std::map<int32_t, ClassStats> byClass;
    std::array<int32_t, 4> winsByStyle{};         // front-runner, stalker, closer, deep closer
    std::array<int32_t, 3> winsByDistanceBand{};  // up to 1200 m, up to 2400 m, longer
    int32_t favouriteWins = 0;
    int32_t richHeld = 0;  // purse 8,000 and more
    int32_t richFull = 0;  // ... with a full field of 12
    int32_t richCalledOff = 0;
    int32_t playerRides = 0;
    int32_t playerWins = 0;
    int32_t playerTopThree = 0;  // rides finished first, second or third
    // Filled at the year's end.
    bool complete = false;
    int32_t activeHorses = 0;
    int32_t activeWithFourStarts = 0;
    int32_t playerPrize = 0;  // the player's year prize, 100,000 yen units
    int32_t playerRank = 0;   // the player's place among the jockeys by year prize, from 1
    std::vector<Ranked> topHorses;
    std::vector<Ranked> topJockeys;
    std::vector<RecordRow> records;
};

class SeasonStats {
  public:
    // Called with the clock still on the race.
    void RaceCalledOff(const Game& game);
    // Called after the odds (favourite = the shortest odds, the lowest runner index on a tie).
    void RaceStarting(const Game& game);
    // Called after the settlement.
    void RaceSettled(const Game& game);
    // Called at month 13 after the rankings, before the turnover.
    void YearEnded(const Game& game);

    const std::vector<YearStats>& years() const { return years_; }

  private:
    YearStats& Current(const Game& game);

    std::vector<YearStats> years_;
    std::array<int32_t, kHorseSlots> yearStarts_{};
    int32_t favourite_ = 0;
};

}  // namespace brn::sim
