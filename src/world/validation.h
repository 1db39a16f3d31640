#pragma once
// The values the game relies on, checked when a file is read: a table index that would
// point outside its table, a count beyond its table, a text field without its NUL. A file
// that fails is refused whole.

#include <string>
#include <utility>

#include "world/world.h"

namespace brn {

// The end of a failed check: writes the reason to `detail` when one is asked for, and
// returns false.
inline bool Fail(std::string* detail, std::string message) {
    if (detail) *detail = std::move(message);
    return false;
}

bool CheckJockeyData(const World& world, std::string* detail);
bool CheckRaceData(const World& world, std::string* detail);
bool CheckBloodlineData(const World& world, std::string* detail);
// The game part of the world, against the static part already loaded.
bool CheckSavedGame(const World& world, std::string* detail);

// The calendar classes and the twelve course distances.
bool IsRaceClass(int32_t raceClass);
bool IsCourseDistance(int32_t distance);

// Every runner of a full field needs a jockey of its own.
inline constexpr int32_t kMinJockeys = 12;
inline constexpr int32_t kPurseLimit = 21 * 850;  // purses stay below this

}  // namespace brn
