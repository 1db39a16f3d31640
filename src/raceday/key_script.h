#pragma once
// A key script: the player's riding keys and mount answers of a run of race days, as a
// text a tester writes or a run records, so that a ridden game replays to the same bytes.
//
//     # a comment; blank lines are ignored
//     DAY STEP KEY    a key: the race day of the run (1 the first), the race's raceTick when
//                     it is pressed (0 before the first step), one of 8 K I U O
//     DAY mount N     the answer to that day's next mount dialog: 1 the first candidate, 2 the second
//
// A day's keys act by step, and the keys of one step in the order of the file; its mount
// lines answer its dialogs in the order of the file, and a dialog beyond them keeps the
// first candidate.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raceday/riding_keys.h"

namespace brn {

// The key's letter in a script: 8 K I U O.
char KeyScriptLetter(RidingKey key);

struct ScriptedPress {
    int32_t step = 0;  // the race's raceTick when the key is pressed
    RidingKey key = RidingKey::Urge;
    bool operator==(const ScriptedPress&) const = default;
};

struct ScriptedDay {
    std::vector<ScriptedPress> presses;  // by step; the keys of one step in the order of the file
    std::vector<int32_t> mounts;         // the dialogs' answers in order: 0 the first candidate, 1 the second
    bool operator==(const ScriptedDay&) const = default;
};

struct KeyScript {
    std::map<int64_t, ScriptedDay> days;  // by race day of the run, 1 the first

    // The day's keys and answers; null when the script has none.
    const ScriptedDay* Day(int64_t day) const;
    bool operator==(const KeyScript&) const = default;
};

// The largest race day and step a script may name.
inline constexpr int64_t kMaxScriptDay = INT32_MAX;
inline constexpr int64_t kMaxScriptStep = INT32_MAX;

struct KeyScriptError {
    int64_t line = 0;  // 1 the first
    std::string message;
};

// The whole script, or the first bad line: a script is played whole or not at all.
std::optional<KeyScript> ParseKeyScript(std::string_view text, KeyScriptError* error);

// Writes the script back as text, day by day: the mount answers, then the keys by step.
// `heading` (without '#') opens it as a comment, line by line; empty for none.
std::string KeyScriptText(const KeyScript& script, std::string_view heading = {});

// Builds a script as a run makes its presses and answers, day by day in order.
class KeyScriptRecorder {
  public:
    void Press(int64_t day, int32_t step, RidingKey key) { script_.days[day].presses.push_back({step, key}); }
    void Mount(int64_t day, int32_t answer) { script_.days[day].mounts.push_back(answer); }
    const KeyScript& script() const { return script_; }

  private:
    KeyScript script_;
};

}  // namespace brn
