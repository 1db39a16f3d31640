// Keys, mouse moves and clicks: the cursor and buttons of the race menu and the race
// card, the paging screens, and the player's riding keys in the race view.

#include <array>
#include <span>

#include "raceday/odds.h"
#include "raceday/riding_keys.h"
#include "screens/button_column.h"
#include "shell/horse_browser.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace brn {
namespace {

// Null marks a screen without a button column: MouseMove then ignores the move and LeftClick
// treats the click as Confirm. KeyDown uses the result unchecked, so a screen added to its button
// cases needs a column here too.
const ButtonColumn* ButtonsOf(ScreenState screenState) {
    if (screenState == ScreenRaceMenu) return &kRaceMenuButtons;
    if (screenState == ScreenRaceCard) return &kRaceCardButtons;
    return nullptr;
}

}  // namespace

// False means the code is neither KeyR nor bound. A riding key pressed during a pause is swallowed
// but still reported as handled.
bool Shell::InputDown(std::string_view code) {
    // R stays the replay key, by its place.
    if (code == "KeyR") {
        // Taken before the bindings are looked up, so no binding can shadow it. It also skips the
        // pause check, which does no harm to a paused race because RaceKey ignores R.
        KeyDown(GameKey::R);
        return true;
    }
    const std::optional<BoundAction> action = ActionOfInput(keyBindings_, code);
    if (!action) return false;
    // An action without a game key is taken to be the pause, so a new action of that sort would
    // toggle it as well.
    if (const std::optional<GameKey> key = GameKeyOfAction(*action)) {
        if (!paused_) KeyDown(*key);
    } else {
        TogglePause();
    }
    return true;
}

void Shell::SetKeyBindings(const KeyBindings& bindings) {
    keyBindings_ = bindings;
    const KeyLabels labels = KeyLabelsOf(bindings);
    // The new bindings are already stored here; only the repaint depends on the labels having
    // changed.
    if (labels == game_.keyLabels) return;
    game_.keyLabels = labels;
    RequestRepaint(Repaint::Erase);
}

void Shell::TogglePause() {
    // A pause can begin only in the race view, but ending one is let through on every screen.
    if (!paused_ && screen_.screenState != ScreenRaceView) return;
    // Only a race is paused; the pause ends with it.
    paused_ = !paused_;
    if (paused_) {
        platform_.StopRaceTimer();
    } else {
        platform_.StartRaceTimer();
    }
    platform_.PauseChanged(paused_);
}

// Each screen decides what a key means. The switch has no default, so a screen state that is not
// listed ignores all keys.
void Shell::KeyDown(GameKey key) {
    switch (screen_.screenState) {
        case ScreenTitle:
            return;
        case ScreenRaceView:
            RaceKey(key);
            return;
        case ScreenRaceResult:
            if (key == GameKey::R) {
                OpenReplay();
            } else if (key == GameKey::I) {
                Confirm();
            }
            return;
        case ScreenRaceMenu:
        case ScreenRaceCard: {
            int32_t lastButton = ButtonsOf(screen_.screenState)->count() - 1;
            if (key == GameKey::Eight) {
                MoveCursor(-1, lastButton);
            } else if (key == GameKey::K) {
                MoveCursor(1, lastButton);
            } else if (key == GameKey::I) {
                if (screen_.screenState == ScreenRaceMenu) {
                    PressRaceMenuButton(screen_.menuCursor);
                } else {
                    PressRaceCardButton(screen_.menuCursor);
                }
            }
            return;
        }
        // The paging screens: I turns the page.
        case ScreenJockeyList1:
        case ScreenJockeyList2:
        case ScreenJockeyList3:
        case ScreenHorseRecord:
        case ScreenLastWeek1:
        case ScreenLastWeek2:
        case ScreenLastWeek3:
        case ScreenLastWeek4:
        case ScreenLastWeek5:
        case ScreenBusy:
        case ScreenOddsTable:
        case ScreenPrizeTable:
        case ScreenReplay:
        case ScreenTopHorses:
        case ScreenTopJockeys:
        case ScreenRecordTimes:
        case ScreenHallJockeys:
        case ScreenHallHorses:
        case ScreenRecordTimesOnDemand:
            if (key == GameKey::I) Confirm();
            return;
    }
}

// Stops at both ends instead of wrapping: with lastButton 4, a step of 1 from button 4 gives 5 and
// is set back to 4. The repaint is requested even when the cursor did not move.
void Shell::MoveCursor(int32_t step, int32_t lastButton) {
    int32_t cursor = screen_.menuCursor + step;
    if (cursor < 0) cursor = 0;
    if (cursor > lastButton) cursor = lastButton;
    screen_.menuCursor = cursor;
    RequestRepaint(Repaint::KeepBackground);
}

void Shell::MouseMove(int32_t x, int32_t y) {
    const ButtonColumn* buttons = ButtonsOf(screen_.screenState);
    if (!buttons) return;
    int32_t button = buttons->ButtonAt(x, y);
    // Off the buttons the cursor stays on the last one touched. Moves within the same button end
    // here, so they cost no repaint.
    if (button < 0 || button == screen_.menuCursor) return;
    screen_.menuCursor = button;
    RequestRepaint(Repaint::KeepBackground);
}

