// The program's command line: the options' values, what is refused, and --help and
// --version, which end the program before any window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

#include "platform/qt/command_line.h"
#include "platform/qt/program.h"
#include "platform/qt/view_settings.h"
#include "ui/modal.h"
#include "ui/scratch_config.h"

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

// --help answers in the language the game would start in, --lang first, with Qt's own
// lines too.
TEST(CommandLineTest, HelpIsInTheLanguageGiven) {
    const QString english = Parse({"--lang", "en", "--help"}).output;
    const QString japanese = Parse({"--lang", "ja", "--help"}).output;
    for (const char* text :
         {"Usage: ", "Options:", "Starts in full screen.", "Displays version information.", "--lang <ja|en|zh-Hans>"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"使い方： ", "オプション：", "全画面表示で始めます。", "バージョン情報を表示します。",
                             "--zoom <N>", "--lang <ja|en|zh-Hans>"})
        EXPECT_TRUE(japanese.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Usage:", "Options:", "Displays", "Starts in", "Race speed", "Brenlatto:"})
        EXPECT_FALSE(japanese.contains(QString::fromUtf8(text))) << text;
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

// Qt's own options go to Qt, with their values, whatever the program's options around
// them; the program reads the rest.
TEST(CommandLineTest, QtsOwnOptionsAreLeftToQt) {
    struct Case {
        QStringList arguments;
        QStringList qt;
        std::optional<int> zoom;
    };
    const Case cases[] = {
        {{"-platform", "offscreen", "--zoom", "2"}, {"-platform", "offscreen"}, 2},
        {{"--zoom", "3", "-style", "fusion", "-reverse"}, {"-style", "fusion", "-reverse"}, 3},
        {{"-style=fusion", "--platform", "xcb", "--speed", "2"}, {"-style=fusion", "--platform", "xcb"}, std::nullopt},
        {{"-stylesheet", "game.qss", "-qwindowgeometry", "400x300", "-widgetcount"},
         {"-stylesheet", "game.qss", "-qwindowgeometry", "400x300", "-widgetcount"},
         std::nullopt},
        {{"--game-dir", "-reverse"}, {}, std::nullopt},  // a value of the program's, not an option
    };
    for (const Case& c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        QStringList arguments = c.arguments;
        arguments.prepend(QStringLiteral("brenlatto"));
        EXPECT_EQ(SplitQtOptions(arguments).qt, c.qt) << shown;
        const CommandLine line = ParseCommandLine(arguments);
        EXPECT_FALSE(line.exitCode) << shown << ": " << line.output.toStdString();
        EXPECT_EQ(line.zoom, c.zoom) << shown;
    }
    EXPECT_EQ(ParseCommandLine({"brenlatto", "--game-dir", "-reverse"}).gameDir, QStringLiteral("-reverse"));
    // An option Qt does not know is still refused.
    EXPECT_EQ(ParseCommandLine({"brenlatto", "-platforms", "x"}).exitCode, 2);
}

// Without a display the window system has nowhere to start; a platform chosen on the
// command line or in QT_QPA_PLATFORM is somewhere.
TEST(CommandLineTest, ADisplayIsNeededUnlessAPlatformIsChosen) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    EXPECT_FALSE(HasDisplay({}));
    EXPECT_FALSE(HasDisplay({"-style", "fusion"}));
    EXPECT_TRUE(HasDisplay({"-platform", "offscreen"}));
    EXPECT_TRUE(HasDisplay({"--platform=offscreen"}));
    qputenv("DISPLAY", ":5");
    EXPECT_TRUE(HasDisplay({}));
    qunsetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EXPECT_TRUE(HasDisplay({}));
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    };
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);
    restore("QT_QPA_PLATFORM", platform);
}

// A game folder without the data files: the player is told, and the run ends with 1.
TEST(ProgramTest, AStartWithoutTheDataEndsWithOne) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    CommandLine options;
    options.gameDir = empty.path();
    const auto told = OnNextModal([](QWidget* box) { ClickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(RunGame(options), 1);
}

// The remembered view choices' file: one that does not read as settings gives the first
// start's choices; one that cannot be written is reported once on standard error.
class ViewSettingsFileTest : public ::testing::Test {
  protected:
    void TearDown() override {
        std::filesystem::remove_all(File().toStdString());
        ForgetViewSettings();
    }
    static QString File() { return ViewSettingsFile(); }
    void Write(const QByteArray& bytes) { ASSERT_TRUE(WriteViewSettingsFile(bytes)); }
};

TEST_F(ViewSettingsFileTest, ACorruptFileGivesTheDefaults) {
    Write("[view]\nzoom=3\nraceSpeed=4\nfullScreen=true\n");
    EXPECT_EQ(LoadViewSettings().zoom, 3);  // the file as the game writes it
    const QByteArray corrupt[] = {
        QByteArray("[view]\nzoom=3\nraceSpeed=4\nfullScreen=true\n[view\n"),
    };
    for (const QByteArray& bytes : corrupt) {
        Write(bytes);
        const RememberedSettings read = LoadViewSettings();
        EXPECT_FALSE(read.zoom.has_value()) << bytes.toStdString();
        EXPECT_FALSE(read.fullScreen) << bytes.toStdString();
        EXPECT_EQ(read.raceSpeed, 1) << bytes.toStdString();
    }
}

TEST_F(ViewSettingsFileTest, AFileThatCannotBeWrittenIsReportedOnce) {
    std::filesystem::remove_all(File().toStdString());
    ASSERT_TRUE(QDir().mkpath(File()));  // a folder where the file should be
    ::testing::internal::CaptureStderr();
    IniSettingsStore store;
    WriteSetting(store, SettingId::Zoom, 2);
    WriteSetting(store, SettingId::RaceSpeed, 4);
    WriteSetting(store, SettingId::Zoom, 3);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string expected =
        "brenlatto: the view settings cannot be written to " + QDir::toNativeSeparators(File()).toStdString() + "\n";
    EXPECT_EQ(said, expected);
}

}  // namespace
}  // namespace brn::testing
