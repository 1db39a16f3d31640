// The keys: the five game keys and R by their place on the keyboard (native scan codes,
// one table per platform) or, without a scan code, by key code; the arrows, Enter and
// Space standing in for them; the keypad left out. Then what they do in the window: on
// the race menu, and to the player's runner in a race.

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

// Qt names a Cyrillic letter's key by the capital letter's code point; these five lie
// where K, I, U, O and R do on a US keyboard.
constexpr int kCyrillicEl = 0x041B;     // Л
constexpr int kCyrillicSha = 0x0428;    // Ш
constexpr int kCyrillicGhe = 0x0413;    // Г
constexpr int kCyrillicShcha = 0x0429;  // Щ
constexpr int kCyrillicKa = 0x041A;     // К

// Which scan codes a key press is read with: a platform's table, none, or the table of
// the platform the tests run on.
enum class Codes { X11, Windows, None, Native };

struct KeyCase {
    const char* layout;
    int qtKey;  // what the layout makes of the key
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;  // 0: the platform gave none
    Codes codes;
    std::optional<GameKey> expected;
};

std::optional<GameKey> GameKeyOf(const KeyCase& c) {
    switch (c.codes) {
        case Codes::X11:
            return brn::GameKeyOf(c.qtKey, c.modifiers, c.scanCode, kX11ScanCodes);
        case Codes::Windows:
            return brn::GameKeyOf(c.qtKey, c.modifiers, c.scanCode, kWindowsScanCodes);
        case Codes::None:
            return brn::GameKeyOf(c.qtKey, c.modifiers, c.scanCode, {});
        case Codes::Native:
            return brn::GameKeyOf(c.qtKey, c.modifiers, c.scanCode);
    }
    return std::nullopt;
}

