/*
 * Records a race step by step in memory. Start drops any earlier replay, copies what stays fixed
 * and stores the first frame; each Record then appends one more until Clear frees everything.
 * Positions and lanes are flat arrays with fieldSize_ entries per frame, so runner k of frame f
 * sits at f * fieldSize_ + k.
 */
#include "world/race_replay.h"

#include "world/text_field.h"

namespace brn {

void RaceReplay::Start(const RaceState& race, const World& world) {
    Clear();
    started_ = true;
    fieldSize_ = race.fieldSize;
    raceSurface_ = race.raceSurface;
    raceDistance_ = race.raceDistance;
    startPosition_ = race.startPosition;
    playerRunner_ = race.playerRunner;
    for (int32_t k = 0; k < kMaxRunners; ++k) gaitPhase_[k] = race.runners[k].gaitPhase;
    clock_ = world.clock;
    raceName_ = CurrentRaceName(world);
    // A race of the longest distance takes some 2,300 steps; room for them at once
    // spares the copies of a growing buffer.
    const std::size_t expected = 2600;
    positions_.reserve(expected * static_cast<std::size_t>(fieldSize_));
    lanes_.reserve(expected * static_cast<std::size_t>(fieldSize_));
    segmentCodes_.reserve(expected);
    // Needs started_ and fieldSize_ set above, or nothing would be stored.
    Record(race);
}

void RaceReplay::Record(const RaceState& race) {
    if (!started_) return;
    // A race that outgrows the limit loses its whole replay rather than keeping a cut one;
    // started_ is then false, so later calls do nothing.
    if (frameCount_ >= kMaxFrames) {
        Clear();
        return;
    }
    for (int32_t k = 0; k < fieldSize_; ++k) {
        positions_.push_back(race.runners[k].position);
        // Lanes are kept in one byte each, so they must lie within 0 to 255.
        lanes_.push_back(static_cast<uint8_t>(race.runners[k].lane));
    }
    segmentCodes_.push_back(race.segmentCode);
    ++frameCount_;
}

void RaceReplay::Clear() {
    started_ = false;
    frameCount_ = 0;
    fieldSize_ = 0;
    raceSurface_ = 0;
    raceDistance_ = 0;
    startPosition_ = 0;
    playerRunner_ = -1;
    gaitPhase_ = {};
    clock_ = {};
    // Let the memory go, not just the contents.
    raceName_ = RaceName{};
    std::vector<int32_t>().swap(positions_);
    std::vector<uint8_t>().swap(lanes_);
    std::vector<char>().swap(segmentCodes_);
}

std::size_t RaceReplay::memoryBytes() const {
    // Counts reserved room, not just used entries: right after Start with 10 runners that is at
    // least 104,000 + 26,000 + 2,600 bytes.
    return positions_.capacity() * sizeof(int32_t) + lanes_.capacity() * sizeof(uint8_t) +
           segmentCodes_.capacity() * sizeof(char);
}

}  // namespace brn
