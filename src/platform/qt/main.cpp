// Brenlatto: the program. Started in a game folder (the data files in the working folder)
// it reads and saves there; installed, it reads its data beside the program and saves in
// the player's own data folder (see game_folders.h).

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <cstring>

#include "platform/qt/game_folders.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_canvas.h"

#ifndef BRN_VERSION
#define BRN_VERSION "0.0.0"
#endif

namespace {

const QCommandLineOption kGameDirOption(QStringLiteral("game-dir"),
                                        QStringLiteral("Read the data files from DIR and keep the saved game there."),
                                        QStringLiteral("DIR"));

void AddOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Brenlatto, a horse-racing season game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kGameDirOption);
}

// --help and --version answer on the terminal, without a window or a display.
bool AsksOnlyForInformation(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("brenlatto"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRN_VERSION));
    QCommandLineParser parser;
    AddOptions(parser);
    if (AsksOnlyForInformation(argc, argv)) {
        QCoreApplication terminal(argc, argv);
        parser.process(terminal);  // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    parser.process(app);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(brn::kAppId));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(brn::kAppId)));
    // Japanese in the menu, the dialogs and the message boxes, also on a machine without
    // a Japanese font.
    QApplication::setFont(brn::GameFont());

    auto game = brn::MakeGame();
    brn::MainWindow window(*game, brn::ChooseGameFolders(brn::CurrentPlaces(parser.value(kGameDirOption))));
    if (!window.Start()) return 0;
    window.show();
    return app.exec();
}
