#pragma once
// The stages of field building that have a file of their own: who rides each runner and
// what each runner carries.

#include <cstdint>

#include "raceday/race_day_ui.h"
#include "world/game.h"

namespace brn {

// In a big race a horse's better second jockey takes over the ride for good; then every
// runner is booked with its horse's regular jockey.
void BookRegularJockeys(Game& game);

// Until no two runners share a jockey: the jockey keeps the stronger horse, the other
// runner takes its horse's second jockey, or a random jockey once already reassigned.
// When the player is booked twice, the player chooses.
void ResolveJockeyConflicts(Game& game, RaceDayUi& ui);

// The weight of every runner by the race's weight rule, less the mares' allowance and
// the apprentice allowance of the player.
void AssignWeights(Game& game);

}  // namespace brn
