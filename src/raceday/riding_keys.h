#pragma once
// The player's five riding keys, as one entry point: the window's key handling and the
// headless riders of brn-sim both press them here, so a scripted ride goes through the
// very path a key at the keyboard takes.

#include <cstdint>
#include <optional>
#include <string_view>

#include "world/game.h"

namespace brn {

enum class RidingKey { Urge, Restrain, Whip, MoveIn, MoveOut };

// How urge and restrain act on the player's surge, chosen by the player outside the saved
// game. Original: an urge sets the surge to 17 whatever it was, so a restrain followed at
// once by an urge costs one slowed step and gives back the reserve it took. New: an urge
// adds 17 up to 17, and a restrain first takes back what is left of the last urge, so
// neither key undoes the other for free. Only the player's runner is concerned.
enum class RidingRule { Original, New };

// "original" and "new", as on brn-sim's command line and in the window's settings file.
const char* RidingRuleName(RidingRule rule);
std::optional<RidingRule> RidingRuleFromName(std::string_view name);

// The surge right after an urge or a restrain that the reserve allows.
int32_t UrgedSurge(int32_t surge, RidingRule rule);
int32_t RestrainedSurge(int32_t surge, RidingRule rule);

// Does nothing when the player does not ride in this race.
void PressRidingKey(Game& game, RidingKey key, RidingRule rule = RidingRule::Original);

}  // namespace brn
