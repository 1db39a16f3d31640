// The records menu in the window: its items follow the screen the shell shows, none can
// be given while a message box is open, and an enabled item opens its screen.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <optional>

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

// R on the result screen plays the replay, with or without Shift.
TEST(GameKeyTest, RIsTheReplayKey) {
    EXPECT_EQ(GameKeyOf(Qt::Key_R, Qt::NoModifier, 27), std::optional<GameKey>(GameKey::R));
    EXPECT_EQ(GameKeyOf(Qt::Key_R, Qt::ShiftModifier, 27), std::optional<GameKey>(GameKey::R));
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
    OnNextModal([&](QWidget* box) {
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
