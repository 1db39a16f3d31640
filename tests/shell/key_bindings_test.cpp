// The player's keys without a window: binding, swapping and refusing keys, the defaults,
// the remembered texts and their damaged forms, what the screens name, and a key press
// reaching the game as the key it stands for.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screens/race_view.h"
#include "screens/screen_text.h"
#include "shell/key_bindings.h"
#include "shell/map_store.h"
#include "shell/remembered_settings.h"
#include "shell/shell_fixture.h"
#include "world/files.h"
#include "world/sjis.h"

namespace brn::testing {
namespace {

constexpr BindingPlace Key(BoundAction action, std::size_t index = 0) { return {action, false, index}; }
constexpr BindingPlace Pad(BoundAction action, std::size_t index = 0) { return {action, true, index}; }

TEST(KeyBindingsTest, TheDefaultsAreTheFiveKeysTheirStandInsAndThePad) {
    const KeyBindings& bindings = DefaultKeyBindings();
    struct Row {
        std::string_view code;
        std::optional<BoundAction> action;
    };
    const Row rows[] = {
        {"Digit8", BoundAction::Urge},
        {"ArrowUp", BoundAction::Urge},
        {"KeyK", BoundAction::Restrain},
        {"ArrowDown", BoundAction::Restrain},
        {"KeyI", BoundAction::Whip},
        {"Enter", BoundAction::Whip},
        {"Space", BoundAction::Whip},
        {"KeyU", BoundAction::MoveIn},
        {"ArrowLeft", BoundAction::MoveIn},
        {"KeyO", BoundAction::MoveOut},
        {"ArrowRight", BoundAction::MoveOut},
        {"KeyP", BoundAction::Pause},
        {"PadUp", BoundAction::Urge},
        {"PadDown", BoundAction::Restrain},
        {"PadA", BoundAction::Whip},
        {"PadLeft", BoundAction::MoveIn},
        {"PadLeftShoulder", BoundAction::MoveIn},
        {"PadRight", BoundAction::MoveOut},
        {"PadRightShoulder", BoundAction::MoveOut},
        {"PadStart", BoundAction::Pause},
        // The keypad stays out, and R is the replay's.
        {"Numpad8", std::nullopt},
        {"NumpadEnter", std::nullopt},
        {"KeyR", std::nullopt},
        {"KeyW", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(ActionOfInput(bindings, row.code), row.action) << row.code;
    EXPECT_EQ(GameKeyOfAction(BoundAction::Urge), GameKey::Eight);
    EXPECT_EQ(GameKeyOfAction(BoundAction::MoveOut), GameKey::O);
    EXPECT_EQ(GameKeyOfAction(BoundAction::Pause), std::nullopt);
}

// Each change from the defaults: what it gives, and the bindings after.
TEST(KeyBindingsTest, BindingsChangesSwapsAndRefusals) {
    struct Row {
        BindingPlace place;
        std::string_view code;
        BindOutcome outcome;
        Refusal refusal;
        std::optional<BindingPlace> other;
    };
    const Row rows[] = {
        {Key(BoundAction::Urge), "KeyW", BindOutcome::Bound, Refusal::None, std::nullopt},
        {Key(BoundAction::Urge, 2), "Numpad8", BindOutcome::Bound, Refusal::None, std::nullopt},
        {Key(BoundAction::Urge), "Digit8", BindOutcome::Unchanged, Refusal::None, std::nullopt},
        {Key(BoundAction::Urge), "KeyK", BindOutcome::Swap, Refusal::None, Key(BoundAction::Restrain)},
        {Key(BoundAction::Whip, 1), "ArrowUp", BindOutcome::Swap, Refusal::None, Key(BoundAction::Urge, 1)},
        {Pad(BoundAction::Pause), "PadA", BindOutcome::Swap, Refusal::None, Pad(BoundAction::Whip)},
        {Pad(BoundAction::Urge, 1), "PadY", BindOutcome::Bound, Refusal::None, std::nullopt},
        // The menus' keys, the system's and R.
        {Key(BoundAction::Urge), "AltLeft", BindOutcome::Refused, Refusal::MenuKey, std::nullopt},
        {Key(BoundAction::Urge), "AltRight", BindOutcome::Refused, Refusal::MenuKey, std::nullopt},
        {Key(BoundAction::Urge), "F10", BindOutcome::Refused, Refusal::MenuKey, std::nullopt},
        {Key(BoundAction::Urge), "F11", BindOutcome::Refused, Refusal::MenuKey, std::nullopt},
        {Key(BoundAction::Urge), "Escape", BindOutcome::Refused, Refusal::MenuKey, std::nullopt},
        {Pad(BoundAction::Urge), "PadGuide", BindOutcome::Refused, Refusal::MenuKey, std::nullopt},
        {Key(BoundAction::Urge), "KeyR", BindOutcome::Refused, Refusal::ReplayKey, std::nullopt},
        // A key in a button's place, a button in a key's, a name the game does not know.
        {Pad(BoundAction::Urge), "KeyW", BindOutcome::Refused, Refusal::Unknown, std::nullopt},
        {Key(BoundAction::Urge), "PadA", BindOutcome::Refused, Refusal::Unknown, std::nullopt},
        {Key(BoundAction::Urge), "KeyÄ", BindOutcome::Refused, Refusal::Unknown, std::nullopt},
        {Key(BoundAction::Urge, 3), "KeyW", BindOutcome::Refused, Refusal::Unknown, std::nullopt},
        // P is the pause's only key: swapped into an empty place it would leave the pause
        // without any.
        {Key(BoundAction::Urge, 2), "KeyP", BindOutcome::Refused, Refusal::LastKey, Key(BoundAction::Pause)},
    };
    const KeyBindings& defaults = DefaultKeyBindings();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.code));
        const BindResult result = BindInput(defaults, row.place, row.code);
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(result.refusal, row.refusal);
        EXPECT_EQ(result.other, row.other);
        if (row.outcome == BindOutcome::Refused || row.outcome == BindOutcome::Unchanged) {
            EXPECT_EQ(result.after, defaults);
            continue;
        }
        EXPECT_EQ(InputAt(result.after, row.place), row.code);
        EXPECT_EQ(ActionOfInput(result.after, row.code), row.place.action);
        // A swap hands the other place the key this one held.
        if (row.other) {
            EXPECT_EQ(InputAt(result.after, *row.other), InputAt(defaults, row.place));
        }
    }
    // Urge on W: W urges, 8 does nothing, the arrow still stands in.
    const KeyBindings w = BindInput(defaults, Key(BoundAction::Urge), "KeyW").after;
    EXPECT_EQ(ActionOfInput(w, "KeyW"), BoundAction::Urge);
    EXPECT_EQ(ActionOfInput(w, "Digit8"), std::nullopt);
    EXPECT_EQ(ActionOfInput(w, "ArrowUp"), BoundAction::Urge);
    // Urge on K: 8 restrains.
    const KeyBindings k = BindInput(defaults, Key(BoundAction::Urge), "KeyK").after;
    EXPECT_EQ(ActionOfInput(k, "KeyK"), BoundAction::Urge);
    EXPECT_EQ(ActionOfInput(k, "Digit8"), BoundAction::Restrain);
}

TEST(KeyBindingsTest, TheTextsRemembered) {
    MapStore store;
    EXPECT_EQ(ReadKeyBindings(store), DefaultKeyBindings());
    WriteKeyBindings(store, DefaultKeyBindings());
    EXPECT_EQ(store.texts.at("keys/urge"), "Digit8 ArrowUp - PadUp -");
    EXPECT_EQ(store.texts.at("keys/whip"), "KeyI Enter Space PadA -");
    EXPECT_EQ(store.texts.at("keys/moveIn"), "KeyU ArrowLeft - PadLeft PadLeftShoulder");
    EXPECT_EQ(store.texts.at("keys/pause"), "KeyP - - PadStart -");
    EXPECT_EQ(store.texts.size(), kBoundActionCount);
    const KeyBindings swapped = BindInput(DefaultKeyBindings(), Key(BoundAction::Urge), "KeyK").after;
    WriteKeyBindings(store, swapped);
    EXPECT_EQ(store.texts.at("keys/urge"), "KeyK ArrowUp - PadUp -");
    EXPECT_EQ(store.texts.at("keys/restrain"), "Digit8 ArrowDown - PadDown -");
    EXPECT_EQ(ReadKeyBindings(store), swapped);
}

// A damaged action reads as its defaults; a set that is not whole reads as the defaults.
TEST(KeyBindingsTest, DamagedTextsFallBackToTheDefaults) {
    const KeyBindings& defaults = DefaultKeyBindings();
    const KeyBindings w = BindInput(defaults, Key(BoundAction::Urge), "KeyW").after;
    struct Row {
        std::string_view urge;
        std::string_view restrain;
        const KeyBindings* expected;
    };
    const Row rows[] = {
        {"KeyW ArrowUp - PadUp -", "KeyK ArrowDown - PadDown -", &w},
        {"KeyW ArrowUp - PadUp", "KeyK ArrowDown - PadDown -", &defaults},      // a place short
        {"KeyW ArrowUp - PadUp - -", "KeyK ArrowDown - PadDown -", &defaults},  // a place more
        {"KeyW  ArrowUp - PadUp -", "KeyK ArrowDown - PadDown -", &defaults},   // an empty word
        {"KeyW ArrowUp - KeyQ -", "KeyK ArrowDown - PadDown -", &defaults},     // a key as a button
        {"Escape ArrowUp - PadUp -", "KeyK ArrowDown - PadDown -", &defaults},  // a menu key
        {"KeyR ArrowUp - PadUp -", "KeyK ArrowDown - PadDown -", &defaults},    // the replay's
        {"keyw ArrowUp - PadUp -", "KeyK ArrowDown - PadDown -", &defaults},    // no such key
        {"\xff\xfe", "KeyK ArrowDown - PadDown -", &defaults},                  // not text at all
        {"", "KeyK ArrowDown - PadDown -", &defaults},
        {"- - - PadUp -", "KeyK ArrowDown - PadDown -", &defaults},             // urge without a key
        {"KeyK ArrowUp - PadUp -", "KeyK ArrowDown - PadDown -", &defaults},    // K twice
        {"KeyW ArrowUp - PadDown -", "KeyK ArrowDown - PadDown -", &defaults},  // a button twice
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.urge) + " / " + std::string(row.restrain));
        std::array<std::optional<std::string>, kBoundActionCount> texts;
        texts[0] = std::string(row.urge);
        texts[1] = std::string(row.restrain);
        EXPECT_EQ(KeyBindingsFromTexts(texts), *row.expected);
        MapStore store;
        store.texts["keys/urge"] = std::string(row.urge);
        store.texts["keys/restrain"] = std::string(row.restrain);
        EXPECT_EQ(ReadKeyBindings(store), *row.expected);
    }
    // A damaged action beside a good one: the good one stays, the damaged one is default.
    std::array<std::optional<std::string>, kBoundActionCount> texts;
    texts[0] = "KeyW ArrowUp - PadUp -";
    texts[5] = "KeyP KeyP";
    EXPECT_EQ(KeyBindingsFromTexts(texts), w);
}

