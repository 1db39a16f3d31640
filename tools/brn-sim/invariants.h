#pragma once
// What must hold of the world between two race days. The first broken rule is named.

#include <optional>
#include <string>

#include "world/game.h"

namespace brn::sim {

// Bands and ages, plans, jockey slots, histories and names.
std::optional<std::string> CheckWorld(const World& world);
// The field just built: horses that can run, jockeys below jockeyCount and all distinct.
std::optional<std::string> CheckField(const Game& game);

}  // namespace brn::sim
