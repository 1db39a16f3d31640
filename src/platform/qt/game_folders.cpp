/*
 * CurrentPlaces collects four paths from the running process, and ChooseGameFolders turns them
 * into a data folder and a save folder by looking at the disk, creating nothing.
 */
#include "platform/qt/game_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "world/files.h"

#ifndef BRN_DATA_FROM_PROGRAM
#define BRN_DATA_FROM_PROGRAM "../share/games/brenlatto"
#endif

namespace brn {

bool IsGameFolder(const QString& folder) {
    const QDir dir(folder);
    for (const char* name : {kJockeyFileName, kRaceFileName, kBloodlineFileName}) {
        if (!QFileInfo(dir.filePath(QString::fromLatin1(name))).isFile()) return false;
    }
    return true;
}

QString InstalledDataFolder(const QString& programDir) {
    // With the default path a program in /usr/games gives /usr/share/games/brenlatto; cleanPath
    // folds the ".." as text, whether or not the folder exists.
    return QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(BRN_DATA_FROM_PROGRAM)));
}

GameFolders ChooseGameFolders(const FolderPlaces& places) {
    const QDir working(places.workingDir);
    if (!places.gameDir.isEmpty()) {
        // A relative folder counts from places.workingDir, and the result is used without a check
        // that it exists.
        const QString folder = QDir::cleanPath(working.absoluteFilePath(places.gameDir));
        return {folder, folder};
    }
    if (IsGameFolder(places.workingDir)) return {places.workingDir, places.workingDir};
    const QString installed = InstalledDataFolder(places.programDir);
    // Only the folder's presence counts here, not the three files in it.
    if (QFileInfo(installed).isDir() && !places.playerDir.isEmpty()) return {installed, places.playerDir};
    return {places.workingDir, places.workingDir};
}

FolderPlaces CurrentPlaces(const QString& gameDir) {
    return {gameDir, QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

}  // namespace brn
