// Brenlatto: the program. It runs in the game folder, the working directory, which holds
// the data files and the saved game.

#include <QApplication>
#include <QDir>

#include "platform/qt/main_window.h"
#include "platform/qt/qt_canvas.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Japanese in the menu, the dialogs and the message boxes, also on a machine without
    // a Japanese font.
    QApplication::setFont(brn::GameFont());

    auto game = brn::MakeGame();
    brn::MainWindow window(*game, QDir::currentPath());
    if (!window.Start()) return 0;
    window.show();
    return app.exec();
}
