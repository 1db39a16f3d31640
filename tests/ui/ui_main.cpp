// The window tests run in one QApplication with the game's font, as the program does.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/qt_canvas.h"
#include "ui/scratch_config.h"

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    // No display is needed: the window is drawn off screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    brn::testing::UseScratchConfigFolder();
    QApplication app(argc, argv);
    QApplication::setFont(brn::GameFont());
    return RUN_ALL_TESTS();
}
