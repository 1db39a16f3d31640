// The race step as the page runs it, timed with the page's clock: a whole 3,600 m race of
// twelve in a scratch game, as the native benchmark's StepRace runs it. Only a bench build
// of the module has it (scripts/web --bench); the shipped site does not.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "fixtures/race_day.h"
#include "raceday/simulation.h"

namespace brn {
namespace {

struct RaceTiming {
    int32_t steps = 0;  // of one race
    double microsecondsPerStep = 0;
};

constexpr int kRaces = 10;  // a batch, so the clock's resolution does not matter
// Batches timed one after the other; the median is the figure, as the native benchmark's
// repetitions give theirs, so a batch slowed by something else on the machine does not count.
constexpr int kBatches = 9;
// Run first, untimed: the first steps of a call may run before the browser's optimised code.
constexpr int kWarmUpRaces = 10;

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

RaceTiming TimeWholeRace() {
    auto game = fixtures::MakeStartedRace(3600);
    if (!game) return {};
    const RaceState start = game->race;
    RaceTiming timing;
    RunRaces(*game, start, kWarmUpRaces);
    std::array<double, kBatches> perStep{};
    for (double& batch : perStep) {
        const double began = emscripten_get_now();
        const int64_t steps = RunRaces(*game, start, kRaces);
        const double elapsed = emscripten_get_now() - began;
        timing.steps = static_cast<int32_t>(steps / kRaces);
        batch = steps > 0 ? elapsed * 1000.0 / static_cast<double>(steps) : 0;
    }
    std::nth_element(perStep.begin(), perStep.begin() + kBatches / 2, perStep.end());
    timing.microsecondsPerStep = perStep[kBatches / 2];
    return timing;
}

RaceTiming& LastTiming() {
    static RaceTiming timing;
    return timing;
}

}  // namespace
}  // namespace brn

extern "C" {

// The race step's timing: microseconds a step; brn_bench_steps then gives the steps of
// one race.
EMSCRIPTEN_KEEPALIVE double brn_bench_step_race() {
    brn::LastTiming() = brn::TimeWholeRace();
    return brn::LastTiming().microsecondsPerStep;
}
EMSCRIPTEN_KEEPALIVE int32_t brn_bench_steps() { return brn::LastTiming().steps; }

}  // extern "C"
