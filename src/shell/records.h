#pragma once
// What the records menu needs outside the shell: which commands are its own, and the
// file name a replay is exported under.

#include <cstdint>
#include <string>
#include <string_view>

#include "world/race_replay.h"

namespace brn {

bool IsRecordsCommand(int32_t command);

// "replay-1995-06-w1-r03-<race>-<player>.gif": the game date and race number of the
// replay's race, its name and the player's (code page 932), each in ASCII letters, digits
// and hyphens only, so that the name is safe on every system and one career's replay of a
// race does not meet another's.
std::string ReplayFileName(const RaceReplay& replay, std::string_view playerName);

}  // namespace brn
