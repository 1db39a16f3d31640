#include "platform/qt/game_keys.h"

namespace brn {
namespace {

// The keys that stand in for the game keys, on every layout.
std::optional<GameKey> StandInKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Up:
            return GameKey::Eight;
        case Qt::Key_Down:
            return GameKey::K;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return GameKey::I;
        case Qt::Key_Left:
            return GameKey::U;
        case Qt::Key_Right:
            return GameKey::O;
        default:
            return std::nullopt;
    }
}

std::optional<GameKey> KeyByCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_8:
            return GameKey::Eight;
        case Qt::Key_K:
            return GameKey::K;
        case Qt::Key_I:
            return GameKey::I;
        case Qt::Key_U:
            return GameKey::U;
        case Qt::Key_O:
            return GameKey::O;
        case Qt::Key_R:
            return GameKey::R;
        default:
            return std::nullopt;
    }
}

// A code missing from the table is final: with kX11ScanCodes, 45 gives K whatever letter the
// layout puts there, while a key typing K elsewhere gives none.
std::optional<GameKey> KeyByPlace(quint32 scanCode, std::span<const ScanCodeKey> scanCodes) {
    for (const ScanCodeKey& entry : scanCodes) {
        if (entry.scanCode == scanCode) return entry.key;
    }
    return std::nullopt;
}

}  // namespace

std::span<const ScanCodeKey> NativeScanCodes() {
#if defined(Q_OS_WIN)
    return kWindowsScanCodes;
#elif defined(Q_OS_MACOS)
    // An empty table makes GameKeyOf go by key code.
    return {};
#else
    return kX11ScanCodes;
#endif
}

std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
                                 std::span<const ScanCodeKey> scanCodes) {
    // Keypad digits share key codes with the main row, as Key_8 does, so this test has to precede
    // the lookups.
    if (modifiers & Qt::KeypadModifier) return std::nullopt;
    if (const std::optional<GameKey> standIn = StandInKey(qtKey)) return standIn;
    // A scan code the table knows names the key's place; without a table or a scan code
    // the key code names the key.
    if (nativeScanCode != 0 && !scanCodes.empty()) return KeyByPlace(nativeScanCode, scanCodes);
    return KeyByCode(qtKey);
}

std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    return GameKeyOf(qtKey, modifiers, nativeScanCode, NativeScanCodes());
}

}  // namespace brn
