// Brenlatto: the program. Started in a game folder (the data files in the working folder)
// it reads and saves there; installed, it reads its data beside the program and saves in
// the player's own data folder (see game_folders.h).

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "platform/qt/command_line.h"
#include "platform/qt/game_folders.h"
#include "platform/qt/program.h"
#include "platform/qt/qt_canvas.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer before the window system starts: they need no display.
    // Qt's own options are Qt's, which takes them out of argv itself.
    const QStringList arguments = Arguments(argc, argv);
    const brn::CommandLine options = brn::ParseCommandLine(arguments);
    if (options.exitCode) {
        const QByteArray text = options.output.toLocal8Bit();
        std::fputs(text.constData(), *options.exitCode == 0 ? stdout : stderr);
        return *options.exitCode;
    }
    if (!brn::HasDisplay(brn::SplitQtOptions(arguments).qt)) {
        std::fputs("brenlatto: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }

    // The player's data folder, where an installed game keeps its save, is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("brenlatto"));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(brn::kAppId));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(brn::kAppId)));
    // Japanese in the menu, the dialogs and the message boxes, also on a machine without
    // a Japanese font.
    QApplication::setFont(brn::GameFont());
    return brn::RunGame(options);
}
