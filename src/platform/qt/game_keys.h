#pragma once
// The keys the game listens to, by their place on the keyboard. A key press becomes the
// name of its place (the shell's names, shell/key_bindings.h: "Digit8", "KeyK",
// "ArrowUp"), through the native scan code, so that the keys sit where they do on a
// Japanese or US keyboard whatever the layout (AZERTY, QWERTZ, Dvorak, Cyrillic); where
// the platform gives no scan code the key code names the place. The keys whose place
// every layout agrees on (the arrows, Enter, Space, the function keys) are named by their
// key code, and the keypad's keys by the keypad's names, so that they never stand in for
// the main block's. The player's bindings then make a game key of the place.

#include <QtCore/qnamespace.h>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "shell/shell.h"

namespace brn {

struct ScanCodeKey {
    quint32 scanCode;
    std::string_view code;
};

// The native scan codes of the keys' places, one table per platform: X11 and Wayland give
// X key codes (evdev codes plus 8), Windows its own scan codes with 0x100 for the extended
// keys. 17 is the main-row 8 on X11 and W on Windows.
extern const std::array<ScanCodeKey, 104> kX11ScanCodes;
extern const std::array<ScanCodeKey, 104> kWindowsScanCodes;

// The table of the platform the program was built for; empty where scan codes say
// nothing of a key's place (the key codes are used there).
std::span<const ScanCodeKey> NativeScanCodes();

// The place of a key press, with or without Shift; nothing for a key the game has no
// name for. A scan code of 0 means the platform gave none.
std::optional<std::string_view> KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                          std::span<const ScanCodeKey> scanCodes);
std::optional<std::string_view> KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

// The game key a press gives under the default bindings (R included); the keypad and
// every other key give none.
std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                 std::span<const ScanCodeKey> scanCodes);
std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

}  // namespace brn
