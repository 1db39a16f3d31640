#pragma once
// What the records menu needs outside the shell: which commands are its own, and the
// file name a replay is exported under.

#include <cstdint>
#include <string>

#include "world/race_replay.h"

namespace brn {

bool IsRecordsCommand(int32_t command);

// "replay-1995-06-w1-r03-<name>.gif": the game date and race number of the replay's race
// and the letters, digits and hyphens of its name, so the name is safe on every system.
std::string ReplayFileName(const RaceReplay& replay);

}  // namespace brn