TEST(KeyBindingsTest, KeyNamesAndWhatTheScreensShow) {
    EXPECT_EQ(InputName("Digit8", Language::Japanese), "8");
    EXPECT_EQ(InputName("KeyW", Language::English), "W");
    EXPECT_EQ(InputName("ArrowUp", Language::Japanese), "↑");
    EXPECT_EQ(InputName("ArrowUp", Language::English), "Up");
    EXPECT_EQ(InputName("Space", Language::English), "Space");
    EXPECT_EQ(InputName("PadA", Language::Japanese), "パッド A");
    EXPECT_EQ(InputName("PadA", Language::English), "Pad A");
    // With the defaults the screens draw what they always drew.
    EXPECT_EQ(KeyLabelsOf(DefaultKeyBindings()), KeyLabels{});
    KeyBindings bindings = BindInput(DefaultKeyBindings(), Key(BoundAction::Urge), "KeyW").after;
    bindings = BindInput(bindings, Key(BoundAction::Whip), "Space").after;
    const KeyLabels labels = KeyLabelsOf(bindings);
    EXPECT_EQ(labels.caps[0], "W");
    EXPECT_EQ(labels.caps[1], "");
    EXPECT_EQ(labels.caps[2], "Spc");
    EXPECT_EQ(labels.confirm, "Space");
    // The stand-in swapped away: Enter moved to I's first place.
    EXPECT_EQ(InputAt(bindings, Key(BoundAction::Whip, 2)), "KeyI");
    const KeyLabels arrows = KeyLabelsOf(BindInput(DefaultKeyBindings(), Key(BoundAction::Restrain), "ArrowUp").after);
    EXPECT_EQ(arrows.caps[1], Cp932FromOwnText("↑"));
    EXPECT_EQ(arrows.caps[0], "");  // 8 keeps its place; the arrow down stands in for urge now
}

