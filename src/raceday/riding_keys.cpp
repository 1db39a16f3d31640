/*
 * Turns a key press into an action on the player's runner and works out the surge under either
 * rule. Urge and Restrain check the reserve first, then call back here for the new surge.
 */
#include "raceday/riding_keys.h"

#include "raceday/simulation.h"

#include <algorithm>

namespace brn {

const char* RidingRuleName(RidingRule rule) { return rule == RidingRule::New ? "new" : "original"; }

std::optional<RidingRule> RidingRuleFromName(std::string_view name) {
    if (name == "original") return RidingRule::Original;
    if (name == "new") return RidingRule::New;
    return std::nullopt;
}

// From a surge of -17 the new rule gives 0, the original 17.
int32_t UrgedSurge(int32_t surge, RidingRule rule) {
    return rule == RidingRule::New ? std::min(surge + kSurge, kSurge) : kSurge;
}

// From a surge of 10 the new rule gives -17, the original -7.
int32_t RestrainedSurge(int32_t surge, RidingRule rule) {
    return (rule == RidingRule::New ? std::min(surge, 0) : surge) - kSurge;
}

void PressRidingKey(Game& game, RidingKey key, RidingRule rule) {
    if (game.race.playerRunner == -1) return;
    // Taken afresh at each press, so a move sees the lanes as they stand now.
    const NeighbourFlags flags = ComputeNeighbourFlags(game.race);
    switch (key) {
        case RidingKey::Urge:
            Urge(game, rule);
            break;
        case RidingKey::Restrain:
            Restrain(game, rule);
            break;
        case RidingKey::Whip:
            Whip(game);
            break;
        case RidingKey::MoveIn:
            MoveIn(game, flags);
            break;
        case RidingKey::MoveOut:
            MoveOut(game, flags);
            break;
    }
}

}  // namespace brn
