#pragma once
// The race being run: who runs, with which jockey, from which start, and where every
// runner is at the present step. It is never saved and keeps its values from one field
// building to the next, so the screens of a race can still read it after settlement.

#include <array>
#include <cstdint>

#include "world/records.h"

namespace brn {

inline constexpr int kMaxRunners = 12;          // the largest field, so also the last place in a race
inline constexpr int32_t kFinishLine = 480000;  // positions are hundredths of a metre
inline constexpr int32_t kNotBlocked = 999;

struct FieldEntry {
    int32_t horse = 0;   // HorseTable slot
    int32_t jockey = 0;  // JockeyTable slot; 0 is the player
};

struct RunnerState {
    int32_t position = 0;        // hundredths of a metre; keeps growing after the finish
    bool finished = false;       // from the step that ends at or beyond the finish line
    int32_t lane = 0;            // 1 next to the inner rail
    int32_t weight = 0;          // kg carried
    int32_t blockedBy = 0;       // runner that held this one back in the current step, 999 none
    int32_t gaitPhase = 0;       // 0 to 11, the phase of the gallop the race view starts from
    int32_t reserve = 0;         // kick reserve, added to the stride in the final stretch
    int32_t surge = 0;           // temporary stride offset, moving one unit toward 0 each step
    int32_t finishPosition = 0;  // position at the end of the step in which it finished
};

// What a runner brings to every stride of a race: its horse's paces and whip figures, its
// jockey's skill, and its rating less its weight. None of them changes while the race
// runs, so StepRace reads them at the race's first step and keeps them while the steps
// follow one another tick by tick; whatever changes a horse, jockey, rating or weight in
// the middle of a race must run its next step out of that sequence.
struct RunnerFigures {
    std::array<int32_t, 3> pace{};  // the horse's pace in the first, second and last third
    int32_t skillBonus = 0;         // the jockey's skill / 6 + 3
    int32_t strideBase = 0;         // raceRating + 54 - weight
    int32_t whipTolerance = 0;
    int32_t whipResponse = 0;
    int32_t runningStyle = 0;
};

struct RaceState {
    std::array<FieldEntry, kMaxRunners> field{};
    int32_t fieldSize = 0;
    int32_t raceDistance = 0;
    int32_t raceSurface = 0;  // a Surface, also the row of the course tiles
    int32_t startPosition = 0;
    std::array<char, 25> courseLayout{};  // one character per 200 m, NUL-terminated
    char segmentCode = 0;                 // the layout character looked up last
    int32_t playerRunner = -1;
    int32_t raceTick = 0;
    int32_t finishedCount = 0;
    std::array<int32_t, kMaxRunners> finishOrder{};
    std::array<int32_t, kMaxRunners> finishTick{};

    std::array<RunnerState, kMaxRunners> runners{};
    std::array<int32_t, kMaxRunners> raceRating{};
    std::array<int32_t, kMaxRunners> stepDistance{};
    std::array<int32_t, kMaxRunners> whipCount{};
    std::array<int32_t, kMaxRunners> whipBoost{};
    std::array<double, kMaxRunners> odds{};  // whole tenths
    bool newRecord = false;                  // the winner set a new course record
    std::array<RunnerFigures, kMaxRunners> figures{};
    int32_t figuresTick = -1;  // the raceTick of the step that last used the figures

    Surface surface() const { return static_cast<Surface>(raceSurface); }
    int32_t followedRunner() const { return playerRunner >= 0 ? playerRunner : 0; }
};

}  // namespace brn
