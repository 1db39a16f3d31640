#pragma once
// Where the game reads its data and where it keeps the saved game.
//
// A game folder holds the three data files, the start sound and the saved game together:
// started inside one, the game uses it for everything, as it always has. Installed, the
// data files and the start sound come from share/games/brenlatto, found from the
// program's own folder so that any install prefix works, and the saved game lives in the
// player's data folder, made on the first save. --game-dir names one folder for both.

#include <QString>

namespace brn {

// The reverse-DNS name of the game's desktop entry, icons and AppStream metadata.
inline constexpr char kAppId[] = BRN_APP_ID;

struct GameFolders {
    QString data;  // brnjock4.dat, brnrace4.dat, brnbred4.dat and the start sound
    QString save;  // brnv4.sv
    bool operator==(const GameFolders&) const = default;
};

// What the choice looks at.
struct FolderPlaces {
    QString gameDir;     // --game-dir, empty when not given
    QString workingDir;  // the current folder
    QString programDir;  // the folder of the running program
    QString playerDir;   // the player's data folder for this game
};

// The three data files are all there.
bool IsGameFolder(const QString& folder);

// The installed data folder for a program in programDir (by default games/ beside
// share/games/brenlatto).
QString InstalledDataFolder(const QString& programDir);

// The folder given, then a game folder as the working folder, then the installed data
// with the player's folder for the save. When none of them applies the working folder
// is used for both, so that the missing data files are reported as in a game folder.
GameFolders ChooseGameFolders(const FolderPlaces& places);

// The places of this run: the working folder, the program's folder and the player's
// data folder as Qt's standard paths give it (the application name must be set).
FolderPlaces CurrentPlaces(const QString& gameDir);

}  // namespace brn
