// The installed game under Xvfb: the build is installed into a scratch folder (DESTDIR)
// and started from an unrelated working folder, with HOME and the XDG folders in scratch
// places. It reads its data from share/games/brenlatto, keeps the saved game in the
// player's data folder and writes nothing where it was started.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "ui/x_driver.h"
#include "world/files.h"

namespace brn::testing {
namespace {

const QString kMainWindow = QStringLiteral("^Brenlatto for Windows95");

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class InstalledGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        root = QDir(scratch.path());
        for (const char* folder : {"install", "home/.local/share", "home/.config", "home/.cache", "work"})
            ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
        QProcess install;
        QProcessEnvironment installEnvironment = QProcessEnvironment::systemEnvironment();
        installEnvironment.insert(QStringLiteral("DESTDIR"), Path("install"));
        install.setProcessEnvironment(installEnvironment);
        install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        install.start(QStringLiteral(BRN_CMAKE_COMMAND), {"--install", BRN_BINARY_DIR, "--prefix", "/usr"});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardOutput().toStdString();
        ASSERT_TRUE(QFile::exists(Path("install/usr/games/brenlatto")));
    }
    void TearDown() override { Stop(); }

    QString Path(const QString& relative) const { return root.filePath(relative); }
    QString Path(const char* relative) const { return Path(QString::fromUtf8(relative)); }
    QString SaveFile() const { return Path("home/.local/share/brenlatto/") + QString::fromLatin1(kSaveFileName); }
    QString DataFile(const char* name) const {
        return Path("install/usr/share/games/brenlatto/") + QString::fromLatin1(name);
    }

    // Starts the installed program in the working folder, as a player whose home is the
    // scratch folder.
    void StartGame() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), Path("home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Path("home/.local/share"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("home/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), Path("home/.cache"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(Path("work"));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // These steps drive the Japanese game, whatever the system's language.
        program.start(Path("install/usr/games/brenlatto"), {"--lang", "ja"});
        ASSERT_TRUE(program.waitForStarted());
    }
    void Stop() {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
    // The program ended by itself, normally and with `status`, within the time given.
    bool Ended(int seconds, int status = 0) {
        if (program.state() != QProcess::NotRunning && !program.waitForFinished(seconds * 1000)) return false;
        return program.exitStatus() == QProcess::NormalExit && program.exitCode() == status;
    }

    // File > Save and quit on the race menu, answered OK: the game saves and ends.
    void SaveAndQuit(WId window) {
        ChooseFileMenuItem(window, 3);
        const WId question = WaitForWindow(QStringLiteral("^保存終了$"), 30);
        ASSERT_NE(question, 0u) << "Save and quit asked nothing";
        PressKeys(question, {"Return"});
        ASSERT_TRUE(Ended(30)) << "the game did not end after saving";
    }

    QTemporaryDir scratch;
    QDir root;
    QProcess program;
};

TEST_F(InstalledGameTest, SavesInThePlayersFolderAndLoadsFromIt) {
    StartGame();
    WId window = WaitForWindow(kMainWindow, 30);
    ASSERT_NE(window, 0u) << "the installed game did not reach its title";
    EXPECT_EQ(FindWindow(QStringLiteral("^確認メッセージ")), 0u) << "a data file was refused";
    EXPECT_FALSE(QDir(Path("home/.local/share/brenlatto")).exists()) << "the save folder is made at the first save";

    ChooseFileMenuItem(window, 0);  // New game
    const WId settings = WaitForWindow(QStringLiteral("^ゲーム設定$"), 30);
    ASSERT_NE(settings, 0u) << "New game did not open the settings";
    PressKeys(settings, {"Return"});
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^ゲーム設定$"), 30)) << "the settings did not close";
    ASSERT_NO_FATAL_FAILURE(SaveAndQuit(window));

    const QByteArray saved = ReadAll(SaveFile());
    ASSERT_EQ(static_cast<std::size_t>(saved.size()), kSaveFileSize) << "no saved game in the player's folder";
    EXPECT_TRUE(QDir(Path("work")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "the game wrote into the folder it was started from";
    EXPECT_FALSE(QFile::exists(Path("install/usr/share/games/brenlatto/") + QString::fromLatin1(kSaveFileName)));

    // A second start loads the game: no message box, no settings, the race menu; saved
    // again at once it is the same game byte for byte.
    StartGame();
    window = WaitForWindow(kMainWindow, 30);
    ASSERT_NE(window, 0u);
    ChooseFileMenuItem(window, 1);  // Load
    EXPECT_EQ(WaitForWindow(QStringLiteral("^確認メッセージ"), 3), 0u) << "the saved game was refused";
    EXPECT_EQ(FindWindow(QStringLiteral("^ゲーム設定$")), 0u) << "a new game began instead";
    EXPECT_GT(ShareOfPlate(DrawingArea(window), BRN_BITMAP_DIR "/BITMAP3.png"), 0.5) << "not on the race menu";
    ASSERT_TRUE(QFile::remove(SaveFile()));
    ASSERT_NO_FATAL_FAILURE(SaveAndQuit(window));
    EXPECT_TRUE(ReadAll(SaveFile()) == saved) << "the loaded game is not the saved one";
    EXPECT_TRUE(QDir(Path("work")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A missing installed data file is told as in a game folder, and the game ends as a start
// that failed.
TEST_F(InstalledGameTest, MissingInstalledDataFileIsTold) {
    ASSERT_TRUE(QFile::remove(DataFile(kRaceFileName)));
    StartGame();
    const WId box = WaitForWindow(QStringLiteral("^確認メッセージ"), 30);
    ASSERT_NE(box, 0u) << "no message for the missing data file";
    EXPECT_EQ(FindWindow(kMainWindow), 0u);
    PressKeys(box, {"Return"});
    EXPECT_TRUE(Ended(30, 1));
    EXPECT_FALSE(QDir(Path("home/.local/share/brenlatto")).exists());
}

}  // namespace
}  // namespace brn::testing

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
