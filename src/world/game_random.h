#pragma once
// The game's one random generator: a linear congruential generator whose results run
// from 0 to 32767. Every draw of the game comes from it, in a fixed order, so a seed
// replays a whole game exactly.

#include <array>
#include <cstddef>
#include <cstdint>

namespace brn {

namespace random_jumps {

inline constexpr uint32_t kMultiplier = 214013u;
inline constexpr uint32_t kIncrement = 2531011u;

// k steps of the generator at once: state * multiplier + increment.
struct Jump {
    uint32_t multiplier;
    uint32_t increment;
};

// The jumps of 1 to n steps.
template <std::size_t n>
constexpr std::array<Jump, n> MakeJumps() {
    std::array<Jump, n> jumps{};
    Jump jump{kMultiplier, kIncrement};
    for (Jump& next : jumps) {
        next = jump;
        jump = {jump.multiplier * kMultiplier, jump.increment * kMultiplier + kIncrement};
    }
    return jumps;
}

}  // namespace random_jumps

class GameRandom {
  public:
    static constexpr int32_t kRange = 32768;  // results are 0 to kRange - 1

    void Seed(uint32_t seed) { state_ = seed; }
    uint32_t State() const { return state_; }

    // state := state * 214013 + 2531011 with 32-bit wrap-around; the result is bits 16 to 30.
    int32_t Next() {
        state_ = state_ * kMultiplier + kIncrement;
        return Result(state_);
    }

    // The next four results, as four calls of Next give them. Each comes from the present
    // state by a jump of one to four steps, so that the four need not wait for one another.
    std::array<int32_t, 4> NextFour() {
        const uint32_t s = state_;
        state_ = s * kJumps[3].multiplier + kJumps[3].increment;
        return {Result(s * kJumps[0].multiplier + kJumps[0].increment),
                Result(s * kJumps[1].multiplier + kJumps[1].increment),
                Result(s * kJumps[2].multiplier + kJumps[2].increment), Result(state_)};
    }

  private:
    static constexpr uint32_t kMultiplier = random_jumps::kMultiplier;
    static constexpr uint32_t kIncrement = random_jumps::kIncrement;
    static constexpr std::array<random_jumps::Jump, 4> kJumps = random_jumps::MakeJumps<4>();

    static int32_t Result(uint32_t state) { return static_cast<int32_t>((state >> 16) & 0x7FFFu); }

    uint32_t state_ = 0;
};

}  // namespace brn
