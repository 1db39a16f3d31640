#pragma once
// The race view's own memory and the picture it draws. Each timer frame repaints only
// what can have changed since the picture before, so the view remembers where it drew
// every runner and the gate, and which phase of the gallop each runner's legs are in.
// The memory belongs to the view, not to the race: the race is the same whoever watches
// it, and a replay draws past pictures through the same code with a memory of its own.

#include <array>
#include <cstdint>

#include "screens/canvas.h"
#include "world/key_labels.h"
#include "world/race_replay.h"
#include "world/race_state.h"

namespace brn {

struct RaceView {
    std::array<int32_t, kMaxRunners> drawnRow{};   // metres from the followed runner, as drawn
    std::array<int32_t, kMaxRunners> drawnLane{};  // lane drawn in
    std::array<int32_t, kMaxRunners> gaitPhase{};  // 0 to 11, two phases further every picture
    int32_t gateRowDrawn = 0;
    // Set when the next picture is a timer frame drawn over the last one; any other
    // repaint draws the whole picture.
    bool frameFlag = false;
    // Set when the picture has been erased since the race was last drawn: the next
    // picture is drawn whole, even a timer frame (ticks can come before the paint).
    bool erased = false;
};

// The view as it opens on a field at the start: every runner remembered in its own lane
// at the followed runner's row, the gate at row 0, and the gait phases the field was
// given when it was built.
RaceView OpenRaceView(const RaceState& race);
// The same for a replay: the view as it opened on the replayed race.
RaceView OpenReplayView(const RaceReplay& replay);

// What one picture of a race shows: the field as it stands after `raceTick` steps.
struct RacePicture {
    int32_t fieldSize = 0;
    int32_t raceSurface = 0;
    int32_t startPosition = 0;
    int32_t playerRunner = -1;
    int32_t raceTick = 0;
    char segmentCode = 0;
    std::array<int32_t, kMaxRunners> position{};
    std::array<int32_t, kMaxRunners> lane{};

    int32_t followedRunner() const { return playerRunner >= 0 ? playerRunner : 0; }
};

RacePicture PictureOf(const RaceState& race);
// Frame `frame` of a replay: the race as it stood after that many steps.
RacePicture PictureOf(const RaceReplay& replay, int32_t frame);

// Draws one picture, whole or as a timer frame over the last, and moves the view's
// memory on to it.
// `keys` names the player's own keys on the panel's caps.
void DrawRacePicture(const RacePicture& picture, RaceView& view, Canvas& canvas, const KeyLabels& keys = {});

}  // namespace brn
