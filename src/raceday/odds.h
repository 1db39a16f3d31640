#pragma once
// Win odds: the race card's odds and the odds table's own formula.

#include "world/game.h"

namespace brn {

void ComputeOdds(Game& game);
// Worked out each time the odds table opens; the payout uses whatever odds hold.
void TableOdds(Game& game);
// The win payout in yen for a 100-yen ticket on the winner.
int32_t WinPayout(const RaceState& race);

}  // namespace brn
