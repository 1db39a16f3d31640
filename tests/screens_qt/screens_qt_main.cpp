// Qt's pictures and fonts need a GUI application; the tests run it on the offscreen
// platform unless the environment names another. --update-golden (scripts/update-golden) rewrites
// the golden screenshots.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "fixtures/golden_files.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    brn::testing::ReadUpdateGoldenFlag(argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
