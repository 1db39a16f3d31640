// The program's command line: the options' values, what is refused, and --help and
// --version, which end the program before any window.

#include <gtest/gtest.h>

#include "platform/qt/command_line.h"

namespace brn::testing {
namespace {

CommandLine Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("brenlatto"));
    return ParseCommandLine(arguments);
}

TEST(CommandLineTest, OptionsAndTheirValues) {
    struct Case {
        QStringList arguments;
        std::optional<int> zoom;
        bool fullScreen;
        std::optional<int> speed;
    };
    const Case cases[] = {
        {{}, std::nullopt, false, std::nullopt},
        {{"--zoom", "3"}, 3, false, std::nullopt},
        {{"--zoom=1"}, 1, false, std::nullopt},
        {{"--zoom", "4", "--speed", "2"}, 4, false, 2},
        {{"--fullscreen"}, std::nullopt, true, std::nullopt},
        {{"--speed=4", "--fullscreen", "--zoom", "2"}, 2, true, 4},
        {{"--speed", "1"}, std::nullopt, false, 1},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_FALSE(line.exitCode) << shown;
        EXPECT_EQ(line.zoom, c.zoom) << shown;
        EXPECT_EQ(line.fullScreen, c.fullScreen) << shown;
        EXPECT_EQ(line.speed, c.speed) << shown;
    }
}

// --game-dir names the folder as given; the window resolves it against the working folder.
TEST(CommandLineTest, GameDirIsTakenAsGiven) {
    EXPECT_EQ(Parse({}).gameDir, QString());
    for (const char* folder : {"mygame", "/srv/brenlatto", "../年度"}) {
        const CommandLine line = Parse({"--game-dir", QString::fromUtf8(folder), "--zoom", "2"});
        EXPECT_FALSE(line.exitCode) << folder;
        EXPECT_EQ(line.gameDir, QString::fromUtf8(folder));
        EXPECT_EQ(line.zoom, 2);
    }
    const CommandLine missing = Parse({"--game-dir"});
    ASSERT_TRUE(missing.exitCode);
    EXPECT_EQ(*missing.exitCode, 2);
}

TEST(CommandLineTest, RefusedValuesEndTheProgramWithAMessage) {
    const QStringList refused[] = {
        {"--zoom", "0"},  {"--zoom", "5"},  {"--zoom", "two"}, {"--zoom"},  {"--speed", "3"},
        {"--speed", "8"}, {"--speed", "0"}, {"--colour"},      {"save.sv"},
    };
    for (const QStringList& arguments : refused) {
        const CommandLine line = Parse(arguments);
        const std::string shown = arguments.join(' ').toStdString();
        ASSERT_TRUE(line.exitCode) << shown;
        EXPECT_EQ(*line.exitCode, 2) << shown;
        EXPECT_FALSE(line.output.isEmpty()) << shown;
    }
    EXPECT_TRUE(Parse({"--speed", "3"}).output.contains(QStringLiteral("1, 2 or 4")));
}

TEST(CommandLineTest, HelpAndVersionAnswerAndEnd) {
    const CommandLine help = Parse({"--help"});
    ASSERT_TRUE(help.exitCode);
    EXPECT_EQ(*help.exitCode, 0);
    for (const char* option : {"--zoom <N>", "--fullscreen", "--speed <1|2|4>", "--help", "--version"})
        EXPECT_TRUE(help.output.contains(QString::fromUtf8(option))) << option;
    EXPECT_FALSE(help.output.contains(QStringLiteral("<executable_name>")));
    for (const char* option : {"-h", "--help-all"}) {
        const CommandLine other = Parse({option});
        ASSERT_TRUE(other.exitCode) << option;
        EXPECT_EQ(other.output, help.output) << option;
    }

    const CommandLine version = Parse({"--version"});
    ASSERT_TRUE(version.exitCode);
    EXPECT_EQ(*version.exitCode, 0);
    EXPECT_EQ(version.output, QStringLiteral("brenlatto " BRN_VERSION "\n"));
    EXPECT_FALSE(QStringLiteral(BRN_VERSION).isEmpty());
}

}  // namespace
}  // namespace brn::testing