TEST(KeyBindingsTest, TheDialogListsTheActionsAndTheirKeys) {
    const DialogModel dialog = KeyBindingsDialogModel(DefaultKeyBindings(), Language::Japanese);
    EXPECT_EQ(dialog.kind, DialogKind::KeyBindings);
    EXPECT_EQ(dialog.caption, "キー設定");
    const DialogField* table = dialog.Field("bindings");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), kBoundActionCount);
    EXPECT_EQ(table->entries.size(), 2 + kKeyPlaces + kButtonPlaces);
    EXPECT_EQ(table->rows[0],
              (std::vector<std::string>{"8", "メニュー：カーソルを上へ　レース：追う", "8", "↑", "", "パッド ↑", ""}));
    EXPECT_EQ(table->rows[2][4], "Space");
    EXPECT_EQ(table->rows[5][0], "一時停止");
    ASSERT_NE(dialog.Button("defaults"), nullptr);
    EXPECT_EQ(dialog.Button("defaults")->text, "元に戻す");
    EXPECT_EQ(dialog.Button("defaults")->action, ButtonAction::Defaults);
    EXPECT_TRUE(dialog.Button("ok")->isDefault);
    EXPECT_EQ(dialog.escapeAnswer, "cancel");
    const DialogModel english = KeyBindingsDialogModel(DefaultKeyBindings(), Language::English);
    EXPECT_EQ(english.Button("defaults")->text, "Defaults");
    EXPECT_EQ(english.Field("bindings")->rows[0][3], "Up");
    // Cells to places: columns 2 to 4 are the keys, 5 and 6 the buttons.
    EXPECT_EQ(PlaceOfCell(0, 1), std::nullopt);
    EXPECT_EQ(PlaceOfCell(0, 2), Key(BoundAction::Urge));
    EXPECT_EQ(PlaceOfCell(2, 4), Key(BoundAction::Whip, 2));
    EXPECT_EQ(PlaceOfCell(5, 6), Pad(BoundAction::Pause, 1));
    EXPECT_EQ(PlaceOfCell(5, 7), std::nullopt);
    EXPECT_EQ(PlaceOfCell(6, 2), std::nullopt);
    // The swap's question and a refusal stand over the dialog.
    const BindResult swap = BindInput(DefaultKeyBindings(), Key(BoundAction::Urge), "KeyK");
    const DialogModel question = SwapQuestionModel(swap, "KeyK", Language::Japanese);
    EXPECT_EQ(question.over, DialogKind::KeyBindings);
    EXPECT_EQ(question.text,
              "K は「K」（メニュー：カーソルを下へ　レース：控える）に使われています。\n入れ替えますか？");
    EXPECT_NE(question.Button("yes"), nullptr);
    const DialogModel refusal = RefusalModel(Refusal::MenuKey, "F10", Language::English);
    EXPECT_EQ(refusal.text, "F10 opens the menus: it cannot be bound.");
    EXPECT_EQ(refusal.over, DialogKind::KeyBindings);
}

