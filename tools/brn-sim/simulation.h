#pragma once
// A whole season without a window: the real game logic, race day after race day, with a
// clock that starts at the seed and moves on by one second at every reading.

#include <ostream>

#include "options.h"

namespace brn::sim {

// Returns the process exit code: 0, 1 for a refused file or a broken invariant.
int RunSimulation(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace brn::sim
