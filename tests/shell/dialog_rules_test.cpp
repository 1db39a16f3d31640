// What the settings dialog and the horse browser do with the world, without a window: the
// fake platform's dialogs return the player's choice and the shell's rules do the rest.

#include <gtest/gtest.h>

#include "fixtures/small_world.h"
#include "shell/fake_platform.h"
#include "shell/horse_browser.h"
#include "shell/settings.h"
#include "world/files.h"
#include "world/names_en.h"
#include "world/text_field.h"

namespace brn::testing {
namespace {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = fixtures::MakeSmallGame();
        world().gameLevel = 3;
        world().passMode = 0;
        world().reservedValue = 500;
        world().jockeys[kPlayerJockey].skill() = 7;
        CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText("騎手"));
    }
    World& world() { return game->world; }
    JockeyRecord& player() { return world().jockeys[kPlayerJockey]; }

    std::unique_ptr<Game> game;
    FakePlatform platform;
};

TEST_F(SettingsTest, OpeningShowsTheCurrentSettings) {
    world().gameLevel = 2;
    world().passMode = 1;
    SettingsValues shown = SettingsOnOpening(world());
    EXPECT_EQ(shown.levelEntry, 1);
    EXPECT_EQ(shown.playerName, Cp932FromOwnText("騎手"));
    EXPECT_TRUE(shown.passModeOn);
    EXPECT_EQ(kLevelNames, (std::array<std::string_view, 3>{"初級", "中級", "上級"}));
}

TEST_F(SettingsTest, UntouchedOkOnlyClearsTheReservedValue) {
    const Bytes before = EncodeSavedGame(world());
    RunSettingsDialog(*game, platform);
    EXPECT_EQ(platform.log, std::vector<std::string>{"settings"});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(world().reservedValue, 0);
    world().reservedValue = 500;
    EXPECT_EQ(EncodeSavedGame(world()), before);
}

// The level already in force asks nothing and keeps the skill the player has earned.
TEST_F(SettingsTest, SameLevelKeepsTheGrownSkill) {
    player().skill() = 55;
    platform.settingsChoice = SettingsValues{2, Cp932FromOwnText("騎手"), false};
    RunSettingsDialog(*game, platform);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(player().skill(), 55);
    EXPECT_EQ(world().gameLevel, 3);
}

struct LevelCase {
    int32_t from;
    int32_t toEntry;
    MessageAnswer answer;
    int32_t level;
    int32_t skill;
};

class LevelChangeTest : public SettingsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelChangeTest, AChangedLevelAsksFirst) {
    const LevelCase c = GetParam();
    world().gameLevel = c.from;
    platform.answers = {c.answer};
    platform.settingsChoice = SettingsValues{c.toEntry, Cp932FromOwnText("新人"), true};
    RunSettingsDialog(*game, platform);
    // The question is asked from the dialog, before it closes.
    EXPECT_EQ(platform.log, (std::vector<std::string>{"settings", "message"}));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0],
              (ShownMessage{"ゲームレベルが変更されると、騎手レベルが初期化されますが\nよろしいですか？",
                            "確認メッセージ ", MessageButtons::YesNo, MessageIcon::None}));
    EXPECT_EQ(world().gameLevel, c.level);
    EXPECT_EQ(player().skill(), c.skill);
    // The name and pass mode are taken over whatever the answer.
    EXPECT_EQ(Text(world().jockeyNames[kPlayerJockey]), Cp932FromOwnText("新人"));
    EXPECT_EQ(world().passMode, 1);
    EXPECT_EQ(world().reservedValue, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelChangeTest,
                         ::testing::Values(LevelCase{3, 0, MessageAnswer::Yes, 1, 20},
                                           LevelCase{3, 1, MessageAnswer::Yes, 2, 10},
                                           LevelCase{1, 2, MessageAnswer::Yes, 3, 0},
                                           LevelCase{3, 0, MessageAnswer::No, 3, 7},
                                           LevelCase{2, 2, MessageAnswer::No, 2, 7}));

struct NameCase {
    const char* typed;  // UTF-8
    const char* kept;
};

class NameCutTest : public SettingsTest, public ::testing::WithParamInterface<NameCase> {};

// Five bytes of name at most, and never half of a two-byte character.
TEST_P(NameCutTest, NameIsCutToFiveBytes) {
    const NameCase c = GetParam();
    platform.settingsChoice = SettingsValues{2, Cp932FromOwnText(c.typed), false};
    RunSettingsDialog(*game, platform);
    EXPECT_EQ(Text(world().jockeyNames[kPlayerJockey]), Cp932FromOwnText(c.kept)) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Names, NameCutTest,
                         ::testing::Values(NameCase{"", ""}, NameCase{"ABCDE", "ABCDE"}, NameCase{"ABCDEFG", "ABCDE"},
                                           NameCase{"騎手ｱ", "騎手ｱ"}, NameCase{"騎手ABC", "騎手A"},
                                           NameCase{"A騎手B", "A騎手"}, NameCase{"AB騎手", "AB騎"},
                                           NameCase{"騎手騎手", "騎手"}));

