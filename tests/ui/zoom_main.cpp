// The zoom tests run on an offscreen screen of 1700 x 1600 pixels, large enough for the
// window at zoom 4, in one QApplication with the game's font. `--scale=F` runs them at a
// display scale (QT_SCALE_FACTOR) of F.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

#include "platform/qt/qt_canvas.h"
#include "ui/scratch_config.h"

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* const scaleOption = "--scale=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], scaleOption, std::strlen(scaleOption)) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + std::strlen(scaleOption));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BRN_LARGE_SCREEN_CONFIG);
    brn::testing::UseScratchConfigFolder();
    QApplication app(argc, argv);
    QApplication::setFont(brn::GameFont());
    return RUN_ALL_TESTS();
}
