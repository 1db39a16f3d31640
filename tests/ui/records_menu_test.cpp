// The records menu in the window: its items follow the screen the shell shows, none can
// be given while a message box is open, and an enabled item opens its screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <optional>
#include <span>

#include "platform/qt/game_keys.h"
#include "shell/window.h"
#include "ui/modal.h"
#include "ui/window_fixture.h"
#include "world/sjis.h"

namespace brn::testing {
namespace {

QAction* MenuAction(QMenuBar* bar, int32_t command) {
    for (QAction* popup : bar->actions()) {
        if (!popup->menu()) continue;
        for (QAction* item : popup->menu()->actions()) {
            if (!item->isSeparator() && item->data().toInt() == command) return item;
        }
    }
    return nullptr;
}

// Qt names a Cyrillic letter's key by the capital letter's code point; К lies where R
// does on a US keyboard.
constexpr int kCyrillicKa = 0x041A;

struct ReplayKeyCase {
    const char* layout;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    std::span<const ScanCodeKey> table;
    std::optional<GameKey> expected;
};

// R on the result screen plays the replay. Like the five game keys it is known by its
// place where the platform gives a scan code, with or without Shift, and by its key code
// where it gives none.
TEST(GameKeyTest, RIsTheReplayKeyByItsPlace) {
    const ReplayKeyCase cases[] = {
        {"US", Qt::Key_R, Qt::NoModifier, 27, kX11ScanCodes, GameKey::R},
        {"US", Qt::Key_R, Qt::ShiftModifier, 27, kX11ScanCodes, GameKey::R},
        {"Cyrillic", kCyrillicKa, Qt::NoModifier, 27, kX11ScanCodes, GameKey::R},
        {"Dvorak", Qt::Key_P, Qt::NoModifier, 27, kX11ScanCodes, GameKey::R},
        {"Dvorak", Qt::Key_R, Qt::NoModifier, 32, kX11ScanCodes, GameKey::O},  // Dvorak's R stands where O does
        {"US", Qt::Key_R, Qt::NoModifier, 0x13, kWindowsScanCodes, GameKey::R},
        {"Cyrillic", kCyrillicKa, Qt::NoModifier, 0x13, kWindowsScanCodes, GameKey::R},
        {"any", Qt::Key_R, Qt::NoModifier, 0, kX11ScanCodes, GameKey::R},
        {"any", Qt::Key_R, Qt::ShiftModifier, 0, {}, GameKey::R},
        {"any", kCyrillicKa, Qt::NoModifier, 0, {}, std::nullopt},
    };
    for (const ReplayKeyCase& c : cases) {
        EXPECT_EQ(GameKeyOf(c.qtKey, c.modifiers, c.scanCode, c.table), c.expected)
            << c.layout << " key code " << c.qtKey << " scan code " << c.scanCode;
    }
}

TEST_F(WindowTest, RecordsItemsFollowTheScreenAndAreOffWhileABoxIsOpen) {
    QAction* hall = MenuAction(window->menuBar(), CommandHallJockeys);
    QAction* replay = MenuAction(window->menuBar(), CommandReplay);
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(replay, nullptr);

    ShowScreen(ScreenTitle);
    window->UpdateMenuItems();
    EXPECT_FALSE(hall->isEnabled());
    ShowScreen(ScreenRaceMenu);
    window->UpdateMenuItems();
    EXPECT_TRUE(hall->isEnabled());
    EXPECT_FALSE(replay->isEnabled());  // no race has been run
    EXPECT_TRUE(MenuAction(window->menuBar(), CommandHelp)->isEnabled());

    bool answered = false;
    bool enabledWhileOpen = true;
    const auto answer = OnNextModal([&](QWidget* box) {
        window->UpdateMenuItems();
        enabledWhileOpen = hall->isEnabled();
        answered = true;
        box->close();
    });
    window->ShowMessage(Sjis("確認"), Sjis("確認メッセージ"), MessageButtons::Ok, MessageIcon::None);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(enabledWhileOpen);

    window->UpdateMenuItems();
    ASSERT_TRUE(hall->isEnabled());
    hall->trigger();
    EXPECT_EQ(screen().screenState, ScreenHallJockeys);
}

}  // namespace
}  // namespace brn::testing