// A level list with no line selected keeps the level and asks nothing.
TEST_F(SettingsTest, NoLevelSelectedKeepsTheLevel) {
    for (int32_t entry : {-1, 3}) {
        platform.settingsChoice = SettingsValues{entry, Cp932FromOwnText("騎手"), false};
        RunSettingsDialog(*game, platform);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(world().gameLevel, 3);
        EXPECT_EQ(player().skill(), 7);
    }
}

TEST_F(SettingsTest, PassModeFollowsTheRadioButtons) {
    for (bool on : {true, false, true}) {
        platform.settingsChoice = SettingsValues{2, Cp932FromOwnText("騎手"), on};
        RunSettingsDialog(*game, platform);
        EXPECT_EQ(world().passMode, on ? 1 : 0);
    }
}

// The question turns a refused level into no level chosen; applying the values the dialog
// returned asks nothing more.
TEST_F(SettingsTest, TheQuestionDecidesWhatTheDialogReturns) {
    platform.answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_EQ(ConfirmLevelChange(world(), {0, "A", true}, platform).levelEntry, -1);
    EXPECT_EQ(ConfirmLevelChange(world(), {0, "A", true}, platform).levelEntry, 0);
    EXPECT_EQ(ConfirmLevelChange(world(), {2, "A", true}, platform).levelEntry, 2);
    EXPECT_EQ(platform.messages.size(), 2u);
    ApplySettings(world(), {1, "A", true});
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(world().gameLevel, 2);
    EXPECT_EQ(player().skill(), 10);
}

// The dialog opens on the riding rule in force and hands back the one chosen; the saved
// game does not hold it.
TEST_F(SettingsTest, TheRidingRuleComesBackBesideTheSavedGame) {
    EXPECT_EQ(SettingsOnOpening(world()).ridingRule, RidingRule::Original);
    EXPECT_EQ(SettingsOnOpening(world(), RidingRule::New).ridingRule, RidingRule::New);
    EXPECT_EQ(kRidingRuleNames, (std::array<std::string_view, 2>{"原作", "新ルール"}));
    const Bytes before = EncodeSavedGame(world());
    RidingRule rule = RidingRule::Original;
    platform.settingsChoice = SettingsOnOpening(world(), RidingRule::New);
    RunSettingsDialog(*game, platform, &rule);
    EXPECT_EQ(rule, RidingRule::New);
    world().reservedValue = 500;
    EXPECT_EQ(EncodeSavedGame(world()), before);
    platform.settingsChoice.reset();
    RunSettingsDialog(*game, platform, &rule);  // OK on what it showed
    EXPECT_EQ(rule, RidingRule::New);
}

// A dialog that closed without OK changes nothing.
TEST_F(SettingsTest, NoChoiceChangesNothing) {
    class ClosedDialog : public FakePlatform {
        std::optional<SettingsValues> OpenSettingsDialog(
            const SettingsValues&, const std::function<SettingsValues(const SettingsValues&)>&) override {
            return std::nullopt;
        }
    } closed;
    const Bytes before = EncodeSavedGame(world());
    RunSettingsDialog(*game, closed);
    EXPECT_EQ(EncodeSavedGame(world()), before);
    EXPECT_EQ(world().reservedValue, 500);
}

// In English the jockey file's own name for the player is offered as its English name;
// an OK on it stores what the Japanese dialog's OK stores, byte for byte.
class EnglishSettingsTest : public SettingsTest {
  protected:
    void SetUp() override {
        SettingsTest::SetUp();
        CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText("新人"));  // as the jockey file gives it
        auto names = std::make_unique<EnglishNames>();
        CopyText(names->jockeys[kPlayerJockey], "Rookie");
        ASSERT_TRUE(DecodeNameFile(EncodeNameFile(world(), *names), world(), game->names));
        game->language = Language::English;
    }

    // The world after an OK on `returned` (the offered values when none) in `language`.
    Bytes AfterOk(Language language, std::optional<std::string> returned = std::nullopt) {
        auto played = std::make_unique<Game>(*game);
        played->language = language;
        FakePlatform window;
        if (returned) window.settingsChoice = SettingsValues{2, *returned, false};
        RunSettingsDialog(*played, window);
        return EncodeSavedGame(played->world);
    }
};

