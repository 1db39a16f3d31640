#pragma once
// The keys the game listens to. The five game keys (the 8 of the main row, K, I, U and O)
// and R (the replay of the last race) are recognised by their place on the keyboard,
// through the native scan code, so that they sit where they do on a Japanese or US
// keyboard whatever the layout (AZERTY, QWERTZ, Dvorak, Cyrillic). Where the platform
// gives no scan code they are recognised by the key code. Besides them the arrows, Enter
// and Space stand in for them: Up for 8, Down for K, Enter and Space for I, Left for U
// and Right for O. The keypad stays out.

#include <QtCore/qnamespace.h>
#include <QtGlobal>
#include <array>
#include <optional>
#include <span>

#include "shell/shell.h"

namespace brn {

struct ScanCodeKey {
    quint32 scanCode;
    GameKey key;
};

// The native scan codes of the six keys' places, one table per platform: X11 and
// Wayland give X key codes (evdev codes plus 8), Windows its own scan codes. 17 is the
// main-row 8 on X11 and W on Windows.
inline constexpr std::array<ScanCodeKey, 6> kX11ScanCodes = {{
    {17, GameKey::Eight},
    {45, GameKey::K},
    {31, GameKey::I},
    {30, GameKey::U},
    {32, GameKey::O},
    {27, GameKey::R},
}};
inline constexpr std::array<ScanCodeKey, 6> kWindowsScanCodes = {{
    {0x09, GameKey::Eight},
    {0x25, GameKey::K},
    {0x17, GameKey::I},
    {0x16, GameKey::U},
    {0x18, GameKey::O},
    {0x13, GameKey::R},
}};

// The table of the platform the program was built for; empty where scan codes say
// nothing of a key's place (the key codes are used there).
std::span<const ScanCodeKey> NativeScanCodes();

// The game key of a key press, with or without Shift; the keypad and every other key
// give none. A scan code of 0 means the platform gave none.
std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                 std::span<const ScanCodeKey> scanCodes);
std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

}  // namespace brn
