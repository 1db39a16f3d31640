#include "platform/web/race_timing.h"

#include <emscripten.h>

#include "fixtures/race_day.h"
#include "raceday/simulation.h"

namespace brn {

namespace {

constexpr int kRaces = 40;  // repeated so the clock's resolution does not matter
// Run first, untimed: the browser compiles the module's hot code again once it runs often.
constexpr int kWarmUpRaces = 40;

int64_t RunRaces(Game& game, const RaceState& start, int races) {
    int64_t steps = 0;
    for (int k = 0; k < races; ++k) {
        game.race = start;
        RaceState& race = game.race;
        while (race.finishedCount < race.fieldSize) {
            ++race.raceTick;  // as the race timer does before every step
            StepRace(game);
            CheckFinish(game);
            ++steps;
        }
    }
    return steps;
}

}  // namespace

RaceTiming TimeWholeRace() {
    auto game = fixtures::MakeStartedRace(3600);
    if (!game) return {};
    const RaceState start = game->race;
    RaceTiming timing;
    RunRaces(*game, start, kWarmUpRaces);
    const double began = emscripten_get_now();
    const int64_t steps = RunRaces(*game, start, kRaces);
    const double elapsed = emscripten_get_now() - began;
    timing.steps = static_cast<int32_t>(steps / kRaces);
    timing.microsecondsPerStep = steps > 0 ? elapsed * 1000.0 / static_cast<double>(steps) : 0;
    return timing;
}

}  // namespace brn