// Every key the game reads, by its place where the platform gives a scan code (X11's key
// codes name the places of a US keyboard's 8, K, I, U, O and R; Windows numbers them
// otherwise, 17 being W there), by its key code where it gives none, with or without
// Shift; the arrows, Enter and Space stand in whatever the scan code; the keypad and
// every other key give nothing.
TEST(GameKeyTest, EveryKeyByItsPlaceOrItsCode) {
    const auto none = std::nullopt;
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const KeyCase cases[] = {
        {"Cyrillic", kCyrillicEl, plain, 45, Codes::X11, GameKey::K},
        {"Cyrillic", kCyrillicSha, plain, 31, Codes::X11, GameKey::I},
        {"Cyrillic", kCyrillicGhe, plain, 30, Codes::X11, GameKey::U},
        {"Cyrillic", kCyrillicShcha, plain, 32, Codes::X11, GameKey::O},
        {"Cyrillic", kCyrillicKa, plain, 27, Codes::X11, GameKey::R},
        {"Cyrillic", Qt::Key_8, plain, 17, Codes::X11, GameKey::Eight},
        {"AZERTY", Qt::Key_Underscore, plain, 17, Codes::X11, GameKey::Eight},
        {"AZERTY", Qt::Key_8, shift, 17, Codes::X11, GameKey::Eight},
        {"Dvorak", Qt::Key_T, plain, 45, Codes::X11, GameKey::K},
        {"Dvorak", Qt::Key_C, plain, 31, Codes::X11, GameKey::I},
        {"Dvorak", Qt::Key_P, plain, 27, Codes::X11, GameKey::R},
        {"Dvorak", Qt::Key_R, plain, 32, Codes::X11, GameKey::O},  // Dvorak's R stands where O does
        {"Dvorak", Qt::Key_K, plain, 55, Codes::X11, none},        // and its K where V does
        {"QWERTZ", Qt::Key_Z, plain, 29, Codes::X11, none},
        {"US", Qt::Key_J, plain, 44, Codes::X11, none},
        {"US", Qt::Key_R, shift, 27, Codes::X11, GameKey::R},
        {"US keypad", Qt::Key_8, keypad, 80, Codes::X11, none},
        // Shift turns the main row's 8 into another symbol; its place still names it.
        {"US", Qt::Key_Asterisk, shift, 17, Codes::Native, GameKey::Eight},
        {"UK", Qt::Key_ParenLeft, shift, 17, Codes::Native, GameKey::Eight},
        {"US keypad", Qt::Key_Asterisk, plain, 63, Codes::Native, none},
        {"US", Qt::Key_I, shift, 31, Codes::Native, GameKey::I},
        {"US", Qt::Key_O, plain, 32, Codes::Native, GameKey::O},
        {"US", Qt::Key_U, plain, 30, Codes::Native, GameKey::U},
        {"US", Qt::Key_W, plain, 0x11, Codes::Windows, none},
        {"US", Qt::Key_R, plain, 0x13, Codes::Windows, GameKey::R},
        {"Cyrillic", Qt::Key_8, plain, 0x09, Codes::Windows, GameKey::Eight},
        {"Cyrillic", kCyrillicEl, plain, 0x25, Codes::Windows, GameKey::K},
        {"Cyrillic", kCyrillicSha, plain, 0x17, Codes::Windows, GameKey::I},
        {"Cyrillic", kCyrillicGhe, plain, 0x16, Codes::Windows, GameKey::U},
        {"Cyrillic", kCyrillicShcha, plain, 0x18, Codes::Windows, GameKey::O},
        {"Cyrillic", kCyrillicKa, plain, 0x13, Codes::Windows, GameKey::R},
        // Without a scan code, or without a table, the key code names the key.
        {"any", Qt::Key_8, plain, 0, Codes::X11, GameKey::Eight},
        {"any", Qt::Key_K, shift, 0, Codes::X11, GameKey::K},
        {"any", Qt::Key_I, plain, 0, Codes::None, GameKey::I},
        {"any", Qt::Key_U, plain, 0, Codes::X11, GameKey::U},
        {"any", Qt::Key_O, plain, 0, Codes::None, GameKey::O},
        {"any", Qt::Key_R, plain, 0, Codes::X11, GameKey::R},
        {"any", Qt::Key_R, shift, 0, Codes::None, GameKey::R},
        {"any", Qt::Key_K, plain, 45, Codes::None, GameKey::K},
        {"any", kCyrillicEl, plain, 0, Codes::X11, none},
        {"any", kCyrillicKa, plain, 0, Codes::None, none},
        {"any", Qt::Key_8, keypad, 0, Codes::None, none},
        // The stand-ins, whatever the scan code; not on the keypad.
        {"any", Qt::Key_Up, plain, 0, Codes::Native, GameKey::Eight},
        {"any", Qt::Key_Down, plain, 0, Codes::Native, GameKey::K},
        {"any", Qt::Key_Return, plain, 0, Codes::Native, GameKey::I},
        {"any", Qt::Key_Enter, plain, 0, Codes::Native, GameKey::I},
        {"any", Qt::Key_Space, plain, 0, Codes::Native, GameKey::I},
        {"any", Qt::Key_Left, plain, 0, Codes::Native, GameKey::U},
        {"any", Qt::Key_Right, plain, 0, Codes::Native, GameKey::O},
        {"any", Qt::Key_Up, shift, 111, Codes::X11, GameKey::Eight},
        {"any", Qt::Key_Space, shift, 111, Codes::Windows, GameKey::I},
        {"any", Qt::Key_Right, shift, 111, Codes::X11, GameKey::O},
        {"any", Qt::Key_Up, keypad, 0, Codes::Native, none},
        {"any", Qt::Key_Enter, keypad, 0, Codes::Native, none},
        {"any", Qt::Key_Left, keypad, 0, Codes::Native, none},
        {"any", Qt::Key_Tab, plain, 0, Codes::Native, none},
        {"any", Qt::Key_Escape, plain, 0, Codes::Native, none},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(GameKeyOf(c), c.expected)
            << c.layout << " key code " << c.qtKey << " modifiers " << c.modifiers.toInt() << " scan code "
            << c.scanCode << " table " << static_cast<int>(c.codes);
    }
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    EXPECT_EQ(NativeScanCodes().data(), kX11ScanCodes.data());
#endif
}

struct CursorCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int32_t cursor;  // from 2 on the race menu
};

// Readable and stable test names (the default prints the bytes of the case).
void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << "key " << c.key << " modifiers " << c.modifiers.toInt() << " cursor " << c.cursor;
}

class CursorKeyTest : public WindowTest, public ::testing::WithParamInterface<CursorCase> {};

// 8 and K (with Shift too) and the arrows Up and Down move the race menu's cursor; Left,
// Right, U, the keypad's 8 and other keys leave it.
TEST_P(CursorKeyTest, KeysMoveTheRaceMenuCursor) {
    const CursorCase c = GetParam();
    ShowScreen(ScreenRaceMenu, 2);
    QTest::keyClick(&view(), c.key, c.modifiers);
    EXPECT_EQ(screen().menuCursor, c.cursor);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorKeyTest,
    ::testing::Values(CursorCase{Qt::Key_K, Qt::NoModifier, 3}, CursorCase{Qt::Key_K, Qt::ShiftModifier, 3},
                      CursorCase{Qt::Key_8, Qt::NoModifier, 1}, CursorCase{Qt::Key_8, Qt::ShiftModifier, 1},
                      CursorCase{Qt::Key_Up, Qt::NoModifier, 1}, CursorCase{Qt::Key_Down, Qt::NoModifier, 3},
                      CursorCase{Qt::Key_8, Qt::KeypadModifier, 2}, CursorCase{Qt::Key_2, Qt::NoModifier, 2},
                      CursorCase{Qt::Key_J, Qt::NoModifier, 2}, CursorCase{Qt::Key_U, Qt::NoModifier, 2},
                      CursorCase{Qt::Key_Left, Qt::NoModifier, 2}, CursorCase{Qt::Key_Right, Qt::NoModifier, 2}));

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

