#pragma once
// A hook into the window's race timer: OnTick runs when the timer's event for the next
// tick of the race arrives, before the window runs the tick, once for each raceTick. What
// a player presses between two ticks, a test presses there.

#include <QEvent>
#include <QObject>
#include <cstdint>

#include "platform/qt/main_window.h"

namespace brn::testing {

class BeforeEachTick : public QObject {
  public:
    BeforeEachTick(MainWindow& window, const Game& game) : window_(window), game_(game) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Timer &&
            window_.shell().screen().screenState == ScreenRaceView && game_.race.raceTick != lastTick_) {
            lastTick_ = game_.race.raceTick;
            OnTick(lastTick_);
        }
        return false;
    }

  protected:
    // The race has run `tick` steps; the next is about to run.
    virtual void OnTick(int32_t tick) = 0;
    MainWindow& window() { return window_; }

  private:
    MainWindow& window_;
    const Game& game_;
    int32_t lastTick_ = -1;
};

}  // namespace brn::testing
