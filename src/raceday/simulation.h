#pragma once
// The race, one tenth of a second per step, and the player's five riding operations.

#include "raceday/riding_keys.h"
#include "world/game.h"

namespace brn {

void StepRace(Game& game);
void CheckFinish(Game& game);
// Runs every step to the finish at once, then settles the race.
void FastForwardRace(Game& game);

// Whether another runner is level (within 1 m) on the player's inside or outside.
struct NeighbourFlags {
    bool blockedInside = false;
    bool blockedOutside = false;
};
NeighbourFlags ComputeNeighbourFlags(const RaceState& race);

// The reserve limits are those of every rule; the rule decides the surge.
void Urge(Game& game, RidingRule rule = RidingRule::Original);
void Restrain(Game& game, RidingRule rule = RidingRule::Original);
void Whip(Game& game);
void MoveOut(Game& game, const NeighbourFlags& flags);
void MoveIn(Game& game, const NeighbourFlags& flags);

}  // namespace brn