// While the player rides, every riding key acts on the player's runner as it should: 8
// and Up urge (the surge set to 17 for 2 of the reserve), K and Down restrain (17 off the
// surge, 2 onto the reserve), I, Enter and Space whip, U and Left move in, O and Right
// move out unless a runner is level on that side; the keypad and other keys do nothing.
TEST_F(WindowTest, RidingKeysActOnThePlayersRunner) {
    struct RideCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int32_t levelInLane;  // a runner level with the player's in this lane; 0 none
        int32_t lane;         // the player's runner's after the key, from lane 5
        int32_t surge;        // from 5
        int32_t reserve;      // from 0
        int32_t whips;        // from 0
    };
    const RideCase cases[] = {
        {Qt::Key_8, Qt::NoModifier, 0, 5, 17, -2, 0},    {Qt::Key_8, Qt::ShiftModifier, 0, 5, 17, -2, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, 5, 17, -2, 0},   {Qt::Key_K, Qt::NoModifier, 0, 5, -12, 2, 0},
        {Qt::Key_Down, Qt::NoModifier, 0, 5, -12, 2, 0}, {Qt::Key_I, Qt::NoModifier, 0, 5, 5, 0, 1},
        {Qt::Key_I, Qt::ShiftModifier, 0, 5, 5, 0, 1},   {Qt::Key_Space, Qt::NoModifier, 0, 5, 5, 0, 1},
        {Qt::Key_Return, Qt::NoModifier, 0, 5, 5, 0, 1}, {Qt::Key_Enter, Qt::NoModifier, 0, 5, 5, 0, 1},
        {Qt::Key_U, Qt::NoModifier, 0, 4, 5, 0, 0},      {Qt::Key_Left, Qt::NoModifier, 0, 4, 5, 0, 0},
        {Qt::Key_U, Qt::NoModifier, 4, 5, 5, 0, 0},      {Qt::Key_O, Qt::NoModifier, 0, 6, 5, 0, 0},
        {Qt::Key_Right, Qt::NoModifier, 0, 6, 5, 0, 0},  {Qt::Key_O, Qt::NoModifier, 6, 5, 5, 0, 0},
        {Qt::Key_U, Qt::NoModifier, 6, 4, 5, 0, 0},      {Qt::Key_8, Qt::KeypadModifier, 0, 5, 5, 0, 0},
        {Qt::Key_2, Qt::KeypadModifier, 0, 5, 5, 0, 0},  {Qt::Key_J, Qt::NoModifier, 0, 5, 5, 0, 0},
        {Qt::Key_R, Qt::NoModifier, 0, 5, 5, 0, 0},
    };
    EnterTestField(world(), 6, 0);
    ShowScreen(ScreenRaceMenu, 4);
    const auto announcement = OnNextModal([](QWidget* box) { ClickButton(box, "OK"); });  // the mount announcement
    QTest::keyClick(&view(), Qt::Key_I);
    ASSERT_EQ(screen().screenState, ScreenRaceCard);
    QTest::keyClick(&view(), Qt::Key_I);
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    window->StopRaceTimer();  // the keys act between two steps
    RaceState& race = game->race;
    const int32_t own = race.playerRunner;
    ASSERT_NE(own, -1);
    const int32_t other = own == 0 ? 1 : 0;
    for (const RideCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "key " << c.key << " modifiers " << c.modifiers.toInt() << " beside lane " << c.levelInLane);
        // The field spread out 20 m apart behind the player's runner, one of them level
        // with it where the case says.
        for (int32_t k = 0; k < race.fieldSize; ++k) race.runners[k].position = 300000 - 2000 * k;
        race.runners[own].position = 400000;
        race.runners[own].lane = 5;
        race.runners[own].surge = 5;
        race.runners[own].reserve = 0;
        race.whipCount[own] = 0;
        if (c.levelInLane != 0) {
            race.runners[other].position = race.runners[own].position;
            race.runners[other].lane = c.levelInLane;
        }
        QTest::keyClick(&view(), c.key, c.modifiers);
        EXPECT_EQ(race.runners[own].lane, c.lane);
        EXPECT_EQ(race.runners[own].surge, c.surge);
        EXPECT_EQ(race.runners[own].reserve, c.reserve);
        EXPECT_EQ(race.whipCount[own], c.whips);
        EXPECT_EQ(screen().screenState, ScreenRaceView);
    }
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
