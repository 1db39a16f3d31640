/*
 * Chains the stages of a race day; after OpenRace succeeds, AdvanceRace is repeated until
 * RaceFinished.
 */
#include "raceday/race_sequence.h"

#include "raceday/field_building.h"
#include "raceday/odds.h"
#include "raceday/simulation.h"
#include "season/calendar.h"
#include "season/rankings.h"

namespace brn {

bool OpenRace(Game& game, RaceDayUi& ui) {
    if (BuildField(game, ui) != 0) return false;
    ComputeOdds(game);
    return true;
}

void AdvanceRace(Game& game) {
    // The tick rises first because StepRace uses it to decide on rereading figures and CheckFinish
    // stamps it on finishers.
    game.race.raceTick += 1;
    StepRace(game);
    CheckFinish(game);
}

bool CloseRaceDay(Game& game) {
    AdvanceCalendar(game);
    if (game.world.clock.month != 13) return false;
    ComputeRankings(game.world);
    UpdateHallOfFame(game.world);
    return true;
}

}  // namespace brn
