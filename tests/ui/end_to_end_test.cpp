// The real program under Xvfb: real X key presses and mouse clicks start a new game,
// confirm the settings, run a race day and start the race; screenshots of the window
// show the race card and then the result. BRN_E2E_ZOOM and BRN_E2E_SPEED, when set, start
// the program with --zoom and --speed; clicks and screenshots then scale with the zoom.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <filesystem>

#include "platform/qt/qt_canvas.h"
#include "shell/shell_fixture.h"
#include "shell/window.h"
#include "ui/x_driver.h"

namespace brn::testing {
namespace {

// The result screen's win line starts with these words at (0, 290).
bool ShowsTheWinLine(const QImage& area) {
    PixelImage expected(48, 16);
    PixelCanvas canvas(expected, EmbeddedBitmaps(Language::Japanese));
    canvas.Text(0, 0, "単勝　");
    return area.copy(0, 290, 48, 16) == ImageOf(expected);
}

class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = MakeShellGame(&folder);
        program.setWorkingDirectory(QString::fromStdString(folder.string()));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // The program remembers its view in a scratch configuration folder, never the user's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        program.setProcessEnvironment(environment);
        // These steps drive the Japanese game, whatever the system's language.
        QStringList arguments = {"--lang", "ja"};
        if (qEnvironmentVariableIsSet("BRN_E2E_ZOOM")) arguments << "--zoom" << QString::number(Zoom());
        if (qEnvironmentVariableIsSet("BRN_E2E_SPEED")) arguments << "--speed" << qEnvironmentVariable("BRN_E2E_SPEED");
        program.start(QStringLiteral(BRN_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted());
        window = WaitForWindow(QStringLiteral("^Brenlatto for Windows95"), 30);
        ASSERT_NE(window, 0u) << "the main window did not appear";
    }
    void TearDown() override {
        program.kill();
        program.waitForFinished();
        std::filesystem::remove_all(folder);
    }

    // Answers any message box (the mount announcement, a race not held) with Enter, and
    // the mount choice (when the player is booked on two runners) with its ride button,
    // at dialog units (7, 82) to (49, 96), two pixels a unit.
    // A race day shows at most a few of them; the bound keeps a box that will not close
    // from hanging the test.
    void ConfirmMessageBoxes() {
        for (int answered = 0; answered < 10; ++answered) {
            if (WId box = FindWindow(QStringLiteral("^確認メッセージ"))) {
                PressKeys(box, {"Return"});
            } else if (WId choice = FindWindow(QStringLiteral("^騎乗馬選択$"))) {
                ClickAt(choice, 56, 178);
            } else {
                return;
            }
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<Game> game;
    QTemporaryDir config;
    QProcess program;
    WId window = 0;
};

TEST_F(EndToEndTest, NewGameRaceCardAndResultByRealKeys) {
    // New game: the first item of the File menu, at the left end of the menu bar.
    ClickAt(window, 20, 8);
    PressKeys(0, {"Down", "Return"});  // the open menu holds the keyboard
    const WId settings = WaitForWindow(QStringLiteral("^ゲーム設定$"), 30);
    ASSERT_NE(settings, 0u) << "New game did not open the settings";
    ClickAt(settings, 124, 50);  // pass mode on: a race without the player runs at once
    PressKeys(settings, {"Return"});
    ASSERT_TRUE(WaitForWindowGone(QStringLiteral("^ゲーム設定$"), 30)) << "the settings did not close";

    // The race menu's cursor starts on the first button; K four times reaches the race
    // button. A race not held comes back to the race menu on the race button.
    PressKeys(window, {"k", "k", "k", "k"});
    bool raceCard = false;
    // A slow machine (or a sanitizer build) may take a while to show a message box or to
    // repaint, so each race day is watched for a few seconds before the next press.
    for (int attempt = 0; attempt < 12 && !raceCard; ++attempt) {
        PressKeys(window, {"i"});
        QElapsedTimer watch;
        watch.start();
        while (!raceCard && watch.elapsed() < 4000) {
            ConfirmMessageBoxes();
            const QImage area = DrawingArea(window);
            const double card = ShareOfPlate(area, BRN_BITMAP_DIR "/BITMAP5.png");
            const double menu = ShareOfPlate(area, BRN_BITMAP_DIR "/BITMAP3.png");
            raceCard = card > 0.5 && card > menu;
            if (menu > 0.5 && watch.elapsed() > 2500) break;  // the race was not held: next race day
        }
        ConfirmMessageBoxes();
    }
    ASSERT_TRUE(raceCard) << "no race card after the race button";

    // The race card's cursor stands on the start button. A race the player rides runs on
    // the 100 ms timer (25 ms at 4x), up to about four minutes for the longest.
    PressKeys(window, {"i"});
    bool result = false;
    QElapsedTimer clock;
    clock.start();
    while (!result && clock.elapsed() < 420000) {
        result = ShowsTheWinLine(DrawingArea(window));
        if (!result) QThread::msleep(1000);
    }
    EXPECT_TRUE(result) << "the result did not show";
}

}  // namespace
}  // namespace brn::testing

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
