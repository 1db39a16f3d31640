#pragma once
// A small game to draw: the fixture world of tests/fixtures with its clock in June, a
// canvas that records every call, the shell's screen values and the race view's memory.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/recording_canvas.h"
#include "fixtures/small_world.h"
#include "screens/paint.h"
#include "world/sjis.h"

namespace brn::testing {

using fixtures::BlitCall;
using fixtures::RecordingCanvas;
using fixtures::TextCall;
using fixtures::Tile;

inline const std::string& FooterText() {
    static const std::string footer = Cp932FromOwnText("[Ｉ]キーを押すか、左クリックをしてください。");
    return footer;
}

class ScreenTest : public ::testing::Test {
  protected:
    ScreenTest() : game(fixtures::MakeSmallGame()) {}

    World& world() { return game->world; }
    RaceState& race() { return game->race; }

    void Paint(ScreenState state) {
        canvas.Clear();
        screen.screenState = state;
        PaintScreen(*game, screen, raceView, canvas);
    }

    std::unique_ptr<Game> game;
    ScreenContext screen;
    RaceView raceView;
    RecordingCanvas canvas;
};

}  // namespace brn::testing
