/*
 * Turns the text of a key script into key presses and mount answers grouped by race day, and
 * writes such a script back as text. ParseKeyScript cuts the text into lines, Fields splits each
 * line, and TakeLine checks the fields before it stores anything. The first fault ends the parse,
 * and no partial script is returned. Reading and writing share one table of letters, so a key
 * added there is known to both.
 */
#include "raceday/key_script.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brn {
namespace {

// The letters must be capitals: KeyOfLetter raises its input to upper case before comparing, so a
// small letter here would never match.
constexpr std::array<std::pair<char, RidingKey>, 5> kLetters = {{
    {'8', RidingKey::Urge},
    {'K', RidingKey::Restrain},
    {'I', RidingKey::Whip},
    {'U', RidingKey::MoveIn},
    {'O', RidingKey::MoveOut},
}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The line's fields, split at blanks and tabs.
std::vector<std::string_view> Fields(std::string_view line) {
    // The fields are views into the line, so the text behind it must outlive them.
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Blanks at the end of the line leave i equal to start, so no empty field is ever stored;
        // TakeLine and ParseKeyScript call front() relying on this.
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// A decimal number of digits only, up to `high`; empty when it is not one.
std::optional<int64_t> Decimal(std::string_view text, int64_t high) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after every digit, so a long number is refused before the value can overflow,
        // provided `high` is well below the 64-bit limit. With a limit of 50, "123" goes 1, 12,
        // 123 and stops there. Leading zeros pass: "007" is 7.
        if (value > high) return std::nullopt;
    }
    return value;
}

std::optional<RidingKey> KeyOfLetter(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    char letter = text[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    for (const auto& [shown, key] : kLetters) {
        if (shown == letter) return key;
    }
    return std::nullopt;
}

// One line that is neither blank nor a comment, into the script; the fault, if any.
std::optional<std::string> TakeLine(const std::vector<std::string_view>& fields, KeyScript& script) {
    if (fields.size() < 3) return "a line is DAY STEP KEY or DAY mount N";
    const std::optional<int64_t> day = Decimal(fields[0], kMaxScriptDay);
    // Decimal accepts 0, so day 0 is refused here; a day above the limit gets the same message.
    if (!day || *day == 0) return "the day '" + std::string(fields[0]) + "' is not a race day (1 or more)";
    if (fields[1] == "mount") {
        if (fields[2] != "1" && fields[2] != "2")
            return "a mount answer is 1 or 2, not '" + std::string(fields[2]) + "'";
        if (fields.size() > 3) return "text after the mount answer: '" + std::string(fields[3]) + "'";
        // Stored counting from 0, so "2" becomes 1. Indexing creates the day's entry, which is why
        // it waits until the whole line has passed.
        script.days[*day].mounts.push_back(fields[2] == "2" ? 1 : 0);
        return std::nullopt;
    }
    // Decimal would refuse the sign as well; the separate test only gives a clearer message.
    if (fields[1].front() == '-') return "the step '" + std::string(fields[1]) + "' is negative";
    const std::optional<int64_t> step = Decimal(fields[1], kMaxScriptStep);
    if (!step) return "the step '" + std::string(fields[1]) + "' is not a number of 0 or more";
    const std::optional<RidingKey> key = KeyOfLetter(fields[2]);
    if (!key) return "the key '" + std::string(fields[2]) + "' is none of 8 K I U O";
    if (fields.size() > 3) return "text after the key: '" + std::string(fields[3]) + "'";
    script.days[*day].presses.push_back({static_cast<int32_t>(*step), *key});
    return std::nullopt;
}

}  // namespace

char KeyScriptLetter(RidingKey key) {
    for (const auto& [letter, shown] : kLetters) {
        if (shown == key) return letter;
    }
    // KeyOfLetter knows no '?', so a script written with it would be refused when read back.
    return '?';
}

// The pointer leads into this script's own days and must not outlive them.
const ScriptedDay* KeyScript::Day(int64_t day) const {
    const auto found = days.find(day);
    return found == days.end() ? nullptr : &found->second;
}

std::optional<KeyScript> ParseKeyScript(std::string_view text, KeyScriptError* error) {
    KeyScript script;
    int64_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines count too, so an error names the line as an editor numbers it,
        // from 1.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a script saved on Windows
        const std::vector<std::string_view> fields = Fields(line);
        // A '#' opens a comment only at the start of a line; "3 120 K # late" is refused for text
        // after the key.
        if (fields.empty() || fields.front().front() == '#') continue;
        if (std::optional<std::string> fault = TakeLine(fields, script)) {
            if (error) *error = {lineNumber, std::move(*fault)};
            return std::nullopt;
        }
    }
    // By step; the keys of one step keep the order of the file.
    for (auto& [day, scripted] : script.days) {
        // The sort must be stable, or keys pressed at one step could change places.
        std::stable_sort(scripted.presses.begin(), scripted.presses.end(),
                         [](const ScriptedPress& a, const ScriptedPress& b) { return a.step < b.step; });
    }
    return script;
}

std::string KeyScriptText(const KeyScript& script, std::string_view heading) {
    std::string text;
    while (!heading.empty()) {
        const std::size_t end = std::min(heading.find('\n'), heading.size());
        text += "# " + std::string(heading.substr(0, end)) + "\n";
        // The last heading line may have no newline; then end is the whole size, and the minimum
        // keeps the removal within the text.
        heading.remove_prefix(std::min(end + 1, heading.size()));
    }
    for (const auto& [day, scripted] : script.days) {
        const std::string dayText = std::to_string(day);
        // Adds back the 1 that TakeLine took off. Mount answers come before the day's presses,
        // wherever they stood in a parsed file; the two lists are separate, so reading the text
        // again gives the same script.
        for (int32_t answer : scripted.mounts) text += dayText + " mount " + std::to_string(answer + 1) + "\n";
        for (const ScriptedPress& press : scripted.presses)
            text += dayText + " " + std::to_string(press.step) + " " + KeyScriptLetter(press.key) + "\n";
    }
    return text;
}

}  // namespace brn