TEST(KeyBindingsTest, TheHelpsKeyTableNamesTheBoundKeys) {
    const std::string page =
        R"(<tr><td><span class="key" data-key="urge 0">8</span></td></tr>)"
        R"(<tr><td><span class="key" data-key="whip 2">Space</span> <span class="key">8</span></td></tr>)"
        R"(<span data-key="nothing 0">x</span><span data-key="urge 7">y</span>)";
    EXPECT_EQ(HelpWithKeys(page, DefaultKeyBindings(), Language::Japanese), page);
    KeyBindings bindings = BindInput(DefaultKeyBindings(), Key(BoundAction::Urge), "KeyW").after;
    bindings = BindInput(bindings, Key(BoundAction::Whip, 2), "ArrowDown").after;
    EXPECT_EQ(HelpWithKeys(page, bindings, Language::English),
              R"(<tr><td><span class="key" data-key="urge 0">W</span></td></tr>)"
              R"(<tr><td><span class="key" data-key="whip 2">Down</span> <span class="key">8</span></td></tr>)"
              R"(<span data-key="nothing 0">x</span><span data-key="urge 7">y</span>)");
    // A page cut off in a mark is left as it is from there.
    EXPECT_EQ(HelpWithKeys("<b data-key=\"urge 0\">8", bindings, Language::English), "<b data-key=\"urge 0\">8");
}

