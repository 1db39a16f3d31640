/*
 * Turns a Qt key press into the name of its place on the keyboard and, under the default bindings,
 * into a game key. KeyCodeOf asks its sources in a fixed order: the keypad table, the keys named
 * by key code, the modifiers, and then the scan code table, or the letters, digits and punctuation
 * by key code when there is no scan code to go by. GameKeyOf looks up the name it gets back in the
 * default bindings. No state is kept between presses, and the names are views of literals or of
 * strings built once, so a caller need not copy them.
 */
#include "platform/qt/game_keys.h"

#include <string>

#include "shell/key_bindings.h"

namespace brn {

// Each number is the evdev code plus 8, so KeyA, evdev 30, stands at 38. Numbers left out, such as
// 66, 77 and 78, have no name here. The row count is repeated in the header and both must change
// together; a count larger than the rows would leave rows with scan code 0 and an empty name. The
// header's extern declaration is also what makes this const table visible to other sources.
const std::array<ScanCodeKey, 104> kX11ScanCodes = {{
    {9, "Escape"},
    {10, "Digit1"},
    {11, "Digit2"},
    {12, "Digit3"},
    {13, "Digit4"},
    {14, "Digit5"},
    {15, "Digit6"},
    {16, "Digit7"},
    {17, "Digit8"},
    {18, "Digit9"},
    {19, "Digit0"},
    {20, "Minus"},
    {21, "Equal"},
    {22, "Backspace"},
    {23, "Tab"},
    {24, "KeyQ"},
    {25, "KeyW"},
    {26, "KeyE"},
    {27, "KeyR"},
    {28, "KeyT"},
    {29, "KeyY"},
    {30, "KeyU"},
    {31, "KeyI"},
    {32, "KeyO"},
    {33, "KeyP"},
    {34, "BracketLeft"},
    {35, "BracketRight"},
    {36, "Enter"},
    {37, "ControlLeft"},
    {38, "KeyA"},
    {39, "KeyS"},
    {40, "KeyD"},
    {41, "KeyF"},
    {42, "KeyG"},
    {43, "KeyH"},
    {44, "KeyJ"},
    {45, "KeyK"},
    {46, "KeyL"},
    {47, "Semicolon"},
    {48, "Quote"},
    {49, "Backquote"},
    {50, "ShiftLeft"},
    {51, "Backslash"},
    {52, "KeyZ"},
    {53, "KeyX"},
    {54, "KeyC"},
    {55, "KeyV"},
    {56, "KeyB"},
    {57, "KeyN"},
    {58, "KeyM"},
    {59, "Comma"},
    {60, "Period"},
    {61, "Slash"},
    {62, "ShiftRight"},
    {63, "NumpadMultiply"},
    {64, "AltLeft"},
    {65, "Space"},
    {67, "F1"},
    {68, "F2"},
    {69, "F3"},
    {70, "F4"},
    {71, "F5"},
    {72, "F6"},
    {73, "F7"},
    {74, "F8"},
    {75, "F9"},
    {76, "F10"},
    {79, "Numpad7"},
    {80, "Numpad8"},
    {81, "Numpad9"},
    {82, "NumpadSubtract"},
    {83, "Numpad4"},
    {84, "Numpad5"},
    {85, "Numpad6"},
    {86, "NumpadAdd"},
    {87, "Numpad1"},
    {88, "Numpad2"},
    {89, "Numpad3"},
    {90, "Numpad0"},
    {91, "NumpadDecimal"},
    {95, "F11"},
    {96, "F12"},
    {97, "IntlRo"},
    {100, "Convert"},
    {101, "KanaMode"},
    {102, "NonConvert"},
    {104, "NumpadEnter"},
    {105, "ControlRight"},
    {106, "NumpadDivide"},
    {108, "AltRight"},
    {110, "Home"},
    {111, "ArrowUp"},
    {112, "PageUp"},
    {113, "ArrowLeft"},
    {114, "ArrowRight"},
    {115, "End"},
    {116, "ArrowDown"},
    {117, "PageDown"},
    {118, "Insert"},
    {119, "Delete"},
    {132, "IntlYen"},
    {133, "MetaLeft"},
    {134, "MetaRight"},
    {135, "ContextMenu"},
}};

// From Escape to F12 each number is the X11 one less 8: KeyA is 0x1E, which is 30, against 38. The
// 0x100 separates keys that share a base code: 0x48 is Numpad8 and 0x148 ArrowUp, 0x1C is Enter
// and 0x11C NumpadEnter. Both tables are compiled on every platform, so either can be passed to
// the functions that take a table.
const std::array<ScanCodeKey, 104> kWindowsScanCodes = {{
    {0x01, "Escape"},
    {0x02, "Digit1"},
    {0x03, "Digit2"},
    {0x04, "Digit3"},
    {0x05, "Digit4"},
    {0x06, "Digit5"},
    {0x07, "Digit6"},
    {0x08, "Digit7"},
    {0x09, "Digit8"},
    {0x0A, "Digit9"},
    {0x0B, "Digit0"},
    {0x0C, "Minus"},
    {0x0D, "Equal"},
    {0x0E, "Backspace"},
    {0x0F, "Tab"},
    {0x10, "KeyQ"},
    {0x11, "KeyW"},
    {0x12, "KeyE"},
    {0x13, "KeyR"},
    {0x14, "KeyT"},
    {0x15, "KeyY"},
    {0x16, "KeyU"},
    {0x17, "KeyI"},
    {0x18, "KeyO"},
    {0x19, "KeyP"},
    {0x1A, "BracketLeft"},
    {0x1B, "BracketRight"},
    {0x1C, "Enter"},
    {0x1D, "ControlLeft"},
    {0x1E, "KeyA"},
    {0x1F, "KeyS"},
    {0x20, "KeyD"},
    {0x21, "KeyF"},
    {0x22, "KeyG"},
    {0x23, "KeyH"},
    {0x24, "KeyJ"},
    {0x25, "KeyK"},
    {0x26, "KeyL"},
    {0x27, "Semicolon"},
    {0x28, "Quote"},
    {0x29, "Backquote"},
    {0x2A, "ShiftLeft"},
    {0x2B, "Backslash"},
    {0x2C, "KeyZ"},
    {0x2D, "KeyX"},
    {0x2E, "KeyC"},
    {0x2F, "KeyV"},
    {0x30, "KeyB"},
    {0x31, "KeyN"},
    {0x32, "KeyM"},
    {0x33, "Comma"},
    {0x34, "Period"},
    {0x35, "Slash"},
    {0x36, "ShiftRight"},
    {0x37, "NumpadMultiply"},
    {0x38, "AltLeft"},
    {0x39, "Space"},
    {0x3B, "F1"},
    {0x3C, "F2"},
    {0x3D, "F3"},
    {0x3E, "F4"},
    {0x3F, "F5"},
    {0x40, "F6"},
    {0x41, "F7"},
    {0x42, "F8"},
    {0x43, "F9"},
    {0x44, "F10"},
    {0x47, "Numpad7"},
    {0x48, "Numpad8"},
    {0x49, "Numpad9"},
    {0x4A, "NumpadSubtract"},
    {0x4B, "Numpad4"},
    {0x4C, "Numpad5"},
    {0x4D, "Numpad6"},
    {0x4E, "NumpadAdd"},
    {0x4F, "Numpad1"},
    {0x50, "Numpad2"},
    {0x51, "Numpad3"},
    {0x52, "Numpad0"},
    {0x53, "NumpadDecimal"},
    {0x57, "F11"},
    {0x58, "F12"},
    {0x70, "KanaMode"},
    {0x73, "IntlRo"},
    {0x79, "Convert"},
    {0x7B, "NonConvert"},
    {0x7D, "IntlYen"},
    {0x11C, "NumpadEnter"},
    {0x11D, "ControlRight"},
    {0x135, "NumpadDivide"},
    {0x138, "AltRight"},
    {0x147, "Home"},
    {0x148, "ArrowUp"},
    {0x149, "PageUp"},
    {0x14B, "ArrowLeft"},
    {0x14D, "ArrowRight"},
    {0x14F, "End"},
    {0x150, "ArrowDown"},
    {0x151, "PageDown"},
    {0x152, "Insert"},
    {0x153, "Delete"},
    {0x15B, "MetaLeft"},
    {0x15C, "MetaRight"},
    {0x15D, "ContextMenu"},
}};

namespace {

// A row of the key code tables below. A key code stands once in a table, but several may share a
// name: Key_Backtab, which Qt reports for Shift with Tab, gives Tab as Key_Tab does.
struct QtKeyCode {
    int qtKey;
    std::string_view code;
};

// The keys every layout puts in the same place, by their key code.
constexpr QtKeyCode kFixedKeys[] = {
    {Qt::Key_Up, "ArrowUp"},
    {Qt::Key_Down, "ArrowDown"},
    {Qt::Key_Left, "ArrowLeft"},
    {Qt::Key_Right, "ArrowRight"},
    {Qt::Key_Return, "Enter"},
    {Qt::Key_Enter, "Enter"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backtab, "Tab"},
    {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_F1, "F1"},
    {Qt::Key_F2, "F2"},
    {Qt::Key_F3, "F3"},
    {Qt::Key_F4, "F4"},
    {Qt::Key_F5, "F5"},
    {Qt::Key_F6, "F6"},
    {Qt::Key_F7, "F7"},
    {Qt::Key_F8, "F8"},
    {Qt::Key_F9, "F9"},
    {Qt::Key_F10, "F10"},
    {Qt::Key_F11, "F11"},
    {Qt::Key_F12, "F12"},
    {Qt::Key_Menu, "ContextMenu"},
    {Qt::Key_Henkan, "Convert"},
    {Qt::Key_Muhenkan, "NonConvert"},
    {Qt::Key_Hiragana_Katakana, "KanaMode"},
};

// The modifier keys: the scan code tells the left one from the right one.
constexpr QtKeyCode kModifierKeys[] = {
    {Qt::Key_Shift, "ShiftLeft"},   {Qt::Key_Control, "ControlLeft"}, {Qt::Key_Alt, "AltLeft"},
    {Qt::Key_AltGr, "AltRight"},    {Qt::Key_Meta, "MetaLeft"},       {Qt::Key_Super_L, "MetaLeft"},
    {Qt::Key_Super_R, "MetaRight"},
};

// The keypad's keys, with Num Lock on or off.
constexpr QtKeyCode kKeypadKeys[] = {
    {Qt::Key_0, "Numpad0"},
    {Qt::Key_1, "Numpad1"},
    {Qt::Key_2, "Numpad2"},
    {Qt::Key_3, "Numpad3"},
    {Qt::Key_4, "Numpad4"},
    {Qt::Key_5, "Numpad5"},
    {Qt::Key_6, "Numpad6"},
    {Qt::Key_7, "Numpad7"},
    {Qt::Key_8, "Numpad8"},
    {Qt::Key_9, "Numpad9"},
    {Qt::Key_Insert, "Numpad0"},
    {Qt::Key_End, "Numpad1"},
    {Qt::Key_Down, "Numpad2"},
    {Qt::Key_PageDown, "Numpad3"},
    {Qt::Key_Left, "Numpad4"},
    {Qt::Key_Clear, "Numpad5"},
    {Qt::Key_Right, "Numpad6"},
    {Qt::Key_Home, "Numpad7"},
    {Qt::Key_Up, "Numpad8"},
    {Qt::Key_PageUp, "Numpad9"},
    {Qt::Key_Enter, "NumpadEnter"},
    {Qt::Key_Return, "NumpadEnter"},
    {Qt::Key_Asterisk, "NumpadMultiply"},
    {Qt::Key_Plus, "NumpadAdd"},
    {Qt::Key_Minus, "NumpadSubtract"},
    {Qt::Key_Slash, "NumpadDivide"},
    {Qt::Key_Period, "NumpadDecimal"},
    {Qt::Key_Comma, "NumpadDecimal"},
    {Qt::Key_Delete, "NumpadDecimal"},
};

// The printable keys by their key code, where no scan code names the place.
constexpr QtKeyCode kPrintableKeys[] = {
    {Qt::Key_Minus, "Minus"},
    {Qt::Key_Equal, "Equal"},
    {Qt::Key_BracketLeft, "BracketLeft"},
    {Qt::Key_BracketRight, "BracketRight"},
    {Qt::Key_Backslash, "Backslash"},
    {Qt::Key_Semicolon, "Semicolon"},
    {Qt::Key_Apostrophe, "Quote"},
    {Qt::Key_QuoteLeft, "Backquote"},
    {Qt::Key_Comma, "Comma"},
    {Qt::Key_Period, "Period"},
    {Qt::Key_Slash, "Slash"},
    {Qt::Key_yen, "IntlYen"},
};

// Taking the table by reference lets the compiler deduce its length, so rows can be added without
// a count to keep in step. The search is linear and the first match wins.
template <std::size_t N>
std::optional<std::string_view> Lookup(const QtKeyCode (&table)[N], int qtKey) {
    for (const QtKeyCode& entry : table) {
        if (entry.qtKey == qtKey) return entry.code;
    }
    return std::nullopt;
}

// Finds the name for a native scan code, or nothing when the table has no such row. Neither
// built-in table has a row for 0, the value that means no scan code was given.
std::optional<std::string_view> ByPlace(quint32 scanCode, std::span<const ScanCodeKey> scanCodes) {
    for (const ScanCodeKey& entry : scanCodes) {
        if (entry.scanCode == scanCode) return entry.code;
    }
    return std::nullopt;
}

// The letters and the main row's digits; Shift does not change the key code of a letter.
std::optional<std::string_view> ByCode(int qtKey) {
    // Built on the first call and kept from then on: the function returns a view into these
    // strings, which would dangle if they were local to the call.
    static const std::array<std::string, 26> letters = [] {
        std::array<std::string, 26> names;
        for (int k = 0; k < 26; ++k)
            names[static_cast<std::size_t>(k)] = std::string("Key") + static_cast<char>('A' + k);
        return names;
    }();
    static const std::array<std::string, 10> digits = [] {
        std::array<std::string, 10> names;
        for (int k = 0; k < 10; ++k)
            names[static_cast<std::size_t>(k)] = std::string("Digit") + static_cast<char>('0' + k);
        return names;
    }();
    // Qt numbers the letters in a row, so the distance from Key_A is the index: Key_K is 10
    // further on and gives KeyK.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return letters[static_cast<std::size_t>(qtKey - Qt::Key_A)];
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return digits[static_cast<std::size_t>(qtKey - Qt::Key_0)];
    // Punctuation has no such run of numbers and needs a table. A key code found nowhere gives
    // nothing.
    return Lookup(kPrintableKeys, qtKey);
}

// Tells whether there is a scan code and a table to look it up in, not whether the table holds
// that code. A caller can still get nothing from ByPlace after this returns true.
bool Known(quint32 scanCode, std::span<const ScanCodeKey> scanCodes) { return scanCode != 0 && !scanCodes.empty(); }

}  // namespace

std::span<const ScanCodeKey> NativeScanCodes() {
#if defined(Q_OS_WIN)
    return kWindowsScanCodes;
#elif defined(Q_OS_MACOS)
    // An empty table makes Known false for every scan code, which sends KeyCodeOf to the key
    // codes.
    return {};
#else
    return kX11ScanCodes;
#endif
}

// The order of the steps matters, because a Qt key code alone is ambiguous: Key_8 may come from
// the main row or the keypad, and Key_Shift from either side. Each step settles one such group
// before the next, more general one is tried.
std::optional<std::string_view> KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                          std::span<const ScanCodeKey> scanCodes) {
    // This must come first. Key_Up from the keypad with Num Lock off is Numpad8, and the next
    // table would call it ArrowUp. A keypad key missing from the table gives nothing and does not
    // go on to the main block's names.
    if (modifiers & Qt::KeypadModifier) return Lookup(kKeypadKeys, qtKey);
    // These go by key code even when a scan code is there, so a key that the layout has turned
    // into Escape counts as Escape.
    if (const std::optional<std::string_view> fixed = Lookup(kFixedKeys, qtKey)) return fixed;
    if (const std::optional<std::string_view> modifier = Lookup(kModifierKeys, qtKey)) {
        // On X11 Key_Shift with scan code 62 becomes ShiftRight, and with 50 ShiftLeft.
        const std::optional<std::string_view> place =
            Known(nativeScanCode, scanCodes) ? ByPlace(nativeScanCode, scanCodes) : std::nullopt;
        // Without a usable scan code the table's own name stands, which for Key_Shift,
        // Key_Control, Key_Alt and Key_Meta is the left key.
        return place ? place : modifier;
    }
    // A scan code the table knows names the key's place; without a table or a scan code
    // the key code names the key.
    if (Known(nativeScanCode, scanCodes)) return ByPlace(nativeScanCode, scanCodes);
    return ByCode(qtKey);
}

// The form for real key events, used by GameView, which hands the name on to the shell and its
// bindings.
std::optional<std::string_view> KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    return KeyCodeOf(qtKey, modifiers, nativeScanCode, NativeScanCodes());
}

// Goes by the default bindings alone; a player's own bindings play no part in the result.
std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                 std::span<const ScanCodeKey> scanCodes) {
    const std::optional<std::string_view> code = KeyCodeOf(qtKey, modifiers, nativeScanCode, scanCodes);
    if (!code) return std::nullopt;
    // R is answered before the bindings are asked, so it gives its game key whatever they hold.
    // The test is on the place, not on the letter printed there.
    if (*code == "KeyR") return GameKey::R;
    const std::optional<BoundAction> action = ActionOfInput(DefaultKeyBindings(), *code);
    // A place without an action in the default bindings gives no game key.
    return action ? GameKeyOfAction(*action) : std::nullopt;
}

std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    return GameKeyOf(qtKey, modifiers, nativeScanCode, NativeScanCodes());
}

}  // namespace brn
