#pragma once
// The race step as the page runs it, timed with the page's clock: a whole 3,600 m race of
// twelve in a scratch game, as the native benchmark's StepRace runs it.

#include <cstdint>

namespace brn {

struct RaceTiming {
    int32_t steps = 0;  // of one race
    double microsecondsPerStep = 0;
};

RaceTiming TimeWholeRace();

}  // namespace brn
