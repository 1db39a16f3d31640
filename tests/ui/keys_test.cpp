// The keys: the five game keys by their place on the keyboard (native scan codes, one
// table per platform) or, without a scan code, by key code; the arrows, Enter and Space
// standing in for them; the keypad left out.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/qt/game_keys.h"
#include "ui/modal.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"

namespace brn::testing {
namespace {

// Qt names a Cyrillic letter's key by the capital letter's code point; these four lie
// where K, I, U and O do on a US keyboard.
constexpr int kCyrillicEl = 0x041B;     // Л
constexpr int kCyrillicSha = 0x0428;    // Ш
constexpr int kCyrillicGhe = 0x0413;    // Г
constexpr int kCyrillicShcha = 0x0429;  // Щ

struct PlaceCase {
    const char* layout;
    int qtKey;  // what the layout makes of the key
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    std::optional<GameKey> expected;
};

// On X11 the key codes name the places of a US keyboard's 8, K, I, U and O.
TEST(GameKeyByPlaceTest, X11KeyCodesUnderEveryLayout) {
    const PlaceCase cases[] = {
        {"Cyrillic", kCyrillicEl, Qt::NoModifier, 45, GameKey::K},
        {"Cyrillic", kCyrillicSha, Qt::NoModifier, 31, GameKey::I},
        {"Cyrillic", kCyrillicGhe, Qt::NoModifier, 30, GameKey::U},
        {"Cyrillic", kCyrillicShcha, Qt::NoModifier, 32, GameKey::O},
        {"Cyrillic", Qt::Key_8, Qt::NoModifier, 17, GameKey::Eight},
        {"AZERTY", Qt::Key_Underscore, Qt::NoModifier, 17, GameKey::Eight},
        {"AZERTY", Qt::Key_8, Qt::ShiftModifier, 17, GameKey::Eight},
        {"Dvorak", Qt::Key_T, Qt::NoModifier, 45, GameKey::K},
        {"Dvorak", Qt::Key_C, Qt::NoModifier, 31, GameKey::I},
        {"Dvorak", Qt::Key_K, Qt::NoModifier, 55, std::nullopt},  // Dvorak's K stands where V does
        {"QWERTZ", Qt::Key_Z, Qt::NoModifier, 29, std::nullopt},
        {"US", Qt::Key_J, Qt::NoModifier, 44, std::nullopt},
        {"US keypad", Qt::Key_8, Qt::KeypadModifier, 80, std::nullopt},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(GameKeyOf(c.qtKey, c.modifiers, c.scanCode, kX11ScanCodes), c.expected)
            << c.layout << " key code " << c.qtKey << " scan code " << c.scanCode;
    }
}

// Windows numbers the places otherwise: 17 is W there, and the 8 is 9.
TEST(GameKeyByPlaceTest, WindowsScanCodes) {
    const PlaceCase cases[] = {
        {"US", Qt::Key_W, Qt::NoModifier, 0x11, std::nullopt},
        {"Cyrillic", Qt::Key_8, Qt::NoModifier, 0x09, GameKey::Eight},
        {"Cyrillic", kCyrillicEl, Qt::NoModifier, 0x25, GameKey::K},
        {"Cyrillic", kCyrillicSha, Qt::NoModifier, 0x17, GameKey::I},
        {"Cyrillic", kCyrillicGhe, Qt::NoModifier, 0x16, GameKey::U},
        {"Cyrillic", kCyrillicShcha, Qt::NoModifier, 0x18, GameKey::O},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(GameKeyOf(c.qtKey, c.modifiers, c.scanCode, kWindowsScanCodes), c.expected) << c.scanCode;
}

// Without a scan code (or without a table) the key code names the key.
TEST(GameKeyByPlaceTest, KeyCodesWithoutAScanCode) {
    const PlaceCase cases[] = {
        {"any", Qt::Key_8, Qt::NoModifier, 0, GameKey::Eight}, {"any", Qt::Key_K, Qt::ShiftModifier, 0, GameKey::K},
        {"any", Qt::Key_I, Qt::NoModifier, 0, GameKey::I},     {"any", Qt::Key_U, Qt::NoModifier, 0, GameKey::U},
        {"any", Qt::Key_O, Qt::NoModifier, 0, GameKey::O},     {"any", kCyrillicEl, Qt::NoModifier, 0, {}},
        {"any", Qt::Key_8, Qt::KeypadModifier, 0, {}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(GameKeyOf(c.qtKey, c.modifiers, c.scanCode, kX11ScanCodes), c.expected) << c.qtKey;
        EXPECT_EQ(GameKeyOf(c.qtKey, c.modifiers, c.scanCode, {}), c.expected) << c.qtKey;
    }
    EXPECT_EQ(GameKeyOf(Qt::Key_K, Qt::NoModifier, 45, {}), GameKey::K);
}

TEST(GameKeyByPlaceTest, ArrowsEnterAndSpaceStandInAndTheKeypadStaysOut) {
    const std::pair<int, std::optional<GameKey>> cases[] = {
        {Qt::Key_Up, GameKey::Eight}, {Qt::Key_Down, GameKey::K},  {Qt::Key_Return, GameKey::I},
        {Qt::Key_Enter, GameKey::I},  {Qt::Key_Space, GameKey::I}, {Qt::Key_Left, GameKey::U},
        {Qt::Key_Right, GameKey::O},  {Qt::Key_Tab, std::nullopt}, {Qt::Key_Escape, std::nullopt},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(GameKeyOf(key, Qt::NoModifier, 0), expected) << key;
        EXPECT_EQ(GameKeyOf(key, Qt::ShiftModifier, 111), expected) << key;  // a scan code changes nothing
        EXPECT_EQ(GameKeyOf(key, Qt::KeypadModifier, 0), std::nullopt) << key;
    }
}

struct WindowKeyCase {
    Qt::Key key;
    int32_t cursor;  // from 2 on the race menu
};

void PrintTo(const WindowKeyCase& c, std::ostream* os) { *os << "key " << c.key << " cursor " << c.cursor; }

class StandInKeyTest : public WindowTest, public ::testing::WithParamInterface<WindowKeyCase> {};

TEST_P(StandInKeyTest, ArrowsMoveTheRaceMenuCursor) {
    ShowScreen(ScreenRaceMenu, 2);
    QTest::keyClick(&view(), GetParam().key);
    EXPECT_EQ(screen().menuCursor, GetParam().cursor);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

INSTANTIATE_TEST_SUITE_P(Keys, StandInKeyTest,
                         ::testing::Values(WindowKeyCase{Qt::Key_Up, 1}, WindowKeyCase{Qt::Key_Down, 3},
                                           WindowKeyCase{Qt::Key_Left, 2}, WindowKeyCase{Qt::Key_Right, 2}));

// Enter and Space press the highlighted button like I: the first button shows last
// week's results.
TEST_F(WindowTest, EnterAndSpacePressTheHighlightedButton) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        ShowScreen(ScreenRaceMenu, 0);
        QTest::keyClick(&view(), key);
        EXPECT_EQ(screen().screenState, ScreenLastWeek1) << key;
    }
}

// A Cyrillic layout's letters on the places of I and K press and move as I and K do.
TEST_F(WindowTest, OriginalKeysByScanCodeUnderACyrillicLayout) {
    const auto press = [&](int key, quint32 scanCode) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, scanCode, 0, 0, QString());
        QCoreApplication::sendEvent(&view(), &event);
    };
    ShowScreen(ScreenRaceMenu, 2);
    press(kCyrillicEl, 45);  // K's place
    EXPECT_EQ(screen().menuCursor, 3);
    press(Qt::Key_8, 17);
    press(Qt::Key_8, 17);
    EXPECT_EQ(screen().menuCursor, 1);
    press(kCyrillicSha, 31);  // I's place
    EXPECT_EQ(screen().screenState, ScreenJockeyList1);
}

// While the player rides, the arrows steer, Space whips.
TEST_F(WindowTest, ArrowsAndSpaceRide) {
    EnterTestField(world(), 6, 0);
    ShowScreen(ScreenRaceMenu, 4);
    const auto announcement = OnNextModal([](QWidget* box) { ClickButton(box, "OK"); });  // the mount announcement
    QTest::keyClick(&view(), Qt::Key_Return);
    ASSERT_EQ(screen().screenState, ScreenRaceCard);
    QTest::keyClick(&view(), Qt::Key_Space);
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    ASSERT_NE(game->race.playerRunner, -1);
    window->StopRaceTimer();
    QTest::keyClick(&view(), Qt::Key_Space);
    EXPECT_EQ(game->race.whipCount[game->race.playerRunner], 1);
}

// However a menu closes, the game's keys act at once: the keys go to whatever has the
// focus, as a real key press does, never straight to the view.
class KeysAfterAMenuTest : public WindowTest {
  protected:
    // Opens the menu bar's popup `index` with a click on its title.
    QMenu* OpenMenu(int index) {
        QMenuBar* bar = window->menuBar();
        QAction* title = bar->actions().value(index);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == title->menu(); }, 2000));
        return title->menu();
    }
    // A key pressed on the keyboard: it goes to the window and on to its focus.
    void Press(Qt::Key key) {
        QTest::keyClick(window->windowHandle(), key);
        QCoreApplication::processEvents();
    }
    void ExpectKeysAct() {
        ShowScreen(ScreenRaceMenu, 2);
        Press(Qt::Key_K);
        EXPECT_EQ(screen().menuCursor, 3);
        Press(Qt::Key_8);
        EXPECT_EQ(screen().menuCursor, 2);
    }
};

TEST_F(KeysAfterAMenuTest, EscapeClosingAMenuGivesTheKeysBack) {
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        QMenu* menu = OpenMenu(index);
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
        QCoreApplication::processEvents();  // a player's next key comes after the events of now
        ExpectKeysAct();
    }
}

TEST_F(KeysAfterAMenuTest, AnItemChosenWithTheKeyboardGivesTheKeysBack) {
    QMenu* menu = OpenMenu(1);  // 表示
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);  // 等倍, already chosen
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    QCoreApplication::processEvents();
    ExpectKeysAct();
    ForgetViewSettings();
}

}  // namespace
}  // namespace brn::testing
