// The race speed changes only the timer's interval: a ridden race driven by the real
// timer, with the same keys at the same ticks, leaves the same saved game at 4倍速 as at
// 標準.

#include <gtest/gtest.h>

#include <array>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "ui/modal.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"
#include "world/files.h"

namespace brn::testing {
namespace {

// The rider's keys, fixed per tick: pushes, holds, whips and lane changes.
std::optional<Qt::Key> KeyAtTick(int32_t tick) {
    if (tick % 7 == 0) return Qt::Key_8;
    if (tick % 11 == 3) return Qt::Key_U;
    if (tick % 13 == 5) return Qt::Key_O;
    if (tick % 9 == 2) return Qt::Key_I;
    if (tick % 17 == 4) return Qt::Key_K;
    return std::nullopt;
}

// Presses the key of the coming tick just before the window's race timer runs it.
class KeysBeforeEveryTick : public QObject {
  public:
    KeysBeforeEveryTick(MainWindow& window, Game& game) : window_(window), game_(game) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Timer &&
            window_.shell().screen().screenState == ScreenRaceView && game_.race.raceTick != lastTick_) {
            lastTick_ = game_.race.raceTick;
            if (const std::optional<Qt::Key> key = KeyAtTick(lastTick_)) {
                QTest::keyClick(&window_.view(), *key);
                ++pressed;
            }
        }
        return false;
    }

    int pressed = 0;

  private:
    MainWindow& window_;
    Game& game_;
    int32_t lastTick_ = -1;
};

// What a ride leaves: the saved game, and the race's own record of the keys' effect.
struct Ride {
    Bytes saved;
    int32_t ticks = 0;
    int pressed = 0;
    std::array<int32_t, kMaxRunners> whipCount{};
    std::array<int32_t, kMaxRunners> finishTick{};
    std::array<int32_t, kMaxRunners> finishOrder{};
};

class SpeedTest : public WindowTest {
  protected:
    // Rides a 1,000 m race from 130 m before the line at a speed.
    Ride RideAtSpeed(int speed) {
        EXPECT_EQ(window->raceTimerInterval(), 100);
        window->findChild<QAction*>(QStringLiteral("speed%1").arg(speed))->trigger();
        EXPECT_EQ(window->raceTimerInterval(), 100 / speed);

        EnterTestField(world(), 6, 0);
        ShowScreen(ScreenRaceMenu, 4);
        const auto announcement = OnNextModal([](QWidget* box) { ClickButton(box, "OK"); });  // the mount announcement
        QTest::keyClick(&view(), Qt::Key_I);
        EXPECT_EQ(screen().screenState, ScreenRaceCard);
        KeysBeforeEveryTick keys(*window, *game);
        window->installEventFilter(&keys);
        QTest::keyClick(&view(), Qt::Key_I);
        EXPECT_EQ(screen().screenState, ScreenRaceView);
        EXPECT_NE(game->race.playerRunner, -1);
        // Every runner 130 m before the line, before the first tick: a short race.
        for (int32_t k = 0; k < game->race.fieldSize; ++k) game->race.runners[k].position = kFinishLine - 13000;
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen().screenState == ScreenRaceResult; }, 120000));
        window->removeEventFilter(&keys);
        EXPECT_GT(keys.pressed, 10);
        EXPECT_GT(game->race.whipCount[game->race.playerRunner], 0);
        const RaceState& race = game->race;
        return Ride{EncodeSavedGame(world()), race.raceTick,   keys.pressed,
                    race.whipCount,           race.finishTick, race.finishOrder};
    }
};

TEST_F(SpeedTest, FourTimesSpeedRidesTheSameRaceAsStandard) {
    const Ride standard = RideAtSpeed(1);

    // A fresh window and game for the second ride.
    window.reset();
    std::filesystem::remove_all(folder);
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    const Ride fast = RideAtSpeed(4);
    EXPECT_EQ(fast.ticks, standard.ticks);
    EXPECT_EQ(fast.pressed, standard.pressed);
    EXPECT_EQ(fast.whipCount, standard.whipCount);
    EXPECT_EQ(fast.finishTick, standard.finishTick);
    EXPECT_EQ(fast.finishOrder, standard.finishOrder);
    EXPECT_TRUE(fast.saved == standard.saved) << "the saved games differ";
    ForgetViewSettings();
}

}  // namespace
}  // namespace brn::testing