// A bound key reaches the game as the key it stands for; the pause stops the race.
TEST_F(ShellTest, ABoundKeyMovesTheCursorAndThePauseHoldsTheRace) {
    ShowScreen(ScreenRaceMenu);
    ASSERT_EQ(shell->screen().screenState, ScreenRaceMenu);
    shell->SetKeyBindings(BindInput(DefaultKeyBindings(), Key(BoundAction::Urge), "KeyW").after);
    shell->screen().menuCursor = 2;
    EXPECT_FALSE(shell->InputDown("Digit8"));
    EXPECT_EQ(shell->screen().menuCursor, 2);
    EXPECT_TRUE(shell->InputDown("KeyW"));
    EXPECT_EQ(shell->screen().menuCursor, 1);
    EXPECT_TRUE(shell->InputDown("ArrowUp"));
    EXPECT_EQ(shell->screen().menuCursor, 0);
    EXPECT_TRUE(shell->InputDown("KeyK"));
    EXPECT_EQ(shell->screen().menuCursor, 1);
    // The pause does nothing away from a race.
    EXPECT_TRUE(shell->InputDown("KeyP"));
    EXPECT_FALSE(shell->paused());
}

// A race with a riding key at fixed steps, paused or not: the same race, the same save.
class PauseTest : public ShellTest {
  protected:
    Bytes RideARace(bool withPauses);
};

