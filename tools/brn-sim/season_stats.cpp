/*
 * Collects the figures of each simulated year as the race days go by. A race reports either
 * RaceCalledOff, or RaceStarting and then RaceSettled, which needs the favourite that RaceStarting
 * left in favourite_. YearEnded adds the rankings and records, marks the entry complete and clears
 * yearStarts_, the starts per horse slot. Current picks the entry to count in by the clock's year,
 * so the calls must come before the clock moves on.
 */
#include "season_stats.h"

#include "world/sjis.h"

namespace brn::sim {
namespace {

constexpr int32_t kRichPurse = 8000;
constexpr int kTopCount = 5;

// A name that cannot be converted from CP932 is reported as "?".
template <std::size_t N>
std::string Utf8(const TextField<N>& field) {
    return Utf8FromCp932(Text(field)).value_or("?");
}

}  // namespace

// A completed entry is not reopened: a later call with the same clock year starts another. The
// reference points into years_, so it holds only until an entry is added.
YearStats& SeasonStats::Current(const Game& game) {
    if (years_.empty() || years_.back().year != game.world.clock.year || years_.back().complete) {
        years_.emplace_back();
        years_.back().year = game.world.clock.year;
    }
    return years_.back();
}

void SeasonStats::RaceCalledOff(const Game& game) {
    YearStats& year = Current(game);
    const RaceDefinition& race = CurrentRace(game.world);
    year.calledOff += 1;
    year.byClass[race.raceClass()].calledOff += 1;
    if (race.prize() >= kRichPurse) year.richCalledOff += 1;
}

void SeasonStats::RaceStarting(const Game& game) {
    const RaceState& race = game.race;
    favourite_ = 0;
    for (int i = 1; i < race.fieldSize; ++i)
        if (race.odds[i] < race.odds[favourite_]) favourite_ = i;
}

void SeasonStats::RaceSettled(const Game& game) {
    YearStats& year = Current(game);
    const RaceState& race = game.race;
    const World& world = game.world;
    const RaceDefinition& definition = CurrentRace(world);
    year.held += 1;
    year.runners += race.fieldSize;
    ClassStats& byClass = year.byClass[definition.raceClass()];
    byClass.held += 1;
    byClass.runners += race.fieldSize;
    int32_t winner = race.finishOrder[0];
    const HorseRecord& winnerHorse = world.horses[race.field[winner].horse];
    // A winner with a style outside 0 to 3 counts in no style, so winsByStyle can add up to less
    // than held.
    if (winnerHorse.runningStyle() >= 0 && winnerHorse.runningStyle() < 4)
        year.winsByStyle[winnerHorse.runningStyle()] += 1;
    // Subtracting 1 keeps each upper limit in its own band: 1,200 m gives 1199 / 1200 = 0, and
    // 1,201 m gives 1. The three bands cover 1 to 3,600 m.
    year.winsByDistanceBand[(race.raceDistance - 1) / 1200] += 1;
    if (winner == favourite_) year.favouriteWins += 1;
    if (definition.prize() >= kRichPurse) {
        year.richHeld += 1;
        if (race.fieldSize == kMaxRunners) year.richFull += 1;
    }
    if (race.playerRunner >= 0) year.playerRides += 1;
    if (race.field[winner].jockey == kPlayerJockey) year.playerWins += 1;
    for (int place = 0; place < 3; ++place)
        if (race.field[race.finishOrder[place]].jockey == kPlayerJockey) year.playerTopThree += 1;
    for (int i = 0; i < race.fieldSize; ++i) yearStarts_[race.field[i].horse] += 1;
}

void SeasonStats::YearEnded(const Game& game) {
    YearStats& year = Current(game);
    const World& world = game.world;
    for (int slot = 0; slot < kHorseSlots; ++slot) {
        if (world.horses[slot].age() <= 0) continue;
        year.activeHorses += 1;
        if (yearStarts_[slot] >= 4) year.activeWithFourStarts += 1;
    }
    for (int i = 0; i < kTopCount; ++i) {
        int32_t horse = world.horseRankOrder[i];
        year.topHorses.push_back({Utf8(world.horseNames[horse]), world.horses[horse].totalPrize()});
    }
    for (int i = 0; i < kTopCount && i < world.jockeyCount; ++i) {
        int32_t jockey = world.jockeyRankOrder[i];
        year.topJockeys.push_back({Utf8(world.jockeyNames[jockey]), world.jockeys[jockey].yearPrize()});
    }
    year.playerPrize = world.jockeys[kPlayerJockey].yearPrize();
    for (int rank = 0; rank < world.jockeyCount; ++rank)
        if (world.jockeyRankOrder[rank] == kPlayerJockey) year.playerRank = rank + 1;
    for (int row = 0; row < kRecordRows; ++row)
        year.records.push_back(
            {world.recordTimes[row].distance(), world.recordTimes[row].time(), Utf8(world.recordHolderNames[row])});
    year.complete = true;
    yearStarts_.fill(0);
}

}  // namespace brn::sim
