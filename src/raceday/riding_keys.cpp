#include "raceday/riding_keys.h"

#include "raceday/simulation.h"

namespace brn {

void PressRidingKey(Game& game, RidingKey key) {
    if (game.race.playerRunner == -1) return;
    const NeighbourFlags flags = ComputeNeighbourFlags(game.race);
    switch (key) {
        case RidingKey::Urge:
            Urge(game);
            break;
        case RidingKey::Restrain:
            Restrain(game);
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