Bytes PauseTest::RideARace(bool withPauses) {
    Shell& shell = *this->shell;
    EnterField(6, 2);
    ShowScreen(ScreenRaceMenu, 4);
    shell.InputDown("KeyI");
    EXPECT_EQ(shell.screen().screenState, ScreenRaceCard);
    shell.InputDown("Enter");
    EXPECT_EQ(shell.screen().screenState, ScreenRaceView);
    for (int32_t tick = 0; tick < 20000 && shell.screen().screenState == ScreenRaceView; ++tick) {
        if (withPauses && tick % 50 == 10) {
            EXPECT_TRUE(shell.InputDown("KeyP"));
            EXPECT_TRUE(shell.paused());
            EXPECT_FALSE(platform.timerRunning);
            const int32_t step = game->race.raceTick;
            shell.TimerTick();                       // a tick already on its way does nothing
            EXPECT_TRUE(shell.InputDown("Digit8"));  // nor does a riding key
            EXPECT_EQ(game->race.raceTick, step);
            EXPECT_TRUE(shell.InputDown("PadStart"));
            EXPECT_FALSE(shell.paused());
            EXPECT_TRUE(platform.timerRunning);
        }
        if (tick % 30 == 5) shell.InputDown(tick % 60 == 5 ? "ArrowUp" : "Space");
        shell.TimerTick();
    }
    EXPECT_EQ(shell.screen().screenState, ScreenRaceResult);
    return EncodeSavedGame(game->world);
}

// A menu command given while paused goes on with the race first.
TEST_F(PauseTest, AMenuCommandEndsThePause) {
    EnterField(6, 2);
    ShowScreen(ScreenRaceMenu, 4);
    shell->InputDown("KeyI");
    shell->InputDown("KeyI");
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    shell->TimerTick();
    ASSERT_TRUE(shell->InputDown("KeyP"));
    ASSERT_TRUE(shell->paused());
    shell->MenuCommand(CommandVersion);
    EXPECT_FALSE(shell->paused());
    EXPECT_TRUE(platform.timerRunning);
    EXPECT_EQ(screen().screenState, ScreenRaceView);
}

TEST_F(PauseTest, PausesLeaveTheRaceAndTheSaveAsTheyWere) {
    const Bytes plain = RideARace(false);
    TearDown();
    SetUp();
    const Bytes paused = RideARace(true);
    EXPECT_EQ(plain, paused);
}

// Records the texts drawn.
class TextCanvas : public Canvas {
  public:
    void Blit(Bitmap, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    // The screens draw UTF-8; the texts are kept in code page 932, as the checks write them.
    void Text(int32_t x, int32_t y, std::string_view utf8) override {
        texts.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + ShownCp932(utf8));
    }
    std::vector<std::string> texts;
};

TEST(KeyBindingsTest, TheFooterAndThePanelNameTheBoundKeys) {
    TextCanvas plain;
    DrawFooter(plain, Language::Japanese, KeyLabels{});
    EXPECT_EQ(plain.texts,
              (std::vector<std::string>{"0,330:" + Cp932FromOwnText("[Ｉ]キーを押すか、左クリックをしてください。")}));
    TextCanvas english;
    DrawFooter(english, Language::English, KeyLabels{});
    EXPECT_EQ(english.texts, (std::vector<std::string>{"0,330:Press I or click to continue."}));
    KeyBindings bindings = BindInput(DefaultKeyBindings(), Key(BoundAction::Whip), "KeyJ").after;
    TextCanvas j;
    DrawFooter(j, Language::Japanese, KeyLabelsOf(bindings));
    EXPECT_EQ(j.texts,
              (std::vector<std::string>{"0,330:" + Cp932FromOwnText("[Ｊ]キーを押すか、左クリックをしてください。")}));
    bindings = BindInput(DefaultKeyBindings(), Key(BoundAction::Whip), "ArrowUp").after;
    TextCanvas up;
    DrawFooter(up, Language::English, KeyLabelsOf(bindings));
    EXPECT_EQ(up.texts, (std::vector<std::string>{"0,330:Press Up or click to continue."}));
    // The panel: only the caps of the keys the player moved are drawn over.
    RaceView view;
    TextCanvas caps;
    DrawRacePicture(RacePicture{}, view, caps, KeyLabelsOf(bindings));
    EXPECT_EQ(caps.texts, (std::vector<std::string>{"174,247:  ", "173,247:" + Cp932FromOwnText("↑")}));
    TextCanvas none;
    DrawRacePicture(RacePicture{}, view, none, KeyLabels{});
    EXPECT_TRUE(none.texts.empty());
}

}  // namespace
}  // namespace brn::testing
