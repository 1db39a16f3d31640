// Brenlatto: the program. Started in a game folder (the data files in the working folder)
// it reads and saves there; installed, it reads its data beside the program and saves in
// the player's own data folder (see game_folders.h).

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "platform/qt/command_line.h"
#include "platform/qt/game_folders.h"
#include "platform/qt/main_window.h"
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
    const brn::CommandLine options = brn::ParseCommandLine(Arguments(argc, argv));
    if (options.exitCode) {
        const QByteArray text = options.output.toLocal8Bit();
        std::fputs(text.constData(), *options.exitCode == 0 ? stdout : stderr);
        return *options.exitCode;
    }

    // The player's data folder, where an installed game keeps its save, is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("brenlatto"));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(brn::kAppId));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(brn::kAppId)));
    // Japanese in the menu, the dialogs and the message boxes, also on a machine without
    // a Japanese font.
    QApplication::setFont(brn::GameFont());

    auto game = brn::MakeGame();
    brn::MainWindow window(*game, brn::ChooseGameFolders(brn::CurrentPlaces(options.gameDir)));
    if (!window.Start()) return 0;
    window.ShowAsChosen(options);
    return app.exec();
}
