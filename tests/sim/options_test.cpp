/*
 * Checks how ParseOptions turns a list of command-line words into an Options value or a refusal.
 * The words go in together with "game", the data folder to fall back on, and a string that
 * receives the error text; the result is an optional that is empty on refusal. Refusals are
 * compared with the full text of the message, so rewording a message, or adding a screen or
 * language to one that lists them, means changing the table here too. No simulation is run: the
 * tests look only at the parsed fields.
 */
#include <gtest/gtest.h>

#include "options.h"

namespace brn::sim {
namespace {

// One refused command line, without the program's name in front, and the exact message expected
// for it.
struct BadArguments {
    std::vector<std::string> args;
    const char* error;
};

TEST(SimOptions, RefusesBadArguments) {
    // Order matters where two complaints are possible: with no words at all the missing seed is
    // reported, not the missing race days. The seed rows sit just outside the range, -1 below 0
    // and 4294967296 one above the largest unsigned 32-bit number. "12x" shows that digits
    // followed by other text are refused rather than read as 12, and "EN" that codes are matched
    // by case.
    const BadArguments cases[] = {
        {{}, "--seed is required"},
        {{"--seed", "1"}, "--race-days is required"},
        {{"--seed", "-1", "--race-days", "1"}, "--seed takes 0 to 4294967295"},
        {{"--seed", "4294967296", "--race-days", "1"}, "--seed takes 0 to 4294967295"},
        {{"--seed", "1", "--race-days", "12x"}, "--race-days takes a count"},
        {{"--seed", "1", "--race-days", "1", "--level", "4"}, "--level takes 1, 2 or 3"},
        {{"--seed", "1", "--race-days", "1", "--level", "2", "--load", "a.sv"}, "--level cannot be used with --load"},
        {{"--seed", "1", "--race-days"}, "--race-days needs a value"},
        {{"--seed", "1", "--race-days", "1", "--fast"}, "unknown argument --fast"},
        {{"--seed", "1", "--race-days", "1", "--zoom", "5"}, "--zoom takes 1, 2, 3 or 4"},
        {{"--seed", "1", "--race-days", "1", "--zoom", "0"}, "--zoom takes 1, 2, 3 or 4"},
        {{"--seed", "1", "--race-days", "1", "--screen", "menu"},
         "--screen takes title, race-menu, jockeys-1, jockeys-2, jockeys-3, last-week-1, last-week-2, last-week-3, "
         "last-week-4, last-week-5, race-card, odds, prizes, race-view, result, top-horses, top-jockeys, "
         "record-times, hall-jockeys, hall-horses"},
        {{"--seed", "1", "--race-days", "1", "--picture"}, "--picture needs a value"},
        {{"--seed", "1", "--race-days", "1", "--lang", "jp"}, "--lang takes a language's code: ja, en, zh-Hans or qps"},
        {{"--seed", "1", "--race-days", "1", "--lang", "EN"}, "--lang takes a language's code: ja, en, zh-Hans or qps"},
        {{"--seed", "1", "--race-days", "1", "--lang"}, "--lang needs a value"},
    };
    for (const BadArguments& c : cases) {
        // Fresh for each row, so a message left by the row before cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, "game", &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(SimOptions, ReadsEveryOption) {
    std::string error;
    // The seed is the largest one accepted, a value that a signed 32-bit field could not hold.
    auto options = ParseOptions({"--data", "d", "--seed", "4294967295", "--race-days", "300", "--level", "1", "--save",
                                 "out.sv", "--json", "--check", "--quiet"},
                                "game", &error);
    // An ASSERT, since the lines below dereference the optional and must not run when it is empty.
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->dataDir, "d");
    EXPECT_EQ(options->seed, 4294967295);
    EXPECT_EQ(options->raceDays, 300);
    EXPECT_EQ(options->level, 1);
    EXPECT_EQ(options->save, "out.sv");
    EXPECT_TRUE(options->json && options->check && options->quiet);
    // Zero is a real value for both required options and must not be taken as missing.
    auto defaults = ParseOptions({"--seed", "0", "--race-days", "0"}, "game", &error);
    ASSERT_TRUE(defaults.has_value());
    EXPECT_EQ(defaults->dataDir, "game");
    EXPECT_FALSE(defaults->load || defaults->save || defaults->level || defaults->picture);
    EXPECT_EQ(defaults->pictureScreen, ScreenRaceMenu);
    EXPECT_EQ(defaults->pictureZoom, 1);
    EXPECT_EQ(defaults->pictureLanguage, Language::Japanese);
    EXPECT_TRUE(defaults->bitmapDir.empty());
}

TEST(SimOptions, ReadsThePicturesOptions) {
    struct Case {
        const char* screen;
        ScreenState state;
    };
    // Race-menu is also the default screen, so it is the other rows that prove the word was read.
    const Case cases[] = {{"race-menu", ScreenRaceMenu},       {"race-card", ScreenRaceCard},
                          {"odds", ScreenOddsTable},           {"result", ScreenRaceResult},
                          {"top-horses", ScreenTopHorses},     {"top-jockeys", ScreenTopJockeys},
                          {"record-times", ScreenRecordTimes}, {"hall-jockeys", ScreenHallJockeys},
                          {"hall-horses", ScreenHallHorses},   {"last-week-5", ScreenLastWeek5}};
    for (const Case& c : cases) {
        std::string error;
        auto options = ParseOptions({"--seed", "1", "--race-days", "1", "--picture", "p.png", "--screen", c.screen,
                                     "--zoom", "4", "--bitmaps", "art"},
                                    "game", &error);
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_EQ(options->picture, "p.png");
        EXPECT_EQ(options->pictureScreen, c.state) << c.screen;
        EXPECT_EQ(options->pictureZoom, 4);
        EXPECT_EQ(options->bitmapDir, "art");
    }
    // The first pair is spelled out to fix the list's element type, which the bare braces of the
    // second then take. Japanese is the default, so "en" is the row that shows --lang has an
    // effect.
    for (auto [name, language] : {std::pair{"ja", Language::Japanese}, {"en", Language::English}}) {
        std::string error;
        auto options = ParseOptions({"--seed", "1", "--race-days", "1", "--lang", name}, "game", &error);
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_EQ(options->pictureLanguage, language) << name;
    }
}

TEST(SimOptions, ChoosesTheRider) {
    struct Case {
        std::vector<std::string> extra;
        std::optional<RiderKind> rider;  // empty: refused
    };
    const Case cases[] = {
        {{}, RiderKind::None},
        {{"--rider", "none"}, RiderKind::None},
        {{"--rider", "steady"}, RiderKind::Steady},
        {{"--rider", "smart"}, RiderKind::Smart},
        {{"--rider", "fair"}, RiderKind::Fair},
        {{"--rider", "Smart"}, std::nullopt},
        {{"--rider", ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--seed", "1", "--race-days", "1"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        std::string error;
        auto options = ParseOptions(args, "game", &error);
        // Stops unless both optionals are filled or both are empty, so the branch below may
        // dereference c.rider. For "Smart" both are empty and the message is checked instead.
        ASSERT_EQ(options.has_value(), c.rider.has_value()) << error;
        if (options) {
            EXPECT_EQ(options->rider, *c.rider);
        } else {
            EXPECT_EQ(error, "--rider takes none, steady, smart or fair");
        }
    }
    std::string error;
    // With no word after it the option lacks a value; the empty string in the table above counts
    // as a value, but a wrong one, and gets the other message.
    EXPECT_FALSE(ParseOptions({"--seed", "1", "--race-days", "1", "--rider"}, "game", &error).has_value());
    EXPECT_EQ(error, "--rider needs a value");
}

// The riding rule is the original one unless the new one is named.
TEST(SimOptions, ChoosesTheRidingRule) {
    const std::vector<std::string> base = {"--seed", "1", "--race-days", "1"};
    std::string error;
    EXPECT_EQ(ParseOptions(base, "game", &error)->ridingRule, RidingRule::Original);
    // An empty rule marks a name that must be refused: "New" differs from "new" only by case.
    const std::pair<const char*, std::optional<RidingRule>> cases[] = {
        {"original", RidingRule::Original}, {"new", RidingRule::New}, {"New", std::nullopt}, {"", std::nullopt}};
    for (const auto& [name, rule] : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--riding-rule", name});
        auto options = ParseOptions(args, "game", &error);
        ASSERT_EQ(options.has_value(), rule.has_value()) << name;
        if (rule) {
            EXPECT_EQ(options->ridingRule, *rule);
        } else {
            EXPECT_EQ(error, "--riding-rule takes original or new");
        }
    }
}

}  // namespace
}  // namespace brn::sim
