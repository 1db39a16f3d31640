#pragma once
// The controls a player makes their own: which keys and pad buttons give the five game
// keys (8, K, I, U and O) and the race's pause. A key is named by its place on the
// keyboard, with the names of the browser's KeyboardEvent.code ("Digit8", "KeyK",
// "ArrowUp", "Enter", "Space"), whatever the layout; the desktop turns its scan codes
// into them. A pad button is named "PadA", "PadStart", "PadUp" and so on, after the
// places of a standard game controller. Every action has three key places (its key and
// two stand-ins) and two button places. The bindings are remembered settings, never
// part of the saved game, and a press reaches the shell as the game key it stands for
// whatever key gave it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "shell/dialog_model.h"
#include "world/game.h"
#include "world/language.h"

namespace brn {

class SettingsStore;
enum class GameKey;

// In the order the dialog lists them; the first five are the game keys 8, K, I, U, O.
enum class BoundAction { Urge, Restrain, Whip, MoveIn, MoveOut, Pause };
inline constexpr std::size_t kBoundActionCount = 6;
inline constexpr std::array<BoundAction, kBoundActionCount> kBoundActions = {
    BoundAction::Urge,   BoundAction::Restrain, BoundAction::Whip,
    BoundAction::MoveIn, BoundAction::MoveOut,  BoundAction::Pause};
inline constexpr std::size_t kKeyPlaces = 3;     // the key and two stand-ins
inline constexpr std::size_t kButtonPlaces = 2;  // pad buttons

// One action's keys and buttons; an empty name is a place with nothing in it.
struct ActionBinding {
    std::array<std::string, kKeyPlaces> keys;
    std::array<std::string, kButtonPlaces> buttons;

    bool operator==(const ActionBinding&) const = default;
};

struct KeyBindings {
    std::array<ActionBinding, kBoundActionCount> actions;

    const ActionBinding& Of(BoundAction action) const { return actions[static_cast<std::size_t>(action)]; }
    ActionBinding& Of(BoundAction action) { return actions[static_cast<std::size_t>(action)]; }
    bool operator==(const KeyBindings&) const = default;
};

// 8, K, I, U and O with the arrows, Enter and Space standing in, P to pause; on a pad
// the d-pad, A, the shoulder buttons and Start.
const KeyBindings& DefaultKeyBindings();

// The game key an action gives; nothing for the pause.
std::optional<GameKey> GameKeyOfAction(BoundAction action);
// The action a key or button gives under the bindings; nothing for any other.
std::optional<BoundAction> ActionOfInput(const KeyBindings& bindings, std::string_view code);

// Whether a name is a key the game knows, and whether a pad button.
bool IsKeyCode(std::string_view code);
bool IsButtonCode(std::string_view code);

// A place of the dialog: an action's key place or button place.
struct BindingPlace {
    BoundAction action = BoundAction::Urge;
    bool button = false;
    std::size_t index = 0;

    bool operator==(const BindingPlace&) const = default;
};
const std::string& InputAt(const KeyBindings& bindings, const BindingPlace& place);

enum class BindOutcome {
    Bound,      // the place now holds the key
    Unchanged,  // it held it already
    Swap,       // the key is another place's: `after` swaps the two, once the player agrees
    Refused,    // `refusal` says why; the bindings stay
};
enum class Refusal {
    None,
    MenuKey,    // Alt, F10, F11, Esc and the system's keys: the window's menus need them
    ReplayKey,  // R replays the race on the result screen
    Unknown,    // no key of the game's list, or a key given for a button place
    LastKey,    // the swap would leave the other action without any key
};
struct BindResult {
    BindOutcome outcome = BindOutcome::Refused;
    KeyBindings after;
    std::optional<BindingPlace> other;  // where the key was, for a swap
    Refusal refusal = Refusal::None;
};
// Puts a key (or a button) into a place: a key another place holds is swapped with the
// key this place held.
BindResult BindInput(const KeyBindings& bindings, const BindingPlace& place, std::string_view code);

// The key's name as the game writes it, by its place on a Japanese or US keyboard ("8",
// "K", "↑", "Enter", "Space"; "Pad A"); UTF-8. Empty for an empty place.
std::string InputName(std::string_view code, Language language);
// What the screens show of the bindings (code page 932); with the default keys the
// pictures are those the game has always drawn.
KeyLabels KeyLabelsOf(const KeyBindings& bindings);

// A help page with its key table naming the player's keys: the text of every element
// marked data-key="ACTION PLACE" (urge, restrain, whip, moveIn, moveOut, pause; the key
// place 0 to 2) becomes that place's key name. With the defaults the page is as written.
std::string HelpWithKeys(std::string_view html, const KeyBindings& bindings, Language language);

// ---- Remembered ------------------------------------------------------------------------
// Each action's setting is its five places, "-" for an empty one: "Digit8 ArrowUp - PadUp -".
std::string BindingText(const ActionBinding& binding);
// The one place stored bindings become bindings: an action whose text is missing or
// damaged reads as its defaults, and a set that is not whole (a key twice, a refused
// key, an action without a key) reads as the defaults altogether.
KeyBindings KeyBindingsFromTexts(const std::array<std::optional<std::string>, kBoundActionCount>& texts);
KeyBindings ReadKeyBindings(const SettingsStore& store);
void WriteKeyBindings(SettingsStore& store, const KeyBindings& bindings);

// ---- The dialog: 表示 > キー設定… ------------------------------------------------------
// "bindings" (Table: one line per action: the key, what it does, then its places' names);
// the buttons "defaults" (restores the default bindings; the dialog stays), "ok"
// (default) and "cancel" (Escape). `shownName` may give a key's name as the player's
// layout labels it; else InputName's.
using KeyNamer = std::string (*)(std::string_view code, Language language);
DialogModel KeyBindingsDialogModel(const KeyBindings& bindings, Language language, KeyNamer shownName = nullptr);
// The place a cell of the table is: column 2 onwards are the places, keys then buttons.
std::optional<BindingPlace> PlaceOfCell(int32_t row, int32_t column);
inline constexpr int32_t kFirstPlaceColumn = 2;
// The question a swap asks over the dialog (Yes swaps, No keeps), and the box that says a
// key was refused (OK).
DialogModel SwapQuestionModel(const BindResult& result, std::string_view code, Language language);
DialogModel RefusalModel(Refusal refusal, std::string_view code, Language language);

}  // namespace brn
