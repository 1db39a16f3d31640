#pragma once
// A whole season without a window: the real game logic, race day after race day, with a
// clock that starts at the seed and moves on by one second at every reading.

#include <ostream>

#include "key_riders.h"
#include "options.h"
#include "riders.h"
#include "world/game.h"

namespace brn::sim {

class SeasonStats;

// One race day as the race button runs it, with the year's end when it comes; false when a
// check fails or a race never ends (the reason goes to err).
bool RunRaceDay(Game& game, SeasonStats& stats, const Options& options, std::ostream& err);
// The same with the player's runner ridden by the rider.
bool RunRaceDay(Game& game, SeasonStats& stats, const Options& options, Rider& rider, std::ostream& err);

// Returns the process exit code: 0, 1 for a refused file or a broken invariant. With a
// key script, `keyCounts` (when given) hears what its keys met.
int RunSimulation(const Options& options, std::ostream& out, std::ostream& err, KeyCounts* keyCounts = nullptr);

}  // namespace brn::sim
