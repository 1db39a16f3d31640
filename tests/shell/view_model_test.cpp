// The view model without a window: the menu bar's items and their states on every screen,
// what the commands of 表示 choose and remember, the remembered settings' schema with its
// defaults, bounds and damaged values, every dialog's fields and the rules for its
// answers, and the JSON the page reads and writes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "raceday/mount_offer.h"
#include "shell/dialog_model.h"
#include "shell/map_store.h"
#include "shell/menu_model.h"
#include "shell/records.h"
#include "shell/remembered_settings.h"
#include "shell/settings.h"
#include "shell/shell_fixture.h"
#include "shell/window.h"
#include "world/names_en.h"
#include "world/sjis.h"

namespace brn::testing {
namespace {

// ---- The remembered settings ----------------------------------------------------------

TEST(SettingsSchemaTest, KeysDefaultsAndBoundsAreTheOnesPlayersFilesHold) {
    // One row for one setting: the key it is stored under, the key the page uses, the value read
    // when nothing is stored, and its valid texts. The two keys are not derived from each other by
    // a rule: "view/raceSpeed" goes with "speed", while "view/zoom" goes with "zoom".
    struct Row {
        SettingId id;
        std::string_view key;
        std::string_view pageKey;
        std::optional<int32_t> defaultValue;
        std::vector<std::string> valid;  // every text it may hold, in value order
    };
    // A default of nullopt means the schema itself offers no value, so the caller has to find one,
    // as StartZoomFor and StartLanguage do for zoom and language. The keys are stored in players'
    // files, so changing one here would orphan what is already saved under it.
    const Row rows[] = {
        {SettingId::Zoom, "view/zoom", "zoom", std::nullopt, {"1", "2", "3", "4"}},
        {SettingId::FullScreen, "view/fullScreen", "fullScreen", 0, {"false", "true"}},
        {SettingId::RaceSpeed, "view/raceSpeed", "speed", 1, {"1", "2", "4"}},
        {SettingId::Language, "view/language", "language", std::nullopt, {"ja", "en"}},
        {SettingId::RidingRule, "game/ridingRule", "ridingRule", 0, {"original", "new"}},
        {SettingId::StorageNoticeSeen, "page/storageNoticeSeen", "storageNoticeSeen", 0, {"false", "true"}},
        {SettingId::FitToScreen, "view/fitToScreen", "fitToScreen", std::nullopt, {"false", "true"}},
        // The player's keys: texts of their own (key_bindings_test).
        {SettingId::KeysUrge, "keys/urge", "keys.urge", std::nullopt, {}},
        {SettingId::KeysRestrain, "keys/restrain", "keys.restrain", std::nullopt, {}},
        {SettingId::KeysWhip, "keys/whip", "keys.whip", std::nullopt, {}},
        {SettingId::KeysMoveIn, "keys/moveIn", "keys.moveIn", std::nullopt, {}},
        {SettingId::KeysMoveOut, "keys/moveOut", "keys.moveOut", std::nullopt, {}},
        {SettingId::KeysPause, "keys/pause", "keys.pause", std::nullopt, {}},
    };
    // The sizes must match, so a setting added to the schema without a row here fails at once
    // instead of going untested.
    ASSERT_EQ(std::size(rows), SettingsSchema().size());
    for (const Row& row : rows) {
        const SettingSpec& spec = SpecOf(row.id);
        SCOPED_TRACE(std::string(row.key));
        EXPECT_EQ(spec.id, row.id);
        EXPECT_EQ(spec.key, row.key);
        EXPECT_EQ(spec.pageKey, row.pageKey);
        EXPECT_EQ(spec.defaultValue, row.defaultValue);
        // A missing text reads as the default, which is nullopt for settings that have none.
        EXPECT_EQ(SettingFromText(spec, std::nullopt), row.defaultValue);
        for (const std::string& text : row.valid) {
            // Each valid text has to survive a round trip through its number: "en" reads as 1 and
            // 1 writes "en" again. For the key settings the list is empty, so this loop does
            // nothing.
            const std::optional<int32_t> value = SettingFromText(spec, text);
            // ASSERT rather than EXPECT, because the next line dereferences the value.
            ASSERT_TRUE(value.has_value()) << text;
            EXPECT_EQ(SettingText(spec, *value), text);
        }
    }
    // These names must agree with the valid texts of game/ridingRule in the table above.
    EXPECT_STREQ(RidingRuleName(RidingRule::New), "new");
    EXPECT_STREQ(RidingRuleName(RidingRule::Original), "original");
}

// Whatever a damaged file or another program left under a key reads as the default.
TEST(SettingsSchemaTest, DamagedOrOutOfRangeTextsReadAsTheDefault) {
    // A stored text and the value it must read as. A nullopt value stands for a refused text of a
    // setting that has no default.
    struct Row {
        SettingId id;
        std::string_view text;
        std::optional<int32_t> value;
    };
    // The refused texts are near misses: zoom 0 and 5 lie just outside 1 to 4, "2x" has a tail
    // after its digit, and "99999999999" does not fit an int32_t. Words are matched with their
    // case, so "TRUE" gives 0. FullScreen refuses "1" although 1 is the number it holds for
    // "true".
    const Row rows[] = {
        {SettingId::Zoom, "0", std::nullopt},
        {SettingId::Zoom, "5", std::nullopt},
        {SettingId::Zoom, "-1", std::nullopt},
        {SettingId::Zoom, "2x", std::nullopt},
        {SettingId::Zoom, "", std::nullopt},
        {SettingId::Zoom, "99999999999", std::nullopt},
        {SettingId::Zoom, "3", 3},
        {SettingId::RaceSpeed, "3", 1},
        {SettingId::RaceSpeed, "8", 1},
        {SettingId::RaceSpeed, "four", 1},
        {SettingId::RaceSpeed, "4", 4},
        {SettingId::FullScreen, "yes", 0},
        {SettingId::FullScreen, "1", 0},
        {SettingId::FullScreen, "TRUE", 0},
        {SettingId::FullScreen, "true", 1},
        {SettingId::Language, "EN", std::nullopt},
        {SettingId::Language, "fr", std::nullopt},
        {SettingId::Language, "en", 1},
        {SettingId::RidingRule, "New", 0},
        {SettingId::RidingRule, "new", 1},
        {SettingId::StorageNoticeSeen, "nope", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SettingFromText(SpecOf(row.id), row.text), row.value) << SpecOf(row.id).key << " " << row.text;
    // The same bounds apply to numbers that did not come from a text. Speed 3 lies between 1 and 4
    // but is not one of 1, 2 and 4, so it becomes the default 1. Zoom 9 has no default to fall
    // back on and becomes nullopt.
    EXPECT_EQ(SettingWithinBounds(SpecOf(SettingId::RaceSpeed), 3), 1);
    EXPECT_EQ(SettingWithinBounds(SpecOf(SettingId::RaceSpeed), 4), 4);
    EXPECT_EQ(SettingWithinBounds(SpecOf(SettingId::Zoom), 9), std::nullopt);
    // A value out of bounds is never written.
    for (const auto& [id, value] : {std::pair{SettingId::Zoom, 5},
                                    {SettingId::RaceSpeed, 3},
                                    {SettingId::FullScreen, 2},
                                    {SettingId::Language, static_cast<int32_t>(kLanguageCount)}}) {
        // Writing does not fall back as reading does: a bad number yields no text at all.
        // kLanguageCount is the case one past the last language index.
        EXPECT_FALSE(SettingText(SpecOf(id), value).has_value());
        // A fresh store for each pair, so that an empty map afterwards proves this very write left
        // nothing behind, not even the default.
        MapStore store;
        WriteSetting(store, id, value);
        EXPECT_TRUE(store.texts.empty());
    }
}

TEST(SettingsSchemaTest, AStoreReadsBackWhatWasWrittenAndDefaultsTheRest) {
    MapStore store;
    // An empty store must give exactly the value-initialised struct, so the member defaults of
    // RememberedSettings and the defaults of the schema have to stay in step.
    EXPECT_EQ(ReadRememberedSettings(store), RememberedSettings{});
    WriteSetting(store, SettingId::Zoom, 3);
    WriteSetting(store, SettingId::FullScreen, 1);
    WriteSetting(store, SettingId::RaceSpeed, 4);
    WriteSetting(store, SettingId::Language, static_cast<int32_t>(Language::English));
    WriteSetting(store, SettingId::RidingRule, 1);
    // The whole map is compared, so an extra key would fail too. Settings that were not written,
    // such as page/storageNoticeSeen, stay absent instead of being stored with their defaults.
    EXPECT_EQ(store.texts, (std::map<std::string, std::string>{{"game/ridingRule", "new"},
                                                               {"view/fullScreen", "true"},
                                                               {"view/language", "en"},
                                                               {"view/raceSpeed", "4"},
                                                               {"view/zoom", "3"}}));
    const RememberedSettings read = ReadRememberedSettings(store);
    EXPECT_EQ(read.zoom, 3);
    EXPECT_TRUE(read.fullScreen);
    EXPECT_EQ(read.raceSpeed, 4);
    EXPECT_EQ(read.language, Language::English);
    EXPECT_EQ(read.ridingRule, RidingRule::New);
    // This setting was left out above, so the false comes from its default and not from the store.
    EXPECT_FALSE(read.storageNoticeSeen);
    // The texts are put into the map directly, because WriteSetting refuses values out of bounds
    // and could not produce such a store.
    store.texts["view/raceSpeed"] = "5";
    store.texts["view/zoom"] = "zoom";
    // Each damaged key falls back by its own rule: speed has a default and gives 1, zoom has none
    // and gives nullopt.
    EXPECT_EQ(ReadRememberedSettings(store).raceSpeed, 1);
    EXPECT_EQ(ReadRememberedSettings(store).zoom, std::nullopt);
}

TEST(RacePaceTest, TheIntervalIsAHundredMillisecondsOverTheSpeed) {
    // For the offered speeds the interval is 100 / speed: 100, 50 and 25. Every other speed listed
    // is treated as speed 1, so 3 gives 100 and not 33, and 0 must not end in a division by zero.
    for (const auto& [speed, interval] : {std::pair{1, 100}, {2, 50}, {4, 25}, {3, 100}, {0, 100}, {-2, 100}})
        EXPECT_EQ(RaceIntervalMilliseconds(speed), interval) << speed;
}

// FirstStartLanguage looks at the system's locale name alone. StartLanguage takes the given
// language, the remembered one and the system's name, in that order of precedence.
TEST(StartLanguageTest, GivenThenRememberedThenTheSystems) {
    struct Row {
        std::string_view system;
        Language first;
    };
    // Only the language part before the separator counts, and its case does not matter, so "JA-jp"
    // is Japanese. "jav" shows that a prefix match is not enough. Everything that is not Japanese
    // starts in English, the empty name included.
    for (const Row& row : {Row{"ja_JP", Language::Japanese},
                           {"ja-JP", Language::Japanese},
                           {"ja", Language::Japanese},
                           {"JA-jp", Language::Japanese},
                           {"ja_JP.UTF-8", Language::Japanese},
                           {"en-US", Language::English},
                           {"de_DE", Language::English},
                           {"jav", Language::English},
                           {"C", Language::English},
                           {"", Language::English}}) {
        EXPECT_EQ(FirstStartLanguage(row.system), row.first) << row.system;
    }
    // Each of these calls adds one stronger source: the system alone decides, then the remembered
    // language beats the system, then the given language beats the remembered one.
    EXPECT_EQ(StartLanguage(std::nullopt, std::nullopt, "ja_JP"), Language::Japanese);
    EXPECT_EQ(StartLanguage(std::nullopt, Language::English, "ja_JP"), Language::English);
    EXPECT_EQ(StartLanguage(Language::Japanese, Language::English, "en_US"), Language::Japanese);
    EXPECT_EQ(LanguageCode(Language::English), "en");
    EXPECT_EQ(LanguageFromCode("ja"), Language::Japanese);
    // Language codes are matched with their case, unlike the system's locale names above. "EN" is
    // therefore no language at all instead of English.
    EXPECT_EQ(LanguageFromCode("EN"), std::nullopt);
}

TEST(StartZoomTest, GivenThenRememberedThenTheFirstStartsNeverMoreThanFits) {
    // The arguments of StartZoomFor and the expected result. The second member of the result is
    // true when a zoom that was asked for explicitly had to be reduced.
    struct Row {
        std::optional<int32_t> given;
        std::optional<int32_t> remembered;
        int32_t firstStart;
        int32_t fits;
        StartZoom start;
    };
    // With 4 given and room for 2, the result is 2 with the flag set. A remembered 4 is cut to 2
    // in the same way, but without the flag, as nobody asked for it on this start. When nothing
    // fits (0) the zoom is still 1, so the result does not drop below 1.
    const Row rows[] = {
        {std::nullopt, std::nullopt, 2, 3, {2, false}},
        {std::nullopt, 3, 2, 4, {3, false}},
        {4, 3, 2, 4, {4, false}},
        {4, 3, 2, 2, {2, true}},
        {std::nullopt, 4, 1, 2, {2, false}},
        {std::nullopt, std::nullopt, 1, 0, {1, false}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StartZoomFor(row.given, row.remembered, row.firstStart, row.fits), row.start)
            << row.given.value_or(0) << " " << row.remembered.value_or(0) << " " << row.fits;
    }
}

// ---- The menu bar ---------------------------------------------------------------------

class MenuModelTest : public ShellTest {
  protected:
    // The five positional values are the largest zoom that fits, whether full screen exists,
    // whether files can be handed out, whether a dialog is open and whether the game has ended.
    // The default is a front-end with room for every zoom, full screen and nothing else. Later
    // members such as keyBindings and fitToScreen are set by name.
    std::vector<MenuModel> Menus(FrontEndState frontEnd = {4, true, false, false, false}) {
        return MenuBar(*shell, view, frontEnd);
    }
    // Every item that gives a command, submenus included.
    static std::map<int32_t, MenuItemModel> Items(const std::vector<MenuModel>& menus) {
        // Keyed by command, so tests can look an item up wherever it stands in the menus. Two
        // items with the same command would collapse into the later one.
        std::map<int32_t, MenuItemModel> items;
        // A lambda has no name inside its own body, so it receives itself as an argument to
        // recurse. The explicit void return type is needed because a deduced one would not yet be
        // known at the recursive call.
        const auto add = [&items](const std::vector<MenuItemModel>& list, const auto& self) -> void {
            for (const MenuItemModel& item : list) {
                // Separators carry command 0 and submenu headings are only containers, so neither
                // is recorded. The recursion below still visits the items inside a submenu.
                if (item.kind == MenuItemKind::Command) items[item.command] = item;
                self(item.items, self);
            }
        };
        for (const MenuModel& menu : menus) add(menu.items, add);
        return items;
    }
    // Start has to come before Record: one recorded step of the fixture's race is enough for the
    // replay to count as available. Once made, the replay stays in the game for the rest of the
    // test.
    void MakeReplay() {
        game->replay.Start(game->race, game->world);
        game->replay.Record(game->race);
        ASSERT_TRUE(game->replay.available());
    }

    // Zoom 2, no full screen, race speed 1. The menu bar takes its zoom, full-screen, speed and
    // fit check marks from here, while the language mark comes from the shell.
    ViewState view{2, false, 1};
};

TEST_F(MenuModelTest, TheMenusTheirItemsAndTextsInEveryLanguage) {
    const std::vector<MenuModel> menus = Menus();
    // The lines below index menus directly, so a wrong count has to end the test here.
    ASSERT_EQ(menus.size(), 4u);
    const std::vector<std::pair<std::string_view, std::string>> titles = {
        {"fileMenu", "ファイル"}, {"viewMenu", "表示"}, {"recordsMenu", "記録"}, {"helpMenu", "ヘルプ"}};
    for (std::size_t k = 0; k < menus.size(); ++k) {
        EXPECT_EQ(menus[k].name, titles[k].first);
        EXPECT_EQ(menus[k].title.In(Language::Japanese), titles[k].second);
    }
    EXPECT_EQ(menus[0].title.In(Language::English), "File");
    // Separators are collected too and show up as command 0, which lets one comparison cover the
    // order of the items and the places of both dividing lines.
    std::vector<int32_t> file;
    for (const MenuItemModel& item : menus[0].items) file.push_back(item.command);
    EXPECT_EQ(file, (std::vector<int32_t>{CommandNewGame, CommandLoad, 0, CommandForceQuit, CommandSaveAndQuit,
                                          CommandSave, 0, CommandSaveAs, CommandOpenOtherSave}));
    EXPECT_EQ(menus[0].items[2].kind, MenuItemKind::Separator);
    EXPECT_EQ(menus[0].items[0].text.In(Language::Japanese), "新規ゲーム");
    EXPECT_EQ(menus[3].items[1].text.In(Language::Japanese), "ヘ　ル　プ");
    // 表示: four zooms, full screen on F11, the speeds and the languages by their own names.
    const std::vector<MenuItemModel>& viewItems = menus[1].items;
    // The indexes used below rest on this layout: 0 to 3 are the zooms, 5 is full screen, 7 the
    // speed submenu and 8 the language submenu.
    ASSERT_EQ(viewItems.size(), 9u);
    EXPECT_EQ(viewItems[0].name, "zoom1");
    EXPECT_EQ(viewItems[3].text.In(Language::Japanese), "4倍");
    EXPECT_EQ(viewItems[5].name, "fullScreen");
    EXPECT_EQ(viewItems[5].shortcut, "F11");
    EXPECT_EQ(viewItems[5].text.In(Language::English), "Full Screen");
    EXPECT_EQ(viewItems[8].name, "languageMenu");
    // キー設定… where the front-end has its dialog, after a line.
    FrontEndState withBindings{4, true, false, false, false};
    // Set by name, since it is not one of the five positional values. Left alone it is off, which
    // is why the plain view menu above has nine items.
    withBindings.keyBindings = true;
    // A copy and not a reference, because the vector returned by Menus is a temporary and is gone
    // after this statement. viewItems can be a reference since menus lives on.
    const std::vector<MenuItemModel> bindingItems = Menus(withBindings)[1].items;
    // The nine usual items plus the separator at 9 and the command at 10.
    ASSERT_EQ(bindingItems.size(), 11u);
    EXPECT_EQ(bindingItems[9].kind, MenuItemKind::Separator);
    EXPECT_EQ(bindingItems[10].name, "keyBindings");
    EXPECT_EQ(bindingItems[10].command, CommandKeyBindings);
    EXPECT_EQ(bindingItems[10].text.In(Language::English), "Key Bindings...");
    EXPECT_EQ(viewItems[8].text.In(Language::Japanese), "言語 / Language");
    // The offered rows of the table of languages, each by its own name in every language;
    // the pseudo-language is not offered.
    ASSERT_EQ(viewItems[8].items.size(), 3u);
    // Each language is read here through a different language than its own, which shows that the
    // text stays the same whichever language is in use.
    EXPECT_EQ(viewItems[8].items[0].text.In(Language::English), "日本語");
    EXPECT_EQ(viewItems[8].items[1].text.In(Language::Japanese), "English");
    EXPECT_EQ(viewItems[8].items[2].text.In(Language::Pseudo), "简体中文");
    EXPECT_EQ(viewItems[8].items[2].name, "language_zh-Hans");
    // A language command is CommandLanguageFirst plus the language's position, so 2 is Simplified
    // Chinese. Position 3, the pseudo-language, still maps back although the menu has no item for
    // it. Position 4 is past the end and maps to nothing.
    EXPECT_EQ(viewItems[8].items[2].command, CommandLanguageFirst + 2);
    EXPECT_EQ(LanguageOfCommand(CommandLanguageFirst + 2), Language::ChineseSimplified);
    EXPECT_EQ(LanguageOfCommand(CommandLanguageFirst + 3), Language::Pseudo);
    EXPECT_EQ(LanguageOfCommand(CommandLanguageFirst + 4), std::nullopt);
    EXPECT_EQ(viewItems[7].text.In(Language::English), "Race Speed");
    std::vector<int32_t> speeds;
    for (const MenuItemModel& item : viewItems[7].items) speeds.push_back(item.command);
    EXPECT_EQ(speeds, (std::vector<int32_t>{CommandRaceSpeed1, CommandRaceSpeed2, CommandRaceSpeed4}));
}

// On every screen, with and without a replay, the game's items stand as the shell lets
// their commands be given (records_test.cpp has which those are, screen by screen), and
// nothing else of the menu bar changes with the screen.
TEST_F(MenuModelTest, GameItemsOnEveryScreen) {
    // A screen added to ScreenState has to be added here by hand, as nothing checks that the list
    // is complete.
    const ScreenState screens[] = {
        ScreenTitle,       ScreenRaceMenu,    ScreenJockeyList1, ScreenJockeyList2,         ScreenJockeyList3,
        ScreenHorseRecord, ScreenLastWeek1,   ScreenLastWeek2,   ScreenLastWeek3,           ScreenLastWeek4,
        ScreenLastWeek5,   ScreenBusy,        ScreenRaceCard,    ScreenOddsTable,           ScreenPrizeTable,
        ScreenRaceView,    ScreenReplay,      ScreenRaceResult,  ScreenTopHorses,           ScreenTopJockeys,
        ScreenRecordTimes, ScreenHallJockeys, ScreenHallHorses,  ScreenRecordTimesOnDemand,
    };
    // The race menu without a replay supplies the reference that the view items of every other
    // pass are compared with.
    ShowScreen(ScreenRaceMenu);
    std::map<int32_t, MenuItemModel> onTheMenu = Items(Menus());
    // Counts the disabled items. Without it the test would also pass if the shell enabled
    // everything everywhere and no disabled state was ever compared.
    int32_t disabledSomewhere = 0;
    // The pass without a replay has to come first, because MakeReplay is not undone and would
    // otherwise affect both passes.
    for (const bool withReplay : {false, true}) {
        if (withReplay) MakeReplay();
        for (const ScreenState state : screens) {
            ShowScreen(state);
            SCOPED_TRACE(static_cast<int>(state));
            for (const auto& [command, item] : Items(Menus())) {
                // View items are compared whole, with text, check mark and enabled state, and not
                // only by whether they can be chosen.
                if (IsViewCommand(command)) {
                    EXPECT_EQ(item, onTheMenu.at(command)) << command;
                    continue;
                }
                // The menu must agree with the shell's own answer, so that an item is not offered
                // when its command would be refused, nor greyed out when it would be accepted.
                EXPECT_EQ(item.enabled, shell->CommandEnabled(command)) << command;
                if (!item.enabled) ++disabledSomewhere;
                // Only the records commands may be disabled by a screen. Any other game command
                // found disabled on any screen, with or without a replay, is a failure.
                if (!IsRecordsCommand(command)) {
                    EXPECT_TRUE(item.enabled) << command;
                }
            }
        }
    }
    EXPECT_GT(disabledSomewhere, 0);
}

TEST_F(MenuModelTest, WhatTheFrontEndReportsDecidesTheRest) {
    ShowScreen(ScreenRaceMenu);
    // The zooms that fit, the chosen one checked; full screen where the front-end has it.
    std::map<int32_t, MenuItemModel> items = Items(Menus({2, false, false, false, false}));
    // The front-end reports room for zoom 2, so 1 and 2 can be chosen while 3 and 4 are shown
    // disabled. They stay in the menu.
    EXPECT_TRUE(items.at(CommandZoom1).enabled);
    EXPECT_TRUE(items.at(CommandZoom2).enabled);
    EXPECT_FALSE(items.at(CommandZoom3).enabled);
    EXPECT_FALSE(items.at(CommandZoom4).enabled);
    for (const int32_t zoom : {CommandZoom1, CommandZoom3, CommandZoom4}) EXPECT_FALSE(items.at(zoom).checked);
    EXPECT_TRUE(items.at(CommandZoom2).checked);
    EXPECT_FALSE(items.at(CommandFullScreen).enabled);
    // Unlike a zoom that does not fit, an export the front-end cannot do is missing from the menu
    // altogether.
    EXPECT_FALSE(items.count(CommandExportSave));
    EXPECT_TRUE(items.at(CommandRaceSpeed1).checked);
    EXPECT_FALSE(items.at(CommandRaceSpeed2).checked);
    EXPECT_TRUE(items.at(CommandLanguageJapanese).checked);
    EXPECT_FALSE(items.at(CommandLanguageEnglish).checked);
    // The language mark follows the shell, so the menus have to be built again after the change.
    // The item map from before is a copy and would still show Japanese.
    shell->SetLanguage(Language::English);
    items = Items(Menus());
    EXPECT_TRUE(items.at(CommandLanguageEnglish).checked);
    EXPECT_FALSE(items.at(CommandLanguageJapanese).checked);
    // A front-end that hands out files has the save out and in, as 保存 and ロード stand.
    items = Items(Menus({4, true, true, false, false}));
    EXPECT_TRUE(items.at(CommandExportSave).enabled);
    EXPECT_TRUE(items.at(CommandImportSave).enabled);
    EXPECT_EQ(Menus({4, true, true, false, false})[0].items.back().name, "importSave");
    // While a dialog is open no game command can be given; the view can still change.
    items = Items(Menus({4, true, true, true, false}));
    // Read as an equivalence: every view command must be enabled and every other command disabled,
    // whatever the screen would normally allow.
    for (const auto& [command, item] : items) EXPECT_EQ(item.enabled, IsViewCommand(command)) << command;
    // After the game ended nothing can.
    items = Items(Menus({4, true, true, false, true}));
    for (const auto& [command, item] : items) EXPECT_FALSE(item.enabled) << command;
}

TEST(ViewCommandTest, WhatACommandOfTheViewMenuChooses) {
    // Shared by all rows: zooms up to 3 fit, full screen exists, no dialog is open and the game is
    // running.
    const FrontEndState fits3{3, true, false, false, false};
    struct Row {
        ViewState before;
        int32_t command;
        // nullopt means that the command leaves the view alone, either because it is refused or
        // because it is not the view state's business.
        std::optional<ViewState> after;
    };
    // Full screen is a toggle, and choosing a zoom always ends it while the race speed is kept:
    // {2, true, 2} with zoom 1 gives {1, false, 2}. A language command gives nullopt because the
    // language is not part of ViewState.
    const Row rows[] = {
        {{1, false, 1}, CommandZoom3, ViewState{3, false, 1}},
        {{1, false, 1}, CommandZoom4, std::nullopt},           // does not fit
        {{2, true, 2}, CommandZoom1, ViewState{1, false, 2}},  // leaves full screen
        {{2, false, 1}, CommandFullScreen, ViewState{2, true, 1}},
        {{2, true, 1}, CommandFullScreen, ViewState{2, false, 1}},
        {{2, false, 1}, CommandRaceSpeed4, ViewState{2, false, 4}},
        {{2, false, 4}, CommandRaceSpeed1, ViewState{2, false, 1}},
        {{2, false, 1}, CommandLanguageEnglish, std::nullopt},
        {{2, false, 1}, CommandNewGame, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(ViewAfterCommand(row.before, fits3, row.command), row.after) << row.command;
    // Without full screen in the front-end the command has no effect. In the next call the game
    // has ended, which refuses zoom 2 even though it would fit.
    EXPECT_EQ(ViewAfterCommand({1, false, 1}, {3, false, false, false, false}, CommandFullScreen), std::nullopt);
    EXPECT_EQ(ViewAfterCommand({1, false, 1}, {3, true, false, false, true}, CommandZoom2), std::nullopt);
    EXPECT_EQ(LanguageOfCommand(CommandLanguageEnglish), Language::English);
    EXPECT_EQ(LanguageOfCommand(CommandLanguageJapanese), Language::Japanese);
    EXPECT_EQ(LanguageOfCommand(CommandZoom1), std::nullopt);
    // Export is offered by the front-end but still counts as a game command, so an open dialog
    // disables it along with the others.
    EXPECT_TRUE(IsViewCommand(CommandRaceSpeed2));
    EXPECT_FALSE(IsViewCommand(CommandExportSave));
}

TEST(ViewCommandTest, TheChoiceIsRememberedWithFullScreenWhenItChangedToo) {
    // A command, the view on either side of it, and every key that must then be in the store.
    struct Row {
        int32_t command;
        ViewState before;
        ViewState after;
        std::map<std::string, std::string> written;
    };
    // The chosen setting is written even when it did not change: zoom 2 chosen at zoom 2 stores
    // "2". Full screen is written beside it only when the two states differ, as when zoom 1 leaves
    // full screen. The language is taken from the command, since both views are equal there.
    const Row rows[] = {
        {CommandZoom2, {2, false, 1}, {2, false, 1}, {{"view/zoom", "2"}}},
        {CommandZoom1, {2, true, 1}, {1, false, 1}, {{"view/zoom", "1"}, {"view/fullScreen", "false"}}},
        {CommandFullScreen, {2, false, 1}, {2, true, 1}, {{"view/fullScreen", "true"}}},
        {CommandRaceSpeed2, {2, false, 1}, {2, false, 2}, {{"view/raceSpeed", "2"}}},
        {CommandLanguageEnglish, {2, false, 1}, {2, false, 1}, {{"view/language", "en"}}},
    };
    for (const Row& row : rows) {
        MapStore store;
        RememberViewCommand(store, row.command, row.before, row.after);
        // Comparing the full map also shows that settings the command did not touch were not
        // written.
        EXPECT_EQ(store.texts, row.written) << row.command;
    }
}

TEST_F(MenuModelTest, TheMenuBarAsJson) {
    const std::optional<JsonValue> json = JsonValue::Parse(MenuBarJson(Menus({4, true, true, false, false})));
    // AsArray gives a pointer that is null for any other kind of value, so it has to be checked
    // before the code below dereferences it.
    ASSERT_TRUE(json && json->AsArray());
    ASSERT_EQ(json->AsArray()->size(), 4u);
    const JsonValue& file = (*json->AsArray())[0];
    EXPECT_EQ(file["name"].AsString(), "fileMenu");
    // A title is written as an object keyed by language code, so the page can pick a language
    // without asking for the menus again.
    EXPECT_EQ(file["title"]["en"].AsString(), "File");
    const JsonValue& first = (*file["items"].AsArray())[0];
    EXPECT_EQ(first["command"].AsInt32(), CommandNewGame);
    EXPECT_EQ(first["kind"].AsString(), "command");
    EXPECT_EQ(first["text"]["ja"].AsString(), "新規ゲーム");
    EXPECT_EQ(first["enabled"].AsBool(), true);
    EXPECT_EQ((*file["items"].AsArray())[2]["kind"].AsString(), "separator");
    // Index 5 of the view menu is full screen, the same position as in the model.
    const JsonValue& fullScreen = (*(*json->AsArray())[1]["items"].AsArray())[5];
    EXPECT_EQ(fullScreen["shortcut"].AsString(), "F11");
    EXPECT_EQ(fullScreen["checkable"].AsBool(), true);
    // Full screen is switched on its own, so it is checkable but not exclusive. A zoom is one of a
    // group in which choosing one clears the others.
    EXPECT_EQ(fullScreen["exclusive"].AsBool(), false);
    EXPECT_EQ((*(*json->AsArray())[1]["items"].AsArray())[0]["exclusive"].AsBool(), true);
}

// 画面に合わせる only where the front-end can scale the picture (the page); a whole zoom
// chosen turns it off; the choice is remembered.
TEST_F(MenuModelTest, FitToScreenWhereTheFrontEndCanScaleThePicture) {
    // The item is left out, not just disabled, when the front-end has not set fitToScreen.
    EXPECT_EQ(Items(Menus({4, true, true, false, false})).count(CommandFitToScreen), 0u) << "not on the desktop";
    FrontEndState page{4, true, true, false, false};
    page.fitToScreen = true;
    // The front-end state decides whether the item exists, and the view state decides whether it
    // is checked. Both are needed for the checks below.
    view.fitToScreen = true;
    const std::map<int32_t, MenuItemModel> items = Items(Menus(page));
    // ASSERT, because at() throws for a missing command.
    ASSERT_EQ(items.count(CommandFitToScreen), 1u);
    EXPECT_TRUE(items.at(CommandFitToScreen).checkable);
    EXPECT_TRUE(items.at(CommandFitToScreen).checked);
    EXPECT_EQ(items.at(CommandFitToScreen).text.In(Language::English), "Fit to Screen");

    ViewState fitting{2, false, 1};
    fitting.fitToScreen = true;
    // The command toggles: from zoom 2 it switches fitting on, and a second time it switches it
    // off and leaves zoom 2 as it was. A whole zoom ends fitting, as it ends full screen.
    EXPECT_EQ(ViewAfterCommand({2, false, 1}, page, CommandFitToScreen), fitting);
    EXPECT_EQ(ViewAfterCommand(fitting, page, CommandFitToScreen), (ViewState{2, false, 1}));
    EXPECT_EQ(ViewAfterCommand(fitting, page, CommandZoom3), (ViewState{3, false, 1})) << "a zoom chosen";
    EXPECT_EQ(ViewAfterCommand({2, false, 1}, {4, true, true, false, false}, CommandFitToScreen), std::nullopt);
    EXPECT_TRUE(IsViewCommand(CommandFitToScreen));

    MapStore store;
    RememberViewCommand(store, CommandFitToScreen, {2, false, 1}, fitting);
    EXPECT_EQ(store.texts, (std::map<std::string, std::string>{{"view/fitToScreen", "true"}}));
    EXPECT_EQ(ReadRememberedSettings(store).fitToScreen, true);
    // Going from fitting to zoom 3 changes two settings, and the fit has to be stored as false. If
    // it were only left out of the write, the earlier "true" would return on the next start.
    RememberViewCommand(store, CommandZoom3, fitting, {3, false, 1});
    // A stored false differs from nullopt: here the player has turned fitting off, while an empty
    // store leaves the decision to the front-end.
    EXPECT_EQ(ReadRememberedSettings(store).fitToScreen, false);
    EXPECT_EQ(ReadRememberedSettings(MapStore{}).fitToScreen, std::nullopt) << "the front-end's default";
}

// ---- The dialogs ----------------------------------------------------------------------

TEST(PlayerNameTest, FiveBytesOfCodePage932NeverHalfACharacterNothingItCannotHold) {
    // The typed text, what remains of it, and two separate reasons for losing characters: cut for
    // want of room, leftOut for characters that code page 932 cannot hold.
    struct Row {
        std::string typed;
        std::string kept;  // UTF-8
        bool cut;
        bool leftOut;
    };
    // The limit counts bytes, not characters. 騎手名 needs 2 + 2 + 2 = 6 bytes, so 名 is dropped whole
    // and 4 bytes remain. In 騎手😀名 the emoji is left out first and then 名 does not fit, so both
    // flags are set.
    const Row rows[] = {
        {"", "", false, false},           {"ABCDE", "ABCDE", false, false}, {"ABCDEF", "ABCDE", true, false},
        {"騎手", "騎手", false, false},   {"騎手名", "騎手", true, false},  // the third character would be split
        {"AB騎手", "AB騎", true, false},                                    // 1 + 1 + 2 bytes; 手 does not fit whole
        {"ｱｲｳｴｵｶ", "ｱｲｳｴｵ", true, false},                                   // half-width katakana are one byte each
        {"A😀B", "AB", false, true},  // code page 932 has no emoji: left out, not counted
        {"😀😀😀ABC", "ABC", false, true},   {"é騎手", "騎手", false, true},   {"騎手😀名", "騎手", true, true},
    };
    for (const Row& row : rows) {
        const KeptName kept = KeepPlayerName(row.typed);
        EXPECT_EQ(kept.utf8, row.kept) << row.typed;
        // The result carries the name in both encodings, and they must hold the same characters,
        // so the bytes are compared with the kept text and not with the typed one.
        EXPECT_EQ(kept.cp932, Cp932FromOwnText(row.kept)) << row.typed;
        EXPECT_LE(kept.cp932.size(), kPlayerNameBytes);
        EXPECT_EQ(kept.cut, row.cut) << row.typed;
        EXPECT_EQ(kept.leftOut, row.leftOut) << row.typed;
    }
}

TEST(SettingsDialogModelTest, FieldsTextsLimitsAndTheQuestionOnTop) {
    // Level 1, a name already in code page 932, pass mode on and the new riding rule. Each value
    // below must come back as the matching selection.
    const SettingsValues shown{1, Cp932FromOwnText("騎手"), true, RidingRule::New};
    const DialogModel dialog = SettingsDialogModel(shown, Language::Japanese);
    EXPECT_EQ(dialog.kind, DialogKind::Settings);
    EXPECT_EQ(dialog.caption, "ゲーム設定");
    EXPECT_EQ(dialog.escapeAnswer, "");  // only OK closes it
    const DialogField* name = dialog.Field("playerName");
    // Field returns a null pointer for an unknown name, so each result is asserted before it is
    // used.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->kind, FieldKind::Text);
    EXPECT_EQ(name->id, 1000);
    EXPECT_EQ(name->text, "騎手");
    EXPECT_EQ(name->maxBytes, 5);
    const DialogField* pass = dialog.Field("passMode");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->entries, (std::vector<std::string>{"Ｏｎ", "Ｏｆｆ"}));
    EXPECT_EQ(pass->entryIds, (std::vector<int32_t>{1002, 1003}));
    // The first entry is Ｏｎ, so pass mode on is selection 0 and off is 1. A selection is a
    // position in the list, not a truth value.
    EXPECT_EQ(pass->selected, 0);
    const DialogField* level = dialog.Field("level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, 1006);
    EXPECT_EQ(level->entries, (std::vector<std::string>{"初級", "中級", "上級"}));
    EXPECT_EQ(level->selected, 1);
    EXPECT_EQ(level->place, (DialogRect{7, 39, 43, 29}));
    // Here the positions follow the enum: entry 1 is the new rule and entry 0 the original one.
    EXPECT_EQ(dialog.Field("ridingRule")->selected, 1);
    ASSERT_EQ(dialog.buttons.size(), 1u);
    EXPECT_EQ(dialog.buttons[0].answer, "ok");
    // The question is part of the dialog's own model, so a front-end already has it when OK is
    // pressed.
    EXPECT_TRUE(dialog.buttons[0].isDefault);
    // The level question stands on the dialog, never behind it.
    ASSERT_EQ(dialog.questions.size(), 1u);
    const DialogModel& question = dialog.questions[0];
    EXPECT_EQ(question.over, DialogKind::Settings);
    EXPECT_EQ(question.text, "ゲームレベルが変更されると、騎手レベルが初期化されますが\nよろしいですか？");
    EXPECT_EQ(question.caption, "確認メッセージ ");
    EXPECT_EQ(question.icon, MessageIcon::None);
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[0].text, "はい");
    EXPECT_TRUE(question.buttons[0].isDefault);
    EXPECT_EQ(question.escapeAnswer, "no");
    const DialogModel english = SettingsDialogModel(shown, Language::English);
    EXPECT_EQ(english.Field("level")->entries[1], "Intermediate");
    EXPECT_NE(english.questions[0].text, question.text);
}

TEST(SettingsDialogModelTest, WhatAnAnswerMeans) {
    // The values shown before the answer. Their level is 2, which makes it visible that an answer
    // without a level gives -1 and not this 2.
    const SettingsValues shown{2, Cp932FromOwnText("騎手"), false, RidingRule::Original};
    struct Row {
        std::map<std::string, int32_t, std::less<>> selections;
        std::string name;
        SettingsValues chosen;
    };
    // The name goes through the five-byte limit here as well: "ABCDEFG" comes out as "ABCDE" and
    // an emoji disappears. The level list has three lines, so 3 is just past the end and counts as
    // no selection, like -7. A level of -1 in the result means that no level was chosen.
    const Row rows[] = {
        {{{"level", 2}, {"passMode", 0}, {"ridingRule", 1}},
         "新人",
         {2, Cp932FromOwnText("新人"), true, RidingRule::New}},
        {{{"level", 0}, {"passMode", 1}, {"ridingRule", 0}}, "ABCDEFG", {0, "ABCDE", false, RidingRule::Original}},
        // No level line selected keeps the level; a selection out of range is none.
        {{{"passMode", 1}}, "騎手", {-1, Cp932FromOwnText("騎手"), false, RidingRule::Original}},
        {{{"level", 3}, {"passMode", 9}, {"ridingRule", 4}}, "", {-1, "", false, RidingRule::Original}},
        {{{"level", -7}}, "騎手😀", {-1, Cp932FromOwnText("騎手"), false, RidingRule::Original}},
    };
    for (const Row& row : rows) {
        // Aggregate order: the button pressed, the typed texts by field name, then the selected
        // lines by field name.
        DialogAnswer answer{"ok", {{"playerName", row.name}}, row.selections};
        EXPECT_EQ(SettingsFromAnswer(answer, shown), row.chosen) << row.name;
    }
}

TEST_F(MenuModelTest, TheHorseBrowsersBandsAndLines) {
    const DialogModel dialog = HorseBrowserModel(*game);
    EXPECT_EQ(dialog.caption, "競走馬情報表示");
    const DialogField* bands = dialog.Field("band");
    ASSERT_NE(bands, nullptr);
    EXPECT_EQ(bands->entries.size(), 5u);
    EXPECT_EQ(bands->entries[0], "３歳馬");
    // The ids run from 1012 to 1016, one for each of the five bands.
    EXPECT_EQ(bands->entryIds.front(), 1012);
    EXPECT_EQ(bands->entryIds.back(), 1016);
    const DialogField* horses = dialog.Field("horse");
    ASSERT_NE(horses, nullptr);
    // The horse list depends on the chosen band: entrySets holds one list per band, and a
    // front-end swaps them without building the model again.
    EXPECT_EQ(horses->follows, "band");
    ASSERT_EQ(horses->entrySets.size(), 5u);
    EXPECT_EQ(horses->entrySets[0].size(), 120u);  // every three-year-old slot, named or not
    // The list shown at first is that of band 0, with no horse selected.
    EXPECT_EQ(horses->entries, horses->entrySets[0]);
    EXPECT_EQ(horses->selected, -1);
    struct Row {
        std::map<std::string, int32_t, std::less<>> selections;
        HorseBrowserChoice choice;
    };
    const Row rows[] = {
        {{{"band", 0}, {"horse", 3}}, {0, 3}},   {{{"band", 0}}, {0, -1}},
        {{{"band", 7}, {"horse", 2}}, {0, 2}},   {{{"band", 0}, {"horse", 120}}, {0, -1}},
        {{{"band", 0}, {"horse", -4}}, {0, -1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HorseBrowserFromAnswer(DialogAnswer{"ok", {}, row.selections}, *game), row.choice);
}

TEST_F(MenuModelTest, TheMountOffersFieldsAndItsRulesForNoSelection) {
    // Six horses are planned on the clock's race, with the player as regular jockey of the one in
    // slot 0. The field is filled by hand just below, since no race day runs in this test.
    EnterField(6, 0);
    game->race.field[0].horse = 0;
    game->race.field[1].horse = 1;
    const DialogModel dialog = MountDialogModel(*game, 0, 1);
    EXPECT_EQ(dialog.caption, "騎乗馬選択");
    EXPECT_EQ(dialog.escapeAnswer, "");  // only 騎乗 closes it
    const DialogField* candidates = dialog.Field("candidate");
    ASSERT_NE(candidates, nullptr);
    EXPECT_EQ(candidates->entries, (std::vector<std::string>{"テスト0", "テスト1"}));
    EXPECT_EQ(candidates->selected, 0);
    // The four result fields obey the same rules: read-only, empty at first, and one entry set for
    // each of the two candidates.
    for (const std::string_view name : {"details", "lastRace", "raceBeforeLast", "threeRacesBack"}) {
        const DialogField* field = dialog.Field(name);
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(field->kind, FieldKind::ReadOnly);
        EXPECT_EQ(field->text, "");  // empty until 前走結果
        EXPECT_EQ(field->follows, "candidate");
        EXPECT_EQ(field->entrySets.size(), 2u);
        // 1 is the second candidate, the same answer MountDetailsEntry gives below for a line of
        // -1.
        EXPECT_EQ(field->shownWithoutSelection, 1);
    }
    // The trailing spaces are part of the expected text, so trimming this string would break the
    // comparison.
    EXPECT_EQ(dialog.Field("details")->entrySets[0][0], "4歳牡馬 0戦0勝          ");
    const DialogButton* show = dialog.Button("showResults");
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isDefault);
    EXPECT_EQ(show->action, ButtonAction::ShowSelected);
    EXPECT_EQ(dialog.Button("ride")->action, ButtonAction::Close);
    for (const auto& [line, shown] : {std::pair{-1, 1}, {0, 0}, {1, 1}, {2, 1}})
        EXPECT_EQ(MountDetailsEntry(line), shown) << line;
    for (const auto& [line, ridden] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {2, 0}}) {
        EXPECT_EQ(MountChoiceFromAnswer(DialogAnswer{"ride", {}, {{"candidate", line}}}), ridden) << line;
    }
    // An answer without a candidate member is handled like a selection of -1.
    EXPECT_EQ(MountChoiceFromAnswer(DialogAnswer{"ride", {}, {}}), 0);
}

// The English dialog says which race it is for, names its button for what it does, writes
// the age in the English count and shows each past race on two lines.
TEST_F(MenuModelTest, TheEnglishMountSaysItsRaceAndShowsEachRaceOnTwoLines) {
    EnterField(6, 0);
    game->race.field[0].horse = 0;
    game->race.field[1].horse = 1;
    // One past race for the horse in slot 0, written straight into its history: the clock's own
    // race, second place, ridden by jockey 1. Index 0 is the entry that the last-race fields show.
    RaceHistory& history = game->world.histories[0];
    history.raceId[0] = MakeRaceId(WeekSlot(game->world), RaceSlot(game->world));
    history.place[0] = 2;
    history.jockey[0] = 1;
    game->language = Language::English;
    const DialogModel dialog = MountDialogModel(*game, 0, 1);
    EXPECT_EQ(dialog.caption, "Choose Your Mount: R" + std::to_string(game->world.clock.raceNumber) + " " +
                                  Utf8FromOwnText(ShownRaceName(*game, WeekSlot(game->world), RaceSlot(game->world))));
    EXPECT_EQ(dialog.Button("showResults")->text, "Show form");
    // The horse is 4 in the Japanese count, as in the test before, and 3 in the English one.
    EXPECT_EQ(dialog.Field("details")->entrySets[0][0], "3yo colt 0 starts, 0 wins");
    const DialogField* race = dialog.Field("lastRace");
    const DialogField* rest = dialog.Field("lastRaceRest");
    ASSERT_NE(rest, nullptr);
    // The two lines joined by a space must give the one-line text again, so the split neither
    // loses nor repeats anything.
    EXPECT_EQ(race->entrySets[0][0] + " " + rest->entrySets[0][0], MountResultText(*game, 0, 0));
    EXPECT_TRUE(rest->entrySets[0][0].ends_with(" 2nd")) << rest->entrySets[0][0];
    // The second line has the same left edge to start from in the model but must sit 13 dialog
    // units lower, so the two lines do not overlap.
    EXPECT_EQ(rest->place.y, race->place.y + 13);
    // The language is read from the game when the model is built, so a new model is needed after
    // the change. The extra field must then be gone.
    game->language = Language::Japanese;
    EXPECT_EQ(MountDialogModel(*game, 0, 1).Field("lastRaceRest"), nullptr);  // one line as it always was
}

TEST(SaveDialogsTest, OnlyAnOpenableLineOpensAndOnlyANameSaves) {
    // The first save can be opened and the second is listed but cannot, which gives every rule
    // below both cases.
    const std::vector<SaveListLine> lines = {{{"brnv4.sv"}, true}, {{"bad.sv"}, false}};
    const DialogModel dialog = SaveListModel(lines, Language::Japanese);
    EXPECT_EQ(dialog.caption, "ほかのセーブを開く");
    EXPECT_EQ(dialog.Field("save")->rowEnabled, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialog.Field("save")->entries.front(), "ファイル");
    EXPECT_EQ(dialog.Button("open")->needsSelectionOf, "save");
    EXPECT_EQ(dialog.escapeAnswer, "cancel");
    struct Row {
        DialogAnswer answer;
        std::optional<std::size_t> chosen;
    };
    const Row rows[] = {
        {{"open", {}, {{"save", 0}}}, 0},
        {{"open", {}, {{"save", 1}}}, std::nullopt},
        {{"open", {}, {{"save", 2}}}, std::nullopt},
        {{"open", {}, {}}, std::nullopt},
        {{"cancel", {}, {{"save", 0}}}, std::nullopt},
        {{"", {}, {{"save", 0}}}, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(SaveChoiceFromAnswer(row.answer, lines), row.chosen);
    EXPECT_EQ(SaveNameFromAnswer({"ok", {{"fileName", "a.sv"}}, {}}), "a.sv");
    // An empty name is no name, even when OK was pressed.
    EXPECT_EQ(SaveNameFromAnswer({"ok", {{"fileName", ""}}, {}}), std::nullopt);
    EXPECT_EQ(SaveNameFromAnswer({"cancel", {{"fileName", "a.sv"}}, {}}), std::nullopt);
}

TEST(MessageBoxModelTest, ButtonsDefaultAndEscape) {
    struct Row {
        MessageButtons buttons;
        std::vector<std::string> answers;
        std::vector<std::string> texts;
    };
    const Row rows[] = {
        {MessageButtons::Ok, {"ok"}, {"OK"}},
        {MessageButtons::OkCancel, {"ok", "cancel"}, {"OK", "キャンセル"}},
        {MessageButtons::YesNo, {"yes", "no"}, {"はい", "いいえ"}},
    };
    for (const Row& row : rows) {
        const DialogModel box = MessageBoxModel("本文", "題", row.buttons, MessageIcon::Question, Language::Japanese);
        EXPECT_EQ(box.text, "本文");
        EXPECT_EQ(box.caption, "題");
        std::vector<std::string> answers;
        std::vector<std::string> texts;
        for (const DialogButton& button : box.buttons) {
            answers.emplace_back(button.answer);
            texts.push_back(button.text);
            // The addresses are compared, so exactly the first button of the box may be the
            // default.
            EXPECT_EQ(button.isDefault, &button == &box.buttons.front());
        }
        EXPECT_EQ(answers, row.answers);
        EXPECT_EQ(texts, row.texts);
        // Escape gives the last button's answer: "cancel", "no", or "ok" where that is the only
        // button.
        EXPECT_EQ(box.escapeAnswer, row.answers.back());
    }
    struct AnswerRow {
        std::string button;
        MessageButtons buttons;
        MessageAnswer answer;
    };
    // An empty button name, as when the box is closed without a button, counts as the last answer
    // of the set. So does a name that is not in the set: "yes" in an OK and Cancel box means
    // Cancel.
    const AnswerRow answers[] = {
        {"ok", MessageButtons::OkCancel, MessageAnswer::Ok},
        {"cancel", MessageButtons::OkCancel, MessageAnswer::Cancel},
        {"", MessageButtons::OkCancel, MessageAnswer::Cancel},
        {"yes", MessageButtons::OkCancel, MessageAnswer::Cancel},
        {"yes", MessageButtons::YesNo, MessageAnswer::Yes},
        {"", MessageButtons::YesNo, MessageAnswer::No},
        {"", MessageButtons::Ok, MessageAnswer::Ok},
    };
    for (const AnswerRow& row : answers)
        EXPECT_EQ(MessageAnswerFrom(DialogAnswer{row.button, {}, {}}, row.buttons), row.answer) << row.button;
}

TEST(ReplayModelTest, ZoomProgressAndResult) {
    // A replay is written at zoom 1 or 2 whatever the window shows: 3 and 4 are capped at 2, and 0
    // is raised to 1.
    for (const auto& [shown, written] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 2}, {0, 1}})
        EXPECT_EQ(ReplayZoom(shown), written) << shown;
    const DialogModel progress = ReplayProgressModel(300, Language::Japanese);
    EXPECT_EQ(progress.caption, "リプレイを保存");
    EXPECT_EQ(progress.text, "リプレイを保存しています…");
    // The count passed in becomes the end of the progress bar, so progress has to be reported in
    // the same unit.
    EXPECT_EQ(progress.Field("progress")->maximum, 300);
    EXPECT_EQ(progress.escapeAnswer, "cancel");
    const DialogModel saved = ReplayResultModel(true, "/tmp/r.gif", Language::Japanese);
    EXPECT_EQ(saved.text, "リプレイを保存しました。\n/tmp/r.gif");
    EXPECT_EQ(saved.caption, "確認メッセージ");
    EXPECT_EQ(saved.icon, MessageIcon::Information);
    const DialogModel failed = ReplayResultModel(false, "r.gif", Language::Japanese);
    EXPECT_EQ(failed.text, "リプレイを保存できませんでした。\nr.gif");
    EXPECT_EQ(failed.icon, MessageIcon::Exclamation);
}

// ---- JSON -----------------------------------------------------------------------------

TEST(DialogJsonTest, AnswersGoBothWays) {
    // The name holds a quote, a backslash and a line break, which all need escaping in JSON, and
    // one selection is negative.
    const DialogAnswer answer{"ok", {{"playerName", "騎手\"\\\n"}}, {{"level", 2}, {"passMode", -1}}};
    EXPECT_EQ(DialogAnswerFromJson(DialogAnswerJson(answer)), answer);
    // What a page sends: escapes, spaces, members of the wrong type left out.
    const std::optional<DialogAnswer> page =
        DialogAnswerFromJson(R"( { "button" : "ok", "texts": {"playerName": "\u9a0e\u624b\ud83d\ude00", "x": 3},)"
                             R"( "selections": {"level": 1, "passMode": "0", "band": 1.5, "ridingRule": 1e0} } )");
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->Typed("playerName"), "騎手😀");
    // The member "x" is a number among the texts and is dropped alone, without spoiling the rest
    // of the answer.
    EXPECT_EQ(page->texts.size(), 1u);
    // A selection has to be a whole number: 1e0 counts as 1, while 1.5 and the string "0" are left
    // out.
    EXPECT_EQ(page->selections, (std::map<std::string, int32_t, std::less<>>{{"level", 1}, {"ridingRule", 1}}));
    // A dropped member reads as -1, the same as no selection.
    EXPECT_EQ(page->Selection("passMode"), -1);
    // Refused as a whole: cut-off input, a top level that is not an object, text after the end, a
    // lone surrogate, a malformed number, single quotes and a raw control character inside a
    // string.
    for (const std::string_view bad : {"", "[", "{", "[]", "\"ok\"", "{\"button\":\"ok\"} x", "{\"a\":\"\\ud800\"}",
                                       "{\"a\":01x}", "{'button':'ok'}", "{\"a\":\"\x01\"}"}) {
        EXPECT_FALSE(DialogAnswerFromJson(bad).has_value()) << bad;
    }
    // Missing members are not an error, so an empty object is a valid answer with no button, no
    // texts and no selections.
    EXPECT_EQ(DialogAnswerFromJson("{}"), DialogAnswer{});
    // Nested beyond any answer: refused, not a crash.
    EXPECT_FALSE(JsonValue::Parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
}

TEST(DialogJsonTest, TheModelAsThePageReadsIt) {
    const SettingsValues shown{0, Cp932FromOwnText("騎手"), true, RidingRule::Original};
    const std::optional<JsonValue> json = JsonValue::Parse(DialogJson(SettingsDialogModel(shown, Language::English)));
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["kind"].AsString(), "settings");
    EXPECT_EQ((*json)["escapeAnswer"].AsString(), "");
    // A reference into json, which has to outlive it. The fields stand in the model's order, so
    // index 1 depends on the name field staying second.
    const JsonValue::Array& fields = *(*json)["fields"].AsArray();
    EXPECT_EQ(fields[1]["name"].AsString(), "playerName");
    EXPECT_EQ(fields[1]["kind"].AsString(), "text");
    EXPECT_EQ(fields[1]["maxBytes"].AsInt32(), 5);
    EXPECT_EQ(fields[1]["place"]["width"].AsInt32(), 43);
    EXPECT_EQ((*(*json)["buttons"].AsArray())[0]["isDefault"].AsBool(), true);
    // The level question is written inside its dialog as a complete model of its own, so the page
    // can show it without another request.
    const JsonValue& question = (*(*json)["questions"].AsArray())[0];
    EXPECT_EQ(question["over"].AsString(), "settings");
    EXPECT_EQ(question["kind"].AsString(), "message");
    EXPECT_EQ(question["escapeAnswer"].AsString(), "no");
}

}  // namespace
}  // namespace brn::testing
