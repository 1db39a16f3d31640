#pragma once
// The season report, readable or as JSON.

#include <ostream>

#include "season_stats.h"

namespace brn::sim {

void WriteTextReport(const SeasonStats& stats, std::ostream& out);
void WriteJsonReport(const SeasonStats& stats, std::ostream& out);

}  // namespace brn::sim
