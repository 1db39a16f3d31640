// A gamepad in the window, with SDL's virtual game controller: no real device is needed.
// Its d-pad and left stick move the race menu's cursor, A presses the button and answers
// the message box, Start pauses a race and lets it go on; a pad pulled out and plugged in
// again is read again; a button bound in the key bindings dialog acts as the bound key.

#include <gtest/gtest.h>

#if defined(BRN_HAVE_SDL2)

#include <SDL.h>

#include <QDialog>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "platform/qt/game_pads.h"
#include "platform/qt/key_bindings_dialog.h"
#include "shell/window.h"
#include "ui/modal.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"

namespace brn::testing {
namespace {

class GamePadTest : public WindowTest {
  protected:
    void SetUp() override {
        ForgetViewSettings();
        // Only the virtual pad: leave the machine's devices alone.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(window->gamePads().available()) << SDL_GetError();
        Plug();
    }
    void TearDown() override {
        if (stick_) SDL_JoystickClose(stick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        WindowTest::TearDown();
        ForgetViewSettings();
    }

    void Plug() {
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device_, 0) << SDL_GetError();
        stick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(stick_, nullptr) << SDL_GetError();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->gamePads().count() == 1; }));
    }
    void Unplug() {
        SDL_JoystickClose(stick_);
        stick_ = nullptr;
        ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0) << SDL_GetError();
        device_ = -1;
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->gamePads().count() == 0; }));
    }

    // A button pressed and let go, read as the window's timer reads it.
    void Press(SDL_GameControllerButton button) {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(stick_, button, SDL_PRESSED), 0) << SDL_GetError();
        window->gamePads().Poll();
        ASSERT_EQ(SDL_JoystickSetVirtualButton(stick_, button, SDL_RELEASED), 0);
        window->gamePads().Poll();
    }
    void Stick(Sint16 y) {
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTY, y), 0) << SDL_GetError();
        window->gamePads().Poll();
    }

    SDL_Joystick* stick_ = nullptr;
    int device_ = -1;
};

TEST_F(GamePadTest, ThePadDrivesTheRaceMenuAndARace) {
    ShowScreen(ScreenRaceMenu, 2);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().menuCursor == 3; }));
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().menuCursor == 2; }));
    // The left stick up and down, once each push.
    Stick(32767);
    Stick(30000);
    Stick(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().menuCursor == 3; }));
    Stick(-32768);
    Stick(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().menuCursor == 2; }));
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // U: nothing on the menu
    EXPECT_EQ(screen().menuCursor, 2);

    // A on 出走 gives the race card; the mount is announced in a box that A answers.
    EnterTestField(world(), 6, 2);
    ShowScreen(ScreenRaceMenu, 4);
    {
        // The box opens while the pad's reading of A is still under way: A again, as
        // the reader hands it on. A box A left open fails the test rather than wait.
        auto box = OnNextModal([&](QWidget* modal) {
            QTimer::singleShot(3000, modal, [modal] {
                ADD_FAILURE() << "A left the box open";
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
            });
            emit window->gamePads().pressed(QStringLiteral("PadA"));
        });
        Press(SDL_CONTROLLER_BUTTON_A);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().screenState == ScreenRaceCard; }));
    Press(SDL_CONTROLLER_BUTTON_A);  // the cursor stands on the start button
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().screenState == ScreenRaceView; }));
    ASSERT_TRUE(window->raceTimerRunning());

    // Start pauses: the timer stops and the caption says so; Start again goes on.
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->shell().paused(); }));
    EXPECT_FALSE(window->raceTimerRunning());
    EXPECT_TRUE(window->windowTitle().endsWith(QString::fromUtf8("[一時停止中]")));
    const int32_t step = game->race.raceTick;
    QTest::qWait(150);
    EXPECT_EQ(game->race.raceTick, step);
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->shell().paused(); }));
    EXPECT_TRUE(window->raceTimerRunning());
    EXPECT_FALSE(window->windowTitle().contains(QString::fromUtf8("一時停止中")));

    // The riding keys from the pad: the player's runner is urged and whipped.
    const auto player = static_cast<std::size_t>(game->race.playerRunner);
    const int32_t whips = game->race.whipCount[player];
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game->race.whipCount[player], whips + 1);
    while (screen().screenState == ScreenRaceView) window->shell().TimerTick();
    EXPECT_EQ(screen().screenState, ScreenRaceResult);
}

TEST_F(GamePadTest, APadPulledOutAndPluggedInIsReadAgain) {
    Unplug();
    ShowScreen(ScreenRaceMenu, 2);
    window->gamePads().Poll();
    EXPECT_EQ(screen().menuCursor, 2);
    Plug();
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().menuCursor == 3; }));
}

// The dialog driven by the pad: A starts a box waiting, the next button goes into it, B
// closes the dialog with the bindings it had.
TEST_F(GamePadTest, ButtonsAreBoundInTheSameDialog) {
    {
        auto answer = OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<KeyBindingsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            const int padColumn = kFirstPlaceColumn + static_cast<int>(kKeyPlaces);
            dialog->table()->setCurrentCell(0, padColumn + 1);
            Press(SDL_CONTROLLER_BUTTON_A);
            ASSERT_TRUE(dialog->waiting().has_value());
            Press(SDL_CONTROLLER_BUTTON_Y);
            EXPECT_EQ(dialog->table()->item(0, padColumn + 1)->text(), QString::fromUtf8("パッド Y"));
            ClickButton(dialog, QStringLiteral("OK"));
        });
        window->MenuCommand(CommandKeyBindings);
    }
    ShowScreen(ScreenRaceMenu, 2);
    Press(SDL_CONTROLLER_BUTTON_Y);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().menuCursor == 1; }));
    {
        auto answer = OnNextModal([&](QWidget*) { Press(SDL_CONTROLLER_BUTTON_B); });
        window->MenuCommand(CommandKeyBindings);
    }
    EXPECT_EQ(window->keyBindingsDialog(), nullptr);
}

}  // namespace
}  // namespace brn::testing

#endif
