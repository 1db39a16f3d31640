#pragma once
// Prizes, statistics, histories, records and next plans once every runner has finished.

#include "world/game.h"

namespace brn {

void SettleRace(Game& game);

}  // namespace brn
