// Brenlatto: the program. It runs in the game folder, the working directory, which holds
// the data files and the saved game.

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "platform/qt/command_line.h"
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

    QApplication app(argc, argv);
    // Japanese in the menu, the dialogs and the message boxes, also on a machine without
    // a Japanese font.
    QApplication::setFont(brn::GameFont());

    auto game = brn::MakeGame();
    brn::MainWindow window(*game, QDir::currentPath());
    if (!window.Start()) return 0;
    window.ShowAsChosen(options);
    return app.exec();
}