TEST_F(EnglishSettingsTest, TheDataNameIsOfferedInEnglishAndAnOkKeepsItsBytes) {
    EXPECT_EQ(SettingsOnOpening(*game).playerName, "Rookie");
    EXPECT_EQ(SettingsOnOpening(world()).playerName, Cp932FromOwnText("新人"));
    game->language = Language::Japanese;
    EXPECT_EQ(SettingsOnOpening(*game).playerName, Cp932FromOwnText("新人"));
    const Bytes japanese = AfterOk(Language::Japanese);
    EXPECT_EQ(AfterOk(Language::English), japanese);
    // The browser hands back the name as the game keeps it, five bytes.
    EXPECT_EQ(AfterOk(Language::English, "Rooki"), AfterOk(Language::Japanese, Cp932FromOwnText("新人")));
}

struct TypedName {
    const char* stored;  // UTF-8, before the dialog
    const char* typed;
    const char* kept;
};

class EnglishNameTest : public EnglishSettingsTest, public ::testing::WithParamInterface<TypedName> {};

// A name the player typed is stored as typed (cut to five bytes), "Rookie" among them
// when another name was offered.
TEST_P(EnglishNameTest, ATypedNameIsStoredAsTyped) {
    const TypedName c = GetParam();
    CopyText(world().jockeyNames[kPlayerJockey], Cp932FromOwnText(c.stored));
    platform.settingsChoice = SettingsValues{2, Cp932FromOwnText(c.typed), false};
    RunSettingsDialog(*game, platform);
    EXPECT_EQ(Text(world().jockeyNames[kPlayerJockey]), Cp932FromOwnText(c.kept)) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Names, EnglishNameTest,
                         ::testing::Values(TypedName{"新人", "Rookie", "新人"}, TypedName{"新人", "Ken", "Ken"},
                                           TypedName{"新人", "新人", "新人"}, TypedName{"新人", "", ""},
                                           TypedName{"新人", "Rook", "Rook"}, TypedName{"Ken", "Ken", "Ken"},
                                           TypedName{"Ken", "Rookie", "Rooki"}, TypedName{"Ken", "新人", "新人"}));

class HorseBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = fixtures::MakeSmallGame();
        for (int32_t slot = 0; slot < 120; slot += 2) {
            fixtures::PutHorse(world(), slot, 3, 0, "サン" + std::to_string(slot));
        }
        for (int32_t slot = 240; slot < 360; ++slot) {
            fixtures::PutHorse(world(), slot, 5, 0, "ゴ" + std::to_string(slot));
        }
    }
    World& world() { return game->world; }
    std::unique_ptr<Game> game;
};

TEST_F(HorseBrowserTest, TheThreeYearOldsShowEverySlotEvenUnnamed) {
    std::vector<std::string> lines = HorseBrowserLines(*game, 0);
    ASSERT_EQ(lines.size(), 120u);
    EXPECT_EQ(lines[0], Cp932FromOwnText("サン0"));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[118], Cp932FromOwnText("サン118"));
}

TEST_F(HorseBrowserTest, OlderBandsLeaveOutUnnamedSlots) {
    EXPECT_TRUE(HorseBrowserLines(*game, 1).empty());
    std::vector<std::string> fives = HorseBrowserLines(*game, 2);
    ASSERT_EQ(fives.size(), 120u);
    EXPECT_EQ(fives[3], Cp932FromOwnText("ゴ243"));
    EXPECT_TRUE(HorseBrowserLines(*game, 4).empty());
    EXPECT_EQ(kBandNames[2], "５歳馬");
}

struct BrowserPick {
    int32_t band;
    int32_t line;
    int32_t horse;
};

class BrowserPickTest : public HorseBrowserTest, public ::testing::WithParamInterface<BrowserPick> {};

// OK shows the record of the band's base slot plus the selected line; with no line
// selected, the band's first slot.
TEST_P(BrowserPickTest, OkChoosesTheRecordToShow) {
    const BrowserPick c = GetParam();
    ScreenContext screen{.screenState = ScreenRaceMenu, .menuCursor = 2, .selectedHorse = 77};
    ConfirmHorseBrowser(screen, {c.band, c.line});
    EXPECT_EQ(screen.selectedHorse, c.horse);
    EXPECT_EQ(screen.screenState, ScreenHorseRecord);
    EXPECT_EQ(screen.menuCursor, 2);
}

INSTANTIATE_TEST_SUITE_P(Picks, BrowserPickTest,
                         ::testing::Values(BrowserPick{2, 3, 243}, BrowserPick{0, 0, 0}, BrowserPick{0, 119, 119},
                                           BrowserPick{4, 119, 599}, BrowserPick{0, -1, 0}, BrowserPick{3, -1, 360}));

}  // namespace
}  // namespace brn::testing
