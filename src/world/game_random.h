#pragma once
// The game's one random generator: a linear congruential generator whose results run
// from 0 to 32767. Every draw of the game comes from it, in a fixed order, so a seed
// replays a whole game exactly.

#include <cstdint>

namespace brn {

class GameRandom {
  public:
    static constexpr int32_t kRange = 32768;  // results are 0 to kRange - 1

    void Seed(uint32_t seed) { state_ = seed; }
    uint32_t State() const { return state_; }

    // state := state * 214013 + 2531011 with 32-bit wrap-around; the result is bits 16 to 30.
    int32_t Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int32_t>((state_ >> 16) & 0x7FFFu);
    }

  private:
    uint32_t state_ = 0;
};

}  // namespace brn
