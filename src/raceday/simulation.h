#pragma once
// The race, one tenth of a second per step, and the player's five riding operations.

#include "raceday/riding_keys.h"
#include "world/game.h"

namespace brn {

// The marks of the course where the rules change, as positions (hundredths of a metre,
// the line at kFinishLine), and the limits of the riding operations. The simulation
// runs by them, and brn-sim's riders read them from here.
inline constexpr int32_t kLastFourHundredPost = kFinishLine - 40000;  // past it, the last 400 m's lane rules
inline constexpr int32_t kFinalStretchStart = 468900;                 // from here the reserve is spent
inline constexpr int32_t kSurge = 17;          // an urge's surge, a restrain's and the bend tactics' too
inline constexpr int32_t kReserveCost = 2;     // what an urge takes from the reserve and a restrain banks
inline constexpr int32_t kReserveLimit = 60;   // the reserve stays within -60 to 60 by the player's keys
inline constexpr int32_t kPlayerWhips = 15;    // the player's whips in a race
inline constexpr int32_t kMaxPlayerLane = 12;  // the player steers in lanes 1 to 12
inline constexpr int32_t kMaxComputerLane = 16;

// Hundredths of a metre from a position to the line.
constexpr int32_t DistanceToGo(int32_t position) { return kFinishLine - position; }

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