void Shell::LeftClick(int32_t x, int32_t y) {
    // Copied because a press may change screenState; the rest of the click must go by the screen
    // that was clicked.
    const ScreenState state = screen_.screenState;
    if (state == ScreenTitle || state == ScreenRaceView) return;
    const ButtonColumn* buttons = ButtonsOf(state);
    if (!buttons) {
        Confirm();
        return;
    }
    int32_t button = buttons->ButtonAt(x, y);
    if (button >= 0) {
        if (state == ScreenRaceMenu) {
            PressRaceMenuButton(button);
        } else {
            PressRaceCardButton(button);
        }
    }
    // Only x is tested, so a click in the column that hits no button still repaints.
    if (buttons->InColumn(x)) RequestRepaint(Repaint::Erase);
}

// Buttons 0 to 3 share the repaint at the end, even when the horse browser returns no choice and
// the screen stays the same. Button 4 leaves through RunRaceDay without it.
void Shell::PressRaceMenuButton(int32_t button) {
    switch (button) {
        case 0:
            screen_.screenState = ScreenLastWeek1;
            break;
        case 1:
            screen_.screenState = ScreenJockeyList1;
            break;
        case 2:
            if (auto choice = platform_.OpenHorseBrowser(game_)) ConfirmHorseBrowser(screen_, *choice);
            break;
        case 3:
            RunSettingsDialog(game_, platform_, &ridingRule_);
            break;
        case 4:
            RunRaceDay();
            return;
        default:
            return;
    }
    RequestRepaint(Repaint::Erase);
}

// The two tables come back to this screen through Confirm. StartRace returns past the shared
// repaint.
void Shell::PressRaceCardButton(int32_t button) {
    switch (button) {
        case 0:
            // The table shows odds of its own formula, worked out afresh each time it
            // opens; the payout uses whichever odds were shown last.
            TableOdds(game_);
            screen_.screenState = ScreenOddsTable;
            break;
        case 1:
            screen_.screenState = ScreenPrizeTable;
            break;
        case 2:
            StartRace();
            return;
        default:
            return;
    }
    RequestRepaint(Repaint::Erase);
}

void Shell::Confirm() {
    switch (screen_.screenState) {
        case ScreenJockeyList1:
            screen_.screenState = ScreenJockeyList2;
            break;
        case ScreenJockeyList2:
            screen_.screenState = ScreenJockeyList3;
            break;
        case ScreenLastWeek1:
            screen_.screenState = ScreenLastWeek2;
            break;
        case ScreenLastWeek2:
            screen_.screenState = ScreenLastWeek3;
            break;
        case ScreenLastWeek3:
            screen_.screenState = ScreenLastWeek4;
            break;
        case ScreenLastWeek4:
            screen_.screenState = ScreenLastWeek5;
            break;
        case ScreenJockeyList3:
        case ScreenLastWeek5:
        case ScreenHorseRecord:
            screen_.screenState = ScreenRaceMenu;
            break;
        case ScreenOddsTable:
        case ScreenPrizeTable:
            screen_.screenState = ScreenRaceCard;
            break;
        case ScreenRaceResult:
            ConfirmResult();
            return;
        case ScreenTopHorses:
            screen_.screenState = ScreenTopJockeys;
            break;
        case ScreenTopJockeys:
            ConfirmTopJockeys();
            return;
        case ScreenRecordTimes:
            // Puts the cursor on button 3, the settings, and makes the race menu current before
            // EndRaceDay runs, so whatever that call does to the screen state comes last.
            screen_.menuCursor = 3;
            screen_.screenState = ScreenRaceMenu;
            EndRaceDay();
            break;
        case ScreenHallJockeys:
        case ScreenHallHorses:
        case ScreenRecordTimesOnDemand:
            CloseRecordsList();
            break;
        case ScreenReplay:
            CloseReplay();
            break;
        // Screens of buttons or of none: nothing to confirm.
        case ScreenTitle:
        case ScreenRaceMenu:
        case ScreenBusy:
        case ScreenRaceCard:
        case ScreenRaceView:
            // Leaves without a repaint. Both KeyDown and LeftClick can bring ScreenBusy here,
            // where the input is dropped.
            return;
    }
    RequestRepaint(Repaint::Erase);
}

// The player's riding keys; a key changes the runner and the next tick shows it.
void Shell::RaceKey(GameKey key) {
    switch (key) {
        case GameKey::Eight:
            // The riding keys go by raceRule_, not by ridingRule_, the member the settings dialog
            // is given.
            PressRidingKey(game_, RidingKey::Urge, raceRule_);
            break;
        case GameKey::K:
            PressRidingKey(game_, RidingKey::Restrain, raceRule_);
            break;
        case GameKey::I:
            PressRidingKey(game_, RidingKey::Whip, raceRule_);
            break;
        case GameKey::U:
            PressRidingKey(game_, RidingKey::MoveIn, raceRule_);
            break;
        case GameKey::O:
            PressRidingKey(game_, RidingKey::MoveOut, raceRule_);
            break;
        case GameKey::R:
            break;
    }
}

}  // namespace brn
