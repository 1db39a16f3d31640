#pragma once
// The program's run once its command line has been read: the checks before the window
// system starts, and the game in its window until the window closes.

#include <QStringList>

namespace brn {

struct CommandLine;

// Whether the window system has somewhere to show the game: on X11 and Wayland without a
// display (and no platform chosen by -platform or QT_QPA_PLATFORM) Qt could only abort.
// `qtOptions` are Qt's own options from the command line.
bool HasDisplay(const QStringList& qtOptions);

// Reads the data, shows the window as chosen and runs until it closes. A start that
// fails (a data file missing or damaged; the player has been told) returns 1.
int RunGame(const CommandLine& options);

}  // namespace brn
