#pragma once
// One game: the world, the current race and the replay of the last one watched, the
// random generator and the clock the game reads the time from. The program keeps one for
// its whole run; tests and the headless tools make as many as they like and inject their
// own time source.

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

#include "world/game_random.h"
#include "world/key_labels.h"
#include "world/language.h"
#include "world/names_en.h"
#include "world/race_replay.h"
#include "world/race_state.h"
#include "world/world.h"

namespace brn {

using TimeSource = std::function<int64_t()>;  // current time in seconds

inline int64_t SystemSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

struct Game {
    World world{};
    RaceState race{};
    RaceReplay replay{};  // memory only, never saved
    GameRandom random{};
    TimeSource timeSource = SystemSeconds;
    Language language = Language::Japanese;  // what the screens are drawn in, never saved
    EnglishNames names{};                    // from brnname4.dat when there is one, never saved
    KeyLabels keyLabels{};                   // the player's keys, never saved

    // Seeds the generator from the current time in seconds, as the game does at start-up
    // and at the start of every race day.
    void SeedFromClock() { random.Seed(static_cast<uint32_t>(static_cast<uint64_t>(timeSource()))); }
};

// The world is large (about 170 kB); keep games on the heap.
inline std::unique_ptr<Game> MakeGame(TimeSource timeSource = SystemSeconds) {
    auto game = std::make_unique<Game>();
    game->timeSource = std::move(timeSource);
    return game;
}

}  // namespace brn
