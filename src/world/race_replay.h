#pragma once
// The replay of the last race the player watched run: what the race view showed at the
// start and after every step of the race (each runner's place and lane, the clock and
// the stretch of the course). It lives in memory only, is never saved, and is dropped
// when the next race's field is built, at New game and at Load. A race finished at once
// in pass mode leaves none.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "world/race_state.h"
#include "world/text_field.h"
#include "world/world.h"

namespace brn {

class RaceReplay {
  public:
    // More steps than any race takes; a replay that would grow beyond them is dropped
    // rather than left to fill memory.
    static constexpr int32_t kMaxFrames = 6000;

    // Starts a replay on the field at the gate: the starting picture is its frame 0.
    void Start(const RaceState& race, const World& world);
    // Keeps the picture of the step just run; frame n is the race after n steps.
    void Record(const RaceState& race);
    void Clear();

    bool available() const { return frameCount_ > 0; }
    int32_t frameCount() const { return frameCount_; }
    // The heap memory the replay holds, in bytes.
    std::size_t memoryBytes() const;

    // The race as it stood at the start.
    int32_t fieldSize() const { return fieldSize_; }
    int32_t raceSurface() const { return raceSurface_; }
    int32_t raceDistance() const { return raceDistance_; }
    int32_t startPosition() const { return startPosition_; }
    int32_t playerRunner() const { return playerRunner_; }
    int32_t gaitPhase(int32_t runner) const { return gaitPhase_[static_cast<std::size_t>(runner)]; }
    // When and which race it was: the clock before the race was run, and its name.
    const GameClock& clock() const { return clock_; }
    std::string_view raceName() const { return Text(raceName_); }  // code page 932

    // Frame `frame`: the race after that many steps.
    int32_t position(int32_t frame, int32_t runner) const { return positions_[Index(frame, runner)]; }
    int32_t lane(int32_t frame, int32_t runner) const { return lanes_[Index(frame, runner)]; }
    char segmentCode(int32_t frame) const { return segmentCodes_[static_cast<std::size_t>(frame)]; }

  private:
    std::size_t Index(int32_t frame, int32_t runner) const {
        return static_cast<std::size_t>(frame) * static_cast<std::size_t>(fieldSize_) +
               static_cast<std::size_t>(runner);
    }

    bool started_ = false;
    int32_t frameCount_ = 0;
    int32_t fieldSize_ = 0;
    int32_t raceSurface_ = 0;
    int32_t raceDistance_ = 0;
    int32_t startPosition_ = 0;
    int32_t playerRunner_ = -1;
    std::array<int32_t, kMaxRunners> gaitPhase_{};
    GameClock clock_{};
    RaceName raceName_{};
    std::vector<int32_t> positions_;  // fieldSize per frame
    std::vector<uint8_t> lanes_;      // fieldSize per frame; lanes run 1 to 16
    std::vector<char> segmentCodes_;  // one per frame
};

}  // namespace brn
