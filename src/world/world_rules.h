#pragma once
// What must hold of the world between two race days, whatever brought it there: play or a
// saved game read back. brn-sim checks it after every race day; Load refuses a saved game
// that breaks it. The first broken rule is named.

#include <optional>
#include <string>

#include "world/world.h"

namespace brn {

// Bands and ages, plans, jockey slots, histories and names.
std::optional<std::string> BrokenWorldRule(const World& world);

}  // namespace brn
