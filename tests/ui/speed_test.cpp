// The race speed changes only the timer's interval: a ridden race driven by the real
// timer, with the same keys at the same ticks, leaves the same saved game at 4倍速 as at
// 標準, and as when the speed changes while the race runs.

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include <QAbstractEventDispatcher>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "ui/before_each_tick.h"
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
class KeysBeforeEveryTick : public BeforeEachTick {
  public:
    using BeforeEachTick::BeforeEachTick;

    int pressed = 0;

  protected:
    void OnTick(int32_t tick) override {
        if (const std::optional<Qt::Key> key = KeyAtTick(tick)) {
            QTest::keyClick(&window().view(), *key);
            ++pressed;
        }
    }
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

// The intervals of the timers running on the window, as the event loop has them.
std::vector<int> TimerIntervals(QObject& window) {
    std::vector<int> intervals;
    for (const QAbstractEventDispatcher::TimerInfo& timer :
         QAbstractEventDispatcher::instance()->registeredTimers(&window))
        intervals.push_back(timer.interval);
    return intervals;
}

// A speed chosen in the 表示 menu once the race has run so many ticks.
struct SpeedChange {
    int32_t tick;
    int speed;
};

class SpeedTest : public WindowTest {
  protected:
    // A fresh window and game for a second ride.
    void Restart() {
        window.reset();
        std::filesystem::remove_all(folder);
        SetUp();
    }

    QAction* SpeedItem(int speed) { return window->findChild<QAction*>(QStringLiteral("speed%1").arg(speed)); }

    // Rides a 1,000 m race from 130 m before the line at a speed, changed in the middle
    // of the race as `changes` say. Each change reaches the running race timer at once.
    Ride RideAtSpeed(int speed, const std::vector<SpeedChange>& changes = {}) {
        EXPECT_EQ(window->raceTimerInterval(), 100);
        SpeedItem(speed)->trigger();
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
        EXPECT_EQ(TimerIntervals(*window), std::vector<int>{100 / speed});
        for (const SpeedChange& change : changes) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return game->race.raceTick >= change.tick; }, 60000));
            EXPECT_EQ(screen().screenState, ScreenRaceView) << "the race ended before tick " << change.tick;
            SpeedItem(change.speed)->trigger();
            EXPECT_TRUE(SpeedItem(change.speed)->isChecked());
            EXPECT_TRUE(window->raceTimerRunning());
            EXPECT_EQ(TimerIntervals(*window), std::vector<int>{100 / change.speed}) << "at tick " << change.tick;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen().screenState == ScreenRaceResult; }, 120000));
        EXPECT_TRUE(TimerIntervals(*window).empty());
        window->removeEventFilter(&keys);
        EXPECT_GT(keys.pressed, 10);
        EXPECT_GT(game->race.whipCount[game->race.playerRunner], 0);
        const RaceState& race = game->race;
        return Ride{EncodeSavedGame(world()), race.raceTick,   keys.pressed,
                    race.whipCount,           race.finishTick, race.finishOrder};
    }
};

// The same race, key for key, to the same saved game.
void ExpectSameRace(const Ride& ride, const Ride& other) {
    EXPECT_EQ(ride.ticks, other.ticks);
    EXPECT_EQ(ride.pressed, other.pressed);
    EXPECT_EQ(ride.whipCount, other.whipCount);
    EXPECT_EQ(ride.finishTick, other.finishTick);
    EXPECT_EQ(ride.finishOrder, other.finishOrder);
    EXPECT_TRUE(ride.saved == other.saved) << "the saved games differ";
}

TEST_F(SpeedTest, FourTimesSpeedRidesTheSameRaceAsStandard) {
    const Ride standard = RideAtSpeed(1);
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    ExpectSameRace(RideAtSpeed(4), standard);
    ForgetViewSettings();
}

// 標準 at first, 4倍速 after ten ticks, 2倍速 after thirty: the same race as at 2倍速 all along.
TEST_F(SpeedTest, ASpeedChosenDuringTheRaceChangesOnlyTheInterval) {
    const Ride changed = RideAtSpeed(1, {{10, 4}, {30, 2}});
    EXPECT_GT(changed.ticks, 30);
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    ExpectSameRace(changed, RideAtSpeed(2));
    ForgetViewSettings();
}

}  // namespace
}  // namespace brn::testing
