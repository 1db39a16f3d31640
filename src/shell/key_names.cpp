/*
 * Builds the two lists of known inputs, keys and pad buttons, once each and hands out references
 * to them. Regular runs (letters, digits, F keys, number pad) are made in loops and the rest comes
 * from constant tables. Both sources go through Add, which turns a row of borrowed text into a
 * KeyInfo owning its strings. Nothing changes the lists after they are made.
 */
#include "shell/key_names.h"

#include <cstdint>
#include <utility>

#include "world/sjis.h"

namespace brn {
namespace {

// A row before it becomes a KeyInfo. It only borrows its text, so whatever it views must live
// until Add has copied it.
struct Named {
    std::string_view code;
    std::string_view name;
    std::string_view english;
    std::string_view cap;
    KeyUse use;
};

// Short names for the two uses the tables need; ReplayKey is given to R alone, in MakeKeys.
constexpr KeyUse kFree = KeyUse::Bindable;
constexpr KeyUse kMenu = KeyUse::MenuKey;

// Only the code tells two rows apart: both Alt keys are named "Alt", and both Shift keys have the
// cap "Sft". An empty english or cap means the name needs no substitute there.
constexpr Named kNamedKeys[] = {
    {"Minus", "-", "", "", kFree},
    {"Equal", "=", "", "", kFree},
    {"BracketLeft", "[", "", "", kFree},
    {"BracketRight", "]", "", "", kFree},
    {"Backslash", "\\", "", "", kFree},
    {"Semicolon", ";", "", "", kFree},
    {"Quote", "'", "", "", kFree},
    {"Backquote", "`", "", "", kFree},
    {"Comma", ",", "", "", kFree},
    {"Period", ".", "", "", kFree},
    {"Slash", "/", "", "", kFree},
    {"IntlRo", "ろ", "Ro", "", kFree},
    {"IntlYen", "￥", "Yen", "", kFree},
    {"ArrowUp", "↑", "Up", "", kFree},
    {"ArrowDown", "↓", "Down", "", kFree},
    {"ArrowLeft", "←", "Left", "", kFree},
    {"ArrowRight", "→", "Right", "", kFree},
    {"Enter", "Enter", "", "Ent", kFree},
    {"Space", "Space", "", "Spc", kFree},
    {"Tab", "Tab", "", "", kFree},
    {"Backspace", "Backspace", "", "BS", kFree},
    {"Insert", "Insert", "", "Ins", kFree},
    {"Delete", "Delete", "", "Del", kFree},
    {"Home", "Home", "", "Hom", kFree},
    {"End", "End", "", "", kFree},
    {"PageUp", "Page Up", "", "PgU", kFree},
    {"PageDown", "Page Down", "", "PgD", kFree},
    {"ShiftLeft", "Shift", "", "Sft", kFree},
    {"ShiftRight", "Right Shift", "", "Sft", kFree},
    {"ControlLeft", "Ctrl", "", "Ctl", kFree},
    {"ControlRight", "Right Ctrl", "", "Ctl", kFree},
    {"NumpadEnter", "Num Enter", "", "NEn", kFree},
    {"NumpadAdd", "Num +", "", "N+", kFree},
    {"NumpadSubtract", "Num -", "", "N-", kFree},
    {"NumpadMultiply", "Num *", "", "N*", kFree},
    {"NumpadDivide", "Num /", "", "N/", kFree},
    {"NumpadDecimal", "Num .", "", "N.", kFree},
    {"NonConvert", "無変換", "Muhenkan", "無", kFree},
    {"Convert", "変換", "Henkan", "変", kFree},
    {"KanaMode", "かな", "Kana", "か", kFree},
    {"AltLeft", "Alt", "", "", kMenu},
    {"AltRight", "Alt", "", "", kMenu},
    {"Escape", "Esc", "", "", kMenu},
    {"MetaLeft", "Meta", "", "", kMenu},
    {"MetaRight", "Meta", "", "", kMenu},
    {"ContextMenu", "Menu", "", "", kMenu},
};

// The d-pad rows carry the same arrows as the arrow keys, so a name alone does not say whether a
// key or a button is meant; the code does.
constexpr Named kNamedButtons[] = {
    {"PadA", "A", "", "", kFree},
    {"PadB", "B", "", "", kFree},
    {"PadX", "X", "", "", kFree},
    {"PadY", "Y", "", "", kFree},
    {"PadBack", "Back", "", "", kFree},
    {"PadStart", "Start", "", "", kFree},
    {"PadLeftStick", "LS", "", "", kFree},
    {"PadRightStick", "RS", "", "", kFree},
    {"PadLeftShoulder", "LB", "", "", kFree},
    {"PadRightShoulder", "RB", "", "", kFree},
    {"PadUp", "↑", "Up", "", kFree},
    {"PadDown", "↓", "Down", "", kFree},
    {"PadLeft", "←", "Left", "", kFree},
    {"PadRight", "→", "Right", "", kFree},
    {"PadGuide", "Guide", "", "", kMenu},  // the system's
};

void Add(std::vector<KeyInfo>& keys, const Named& key) {
    // A row without its own cap uses its name: "Minus" gets "-", while "Enter" gets "Ent".
    const std::string_view cap = key.cap.empty() ? key.name : key.cap;
    // Only the cap is converted to code page 932; the name and its English form stay UTF-8.
    keys.push_back(
        {std::string(key.code), std::string(key.name), std::string(key.english), Cp932FromOwnText(cap), key.use});
}

std::vector<KeyInfo> MakeKeys() {
    std::vector<KeyInfo> keys;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string code = std::string("Key") + letter;
        // These strings are locals because the row only views them; they last past the Add call,
        // which copies them.
        const std::string name(1, letter);
        Add(keys, {code, name, "", "", letter == 'R' ? KeyUse::ReplayKey : kFree});
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string code = std::string("Digit") + digit;
        const std::string name(1, digit);
        Add(keys, {code, name, "", "", kFree});
    }
    // Code and label are the same string here, "F1" to "F12". F10 and F11 are kept for the menus.
    for (int32_t f = 1; f <= 12; ++f) {
        const std::string name = "F" + std::to_string(f);
        Add(keys, {name, name, "", "", f == 10 || f == 11 ? kMenu : kFree});
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        const std::string code = std::string("Numpad") + digit;
        const std::string name = std::string("Num ") + digit;
        // "Numpad7" is named "Num 7" and gets the cap "N7", since the full name is too long for
        // the panel.
        const std::string cap = std::string("N") + digit;
        Add(keys, {code, name, "", cap, kFree});
    }
    for (const Named& key : kNamedKeys) Add(keys, key);
    return keys;
}

std::vector<KeyInfo> MakeButtons() {
    std::vector<KeyInfo> buttons;
    for (const Named& button : kNamedButtons) Add(buttons, button);
    return buttons;
}

}  // namespace

const std::vector<KeyInfo>& KnownKeys() {
    // Made on the first call and kept until the program ends, so callers may hold the reference
    // and pointers into the list.
    static const std::vector<KeyInfo> keys = MakeKeys();
    return keys;
}

const std::vector<KeyInfo>& KnownButtons() {
    static const std::vector<KeyInfo> buttons = MakeButtons();
    return buttons;
}

}  // namespace brn
