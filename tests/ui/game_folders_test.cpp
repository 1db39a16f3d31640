// Where the program reads its data and keeps its saved game: a game folder, the installed
// data beside the program with the player's own folder for the save, or --game-dir.

#include "platform/qt/game_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "world/files.h"

namespace brn {

void PrintTo(const GameFolders& folders, std::ostream* out) {
    *out << "{data " << folders.data.toStdString() << ", save " << folders.save.toStdString() << "}";
}

namespace testing {
namespace {

// A scratch tree laid out like an installation (usr/games beside usr/share/games/brenlatto),
// with a working folder and a player's folder of its own.
class GameFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        root = QDir(scratch.path());
        for (const char* folder : {"usr/games", "work", "home/.local/share/brenlatto"}) {
            ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
        }
        places = {QString(), Path("work"), Path("usr/games"), Path("home/.local/share/brenlatto")};
    }

    QString Path(const char* relative) const { return root.filePath(QString::fromLatin1(relative)); }

    void PutDataFiles(const char* folder, std::initializer_list<const char*> names) {
        ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
        for (const char* name : names) {
            QFile file(QDir(Path(folder)).filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void Install() { PutDataFiles("usr/share/games/brenlatto", {kJockeyFileName, kRaceFileName, kBloodlineFileName}); }
    void MakeGameFolder(const char* folder) {
        PutDataFiles(folder, {kJockeyFileName, kRaceFileName, kBloodlineFileName});
    }

    QTemporaryDir scratch;
    QDir root;
    FolderPlaces places;
};

TEST_F(GameFoldersTest, InstalledDataFolderIsFoundFromTheProgramsFolder) {
    EXPECT_EQ(InstalledDataFolder(Path("usr/games")), Path("usr/share/games/brenlatto"));
    EXPECT_EQ(InstalledDataFolder(QStringLiteral("/opt/brn/games")), QStringLiteral("/opt/brn/share/games/brenlatto"));
}

TEST_F(GameFoldersTest, InstalledGameReadsItsDataAndSavesInThePlayersFolder) {
    Install();
    EXPECT_EQ(ChooseGameFolders(places), (GameFolders{Path("usr/share/games/brenlatto"), places.playerDir}));
}

// A missing installed data file is reported from the installed folder, as in a game folder.
TEST_F(GameFoldersTest, InstalledFolderIsUsedEvenWithADataFileMissing) {
    PutDataFiles("usr/share/games/brenlatto", {kJockeyFileName, kBloodlineFileName});
    EXPECT_EQ(ChooseGameFolders(places).data, Path("usr/share/games/brenlatto"));
}

TEST_F(GameFoldersTest, GameFolderAsTheWorkingFolderWinsOverTheInstallation) {
    Install();
    MakeGameFolder("work");
    EXPECT_EQ(ChooseGameFolders(places), (GameFolders{places.workingDir, places.workingDir}));
}

TEST_F(GameFoldersTest, TwoDataFilesDoNotMakeAGameFolder) {
    Install();
    PutDataFiles("work", {kJockeyFileName, kRaceFileName});
    EXPECT_FALSE(IsGameFolder(places.workingDir));
    EXPECT_EQ(ChooseGameFolders(places).data, Path("usr/share/games/brenlatto"));
    MakeGameFolder("work");
    EXPECT_TRUE(IsGameFolder(places.workingDir));
}

// A program run from a build tree, with no installation beside it, works in the working
// folder as it always has, and tells the player there when the data files are not there.
TEST_F(GameFoldersTest, WithoutGameFolderOrInstallationTheWorkingFolderIsUsed) {
    EXPECT_EQ(ChooseGameFolders(places), (GameFolders{places.workingDir, places.workingDir}));
}

TEST_F(GameFoldersTest, GameDirNamesOneFolderForBoth) {
    Install();
    MakeGameFolder("work");
    struct Case {
        const char* given;
        const char* folder;
    };
    for (const Case& c : {Case{"mine", "work/mine"}, Case{"../elsewhere/", "elsewhere"}}) {
        places.gameDir = QString::fromLatin1(c.given);
        EXPECT_EQ(ChooseGameFolders(places), (GameFolders{Path(c.folder), Path(c.folder)})) << c.given;
    }
    places.gameDir = Path("usr/share/games/brenlatto");
    EXPECT_EQ(ChooseGameFolders(places), (GameFolders{places.gameDir, places.gameDir}));
}

}  // namespace
}  // namespace testing
}  // namespace brn
