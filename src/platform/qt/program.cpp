/*
 * Checks whether Qt has a display to open, then runs the game from loading to the closing of its
 * window. HasDisplay reads only options and environment variables, so it works before a
 * QApplication exists; RunGame builds widgets and needs one already.
 */
#include "platform/qt/program.h"

#include <QApplication>
#include <QtGlobal>

#include "platform/qt/command_line.h"
#include "platform/qt/game_folders.h"
#include "platform/qt/main_window.h"

namespace brn {

bool HasDisplay(const QStringList& qtOptions) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (const QString& option : qtOptions) {
        // Cuts at the equals sign, so "-platform=offscreen" compares as "-platform".
        const QString name = option.section(QLatin1Char('='), 0, 0);
        if (name == QStringLiteral("-platform") || name == QStringLiteral("--platform")) return true;
    }
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    (void)qtOptions;
    return true;
#endif
}

int RunGame(const CommandLine& options) {
    // Declared before the window, which is given a reference to it, so the game is destroyed last.
    auto game = MakeGame();
    MainWindow window(*game, ChooseGameFolders(CurrentPlaces(options.gameDir)));
    if (!window.Start()) return 1;
    window.ShowAsChosen(options);
    return QApplication::exec();
}

}  // namespace brn
