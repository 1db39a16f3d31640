// Screen flow without a window: the paging screens, the two button screens, the cursor
// keys and the mouse ranges.

#include <gtest/gtest.h>

#include "shell/shell_fixture.h"

namespace brn::testing {
namespace {

// One row of the screen table: the screen put up first and the one a confirming input must lead
// to.
struct PageStep {
    ScreenState from;
    ScreenState to;
};

class PagingTest : public ShellTest, public ::testing::WithParamInterface<PageStep> {};

// Every paging screen goes on to its next page by the I key and by a left click anywhere.
TEST_P(PagingTest, IKeyAndClickConfirm) {
    // Both inputs run on the same shell. The first pass leaves it on the target screen, so the
    // start screen is put up again before the click.
    const PageStep step = GetParam();
    for (int input = 0; input < 2; ++input) {
        // Cursor 1 is used because a handler that reset the cursor to 0 would then be caught by
        // the menuCursor check below.
        ShowScreen(step.from, 1);
        // The repaint list has to be empty here, or the repaint left by the key pass would make
        // the click pass count two instead of one.
        platform.Forget();
        if (input == 0) {
            shell->KeyDown(GameKey::I);
        } else {
            // x 373 lies right of the button columns used elsewhere (105 to 270 and 110 to 275),
            // so this click cannot be passing because it hit a button's range.
            shell->LeftClick(373, 0);
        }
        EXPECT_EQ(screen().screenState, step.to)
            << "from " << static_cast<int32_t>(step.from) << (input ? " by click" : " by key");
        EXPECT_EQ(screen().menuCursor, 1);
        // ASSERT rather than EXPECT: with an empty list the next line would read past the end.
        ASSERT_EQ(platform.repaints.size(), 1u);
        EXPECT_EQ(platform.repaints[0], Repaint::Erase);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StateTable, PagingTest,
    ::testing::Values(PageStep{ScreenJockeyList1, ScreenJockeyList2}, PageStep{ScreenJockeyList2, ScreenJockeyList3},
                      PageStep{ScreenJockeyList3, ScreenRaceMenu}, PageStep{ScreenLastWeek1, ScreenLastWeek2},
                      PageStep{ScreenLastWeek2, ScreenLastWeek3}, PageStep{ScreenLastWeek3, ScreenLastWeek4},
                      PageStep{ScreenLastWeek4, ScreenLastWeek5}, PageStep{ScreenLastWeek5, ScreenRaceMenu},
                      PageStep{ScreenHorseRecord, ScreenRaceMenu}, PageStep{ScreenOddsTable, ScreenRaceCard},
                      PageStep{ScreenPrizeTable, ScreenRaceCard}, PageStep{ScreenTopHorses, ScreenTopJockeys}));

TEST_F(ShellTest, PagingScreensIgnoreEveryOtherKey) {
    ShowScreen(ScreenJockeyList1);
    for (GameKey key : {GameKey::Eight, GameKey::K, GameKey::U, GameKey::O}) shell->KeyDown(key);
    EXPECT_EQ(screen().screenState, ScreenJockeyList1);
    EXPECT_TRUE(platform.repaints.empty());
}

// There is no ShowScreen here: the test relies on the fixture starting on the title. The point
// 150, 300 would be inside button 4 on the race menu, and the empty log also rules out dialogs,
// messages and sounds.
TEST_F(ShellTest, TitleIgnoresKeysAndClicks) {
    for (GameKey key : {GameKey::Eight, GameKey::K, GameKey::I, GameKey::U, GameKey::O}) shell->KeyDown(key);
    shell->LeftClick(150, 300);
    shell->MouseMove(150, 300);
    EXPECT_EQ(screen().screenState, ScreenTitle);
    EXPECT_TRUE(platform.repaints.empty());
    EXPECT_TRUE(platform.log.empty());
}

TEST_F(ShellTest, RaceViewIgnoresClicksAndMoves) {
    // Cursor 2 makes a wrong highlight visible: 200, 140 is inside button 0 on both button
    // screens, so handling the move as theirs would change the cursor to 0.
    ShowScreen(ScreenRaceView, 2);
    shell->LeftClick(200, 260);
    shell->MouseMove(200, 140);
    EXPECT_EQ(screen().screenState, ScreenRaceView);
    EXPECT_EQ(screen().menuCursor, 2);
    EXPECT_TRUE(platform.repaints.empty());
}

// The button number serves both as the cursor position for the key and as the index of the
// button's top edge for the click.
struct ButtonPress {
    int32_t button;
    ScreenState to;
};

class RaceMenuButtonTest : public ShellTest, public ::testing::WithParamInterface<ButtonPress> {};

TEST_P(RaceMenuButtonTest, KeyOnTheCursorAndClickOnTheButtonAgree) {
    const ButtonPress press = GetParam();
    // Top edges of the five race menu buttons, 40 apart. Together with x 105 each click lands on
    // the button's top left corner, which still counts as inside.
    static constexpr int32_t kButtonTop[] = {120, 160, 200, 240, 280};
    ShowScreen(ScreenRaceMenu, press.button);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, press.to);
    // The highlight starts elsewhere for buttons 0, 1 and 3 (on 4, 3 and 1), so there the click
    // must go by its position and not by the cursor.
    ShowScreen(ScreenRaceMenu, 4 - press.button);
    shell->LeftClick(105, kButtonTop[press.button]);
    EXPECT_EQ(screen().screenState, press.to);
    // The key press has left its own repaints in the list, so only the last one is known to belong
    // to the click.
    EXPECT_EQ(platform.repaints.back(), Repaint::Erase);
}

// Button 3 leads back to the race menu because the settings dialog opens over it. Button 2 gets
// through the horse browser because the fake always answers with a choice.
INSTANTIATE_TEST_SUITE_P(StateTable, RaceMenuButtonTest,
                         ::testing::Values(ButtonPress{0, ScreenLastWeek1}, ButtonPress{1, ScreenJockeyList1},
                                           ButtonPress{2, ScreenHorseRecord}, ButtonPress{3, ScreenRaceMenu}));

TEST_F(ShellTest, HorseRecordButtonOpensTheBrowserWhichPicksTheHorse) {
    // The choice must be set before the key press, since the fake browser answers at once while
    // the key is being handled.
    platform.browserChoice = {2, 3};
    ShowScreen(ScreenRaceMenu, 2);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(platform.log, std::vector<std::string>{"browser"});
    EXPECT_EQ(screen().screenState, ScreenHorseRecord);
    EXPECT_EQ(screen().selectedHorse, 243);
}

TEST_F(ShellTest, SettingsButtonOpensTheDialogAndStaysOnTheMenu) {
    ShowScreen(ScreenRaceMenu, 3);
    shell->KeyDown(GameKey::I);
    // Comparing the whole log also proves that no message box or second dialog came up. With no
    // settingsChoice set, the dialog is confirmed with the values it was shown.
    EXPECT_EQ(platform.log, std::vector<std::string>{"settings"});
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(screen().menuCursor, 3);
}

TEST_F(ShellTest, RaceCardButtonsOpenTheTables) {
    // The odds table works its own odds out as it opens.
    game->race.fieldSize = 2;
    // The first horse is rated higher, so its odds must come out lower than the second's, as
    // checked below.
    game->race.raceRating = {1600, 1500};
    // A marker value: if opening the table did not calculate anything, odds[0] would still be
    // exactly 99.9.
    game->race.odds.fill(99.9);
    ShowScreen(ScreenRaceCard, 0);
    shell->KeyDown(GameKey::I);
    EXPECT_EQ(screen().screenState, ScreenOddsTable);
    EXPECT_NE(game->race.odds[0], 99.9);
    EXPECT_LT(game->race.odds[0], game->race.odds[1]);
    ShowScreen(ScreenRaceCard, 0);
    // The right edge and top line of button 1, both still inside. The cursor stays at 0 because a
    // click does not move the highlight.
    shell->LeftClick(275, 190);
    EXPECT_EQ(screen().screenState, ScreenPrizeTable);
    EXPECT_EQ(screen().menuCursor, 0);
}

struct CursorCase {
    ScreenState screen;
    int32_t cursor;
    GameKey key;
    int32_t expected;
};

class CursorKeyTest : public ShellTest, public ::testing::WithParamInterface<CursorCase> {};

// The cursor keys stop at the first and the last button and repaint over the screen.
TEST_P(CursorKeyTest, MovesWithinTheButtons) {
    const CursorCase c = GetParam();
    ShowScreen(c.screen, c.cursor);
    shell->KeyDown(c.key);
    EXPECT_EQ(screen().menuCursor, c.expected);
    EXPECT_EQ(screen().screenState, c.screen);
    // Exactly one repaint is expected even when the cursor is already at the end and does not
    // move, unlike a mouse move over the highlighted button.
    EXPECT_EQ(platform.repaints, std::vector<Repaint>{Repaint::KeepBackground});
}

// The race menu has cursor positions 0 to 4 and the race card 0 to 2. Each screen is tried with a
// real step and with a key pressed at the stop, in both directions.
INSTANTIATE_TEST_SUITE_P(
    Keys, CursorKeyTest,
    ::testing::Values(CursorCase{ScreenRaceMenu, 2, GameKey::Eight, 1},
                      CursorCase{ScreenRaceMenu, 0, GameKey::Eight, 0}, CursorCase{ScreenRaceMenu, 3, GameKey::K, 4},
                      CursorCase{ScreenRaceMenu, 4, GameKey::K, 4}, CursorCase{ScreenRaceCard, 1, GameKey::Eight, 0},
                      CursorCase{ScreenRaceCard, 0, GameKey::Eight, 0}, CursorCase{ScreenRaceCard, 1, GameKey::K, 2},
                      CursorCase{ScreenRaceCard, 2, GameKey::K, 2}));

TEST_F(ShellTest, MoveAndInKeysDoNothingOnTheButtonScreens) {
    for (ScreenState state : {ScreenRaceMenu, ScreenRaceCard}) {
        // From position 1 a step either way would show, because the cursor is not at a stop.
        ShowScreen(state, 1);
        shell->KeyDown(GameKey::U);
        shell->KeyDown(GameKey::O);
        EXPECT_EQ(screen().screenState, state);
        EXPECT_EQ(screen().menuCursor, 1);
    }
    EXPECT_TRUE(platform.repaints.empty());
}

struct PointerCase {
    ScreenState screen;
    int32_t x;
    int32_t y;
    int32_t button;  // -1: no button
};

class PointerTest : public ShellTest, public ::testing::WithParamInterface<PointerCase> {};

// A move onto a button highlights it; the ranges are inclusive at both ends.
TEST_P(PointerTest, MoveHighlightsTheButtonUnderThePointer) {
    const PointerCase c = GetParam();
    // Starting outside the buttons makes every hit a change, including one on button 0. A button
    // already highlighted would give no repaint to check.
    const int32_t start = 9;  // no button has this index
    ShowScreen(c.screen, start);
    shell->MouseMove(c.x, c.y);
    if (c.button < 0) {
        EXPECT_EQ(screen().menuCursor, start);
        EXPECT_TRUE(platform.repaints.empty());
    } else {
        EXPECT_EQ(screen().menuCursor, c.button);
        EXPECT_EQ(platform.repaints, std::vector<Repaint>{Repaint::KeepBackground});
    }
}

// Race menu buttons are 40 apart and span 30: button 0 covers y 120 to 150, 151 to 159 is a gap,
// and button 1 starts at 160. The race card's are uneven: 130 to 160, 190 to 210 and 250 to 270.
// The last two rows use a point that would hit button 0 on either button screen.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PointerTest,
    ::testing::Values(PointerCase{ScreenRaceMenu, 105, 120, 0}, PointerCase{ScreenRaceMenu, 270, 150, 0},
                      PointerCase{ScreenRaceMenu, 104, 130, -1}, PointerCase{ScreenRaceMenu, 271, 130, -1},
                      PointerCase{ScreenRaceMenu, 200, 151, -1}, PointerCase{ScreenRaceMenu, 200, 159, -1},
                      PointerCase{ScreenRaceMenu, 200, 160, 1}, PointerCase{ScreenRaceMenu, 200, 190, 1},
                      PointerCase{ScreenRaceMenu, 200, 200, 2}, PointerCase{ScreenRaceMenu, 200, 230, 2},
                      PointerCase{ScreenRaceMenu, 200, 240, 3}, PointerCase{ScreenRaceMenu, 200, 270, 3},
                      PointerCase{ScreenRaceMenu, 200, 280, 4}, PointerCase{ScreenRaceMenu, 200, 310, 4},
                      PointerCase{ScreenRaceMenu, 200, 311, -1}, PointerCase{ScreenRaceMenu, 200, 119, -1},
                      PointerCase{ScreenRaceCard, 110, 130, 0}, PointerCase{ScreenRaceCard, 275, 160, 0},
                      PointerCase{ScreenRaceCard, 109, 140, -1}, PointerCase{ScreenRaceCard, 276, 140, -1},
                      PointerCase{ScreenRaceCard, 200, 161, -1}, PointerCase{ScreenRaceCard, 200, 189, -1},
                      PointerCase{ScreenRaceCard, 200, 190, 1}, PointerCase{ScreenRaceCard, 200, 210, 1},
                      PointerCase{ScreenRaceCard, 200, 211, -1}, PointerCase{ScreenRaceCard, 200, 250, 2},
                      PointerCase{ScreenRaceCard, 200, 270, 2}, PointerCase{ScreenRaceCard, 200, 271, -1},
                      PointerCase{ScreenOddsTable, 200, 140, -1}, PointerCase{ScreenTitle, 200, 140, -1}));

TEST_F(ShellTest, MoveOverTheHighlightedButtonDoesNotRepaint) {
    ShowScreen(ScreenRaceMenu, 2);
    // y 215 is within button 2 (200 to 230), which already has the cursor.
    shell->MouseMove(200, 215);
    EXPECT_TRUE(platform.repaints.empty());
}

// A click in the buttons' column repaints the whole screen even between two buttons;
// outside the column it does nothing.
TEST_F(ShellTest, ClickBetweenButtonsRepaintsOnlyInTheColumn) {
    ShowScreen(ScreenRaceMenu, 1);
    // y 155 falls in the gap between button 0, ending at 150, and button 1, starting at 160.
    shell->LeftClick(200, 155);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_EQ(platform.repaints, std::vector<Repaint>{Repaint::Erase});
    platform.Forget();
    // y 130 is level with button 0, so only x, beyond 270, keeps this click from pressing it.
    shell->LeftClick(300, 130);
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    EXPECT_TRUE(platform.repaints.empty());
    ShowScreen(ScreenRaceCard, 1);
    // The same on the left side: y 200 is level with button 1, but the race card's column starts
    // at x 110.
    shell->LeftClick(100, 200);
    EXPECT_EQ(screen().screenState, ScreenRaceCard);
    EXPECT_TRUE(platform.repaints.empty());
}

// The click presses the button under the pointer, whatever is highlighted.
TEST_F(ShellTest, ClickIgnoresTheCursor) {
    ShowScreen(ScreenRaceMenu, 4);
    // This is the right edge of button 1, which opens the jockey list, while the cursor stays on
    // 4.
    shell->LeftClick(270, 170);
    EXPECT_EQ(screen().screenState, ScreenJockeyList1);
    EXPECT_EQ(screen().menuCursor, 4);
}

}  // namespace
}  // namespace brn::testing
