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

namespace brn::testing {
namespace {

// The zoom the program was started with (1 without BRN_E2E_ZOOM).
int Zoom() {
    static const int zoom = std::max(1, qEnvironmentVariableIntValue("BRN_E2E_ZOOM"));
    return zoom;
}

// xdotool's answer, without the line end; empty when it failed.
QString Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(BRN_XDOTOOL), arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The first visible window whose name matches; 0 when none.
WId FindWindow(const QString& namePattern) {
    const QStringList ids = Xdotool({"search", "--onlyvisible", "--name", namePattern}).split('\n', Qt::SkipEmptyParts);
    return ids.isEmpty() ? 0 : ids.first().toULongLong();
}

WId WaitForWindow(const QString& namePattern, int seconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        if (WId id = FindWindow(namePattern)) return id;
        QThread::msleep(100);
    }
    return 0;
}

// True once no visible window matches, within the time given.
bool WaitForWindowGone(const QString& namePattern, int seconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        if (FindWindow(namePattern) == 0) return true;
        QThread::msleep(100);
    } while (clock.elapsed() < seconds * 1000);
    return false;
}

// Keys go to the window given, or with 0 to whatever holds the keyboard (an open menu).
void PressKeys(WId window, const QStringList& keys) {
    if (window != 0) Xdotool({"windowfocus", "--sync", QString::number(window)});
    for (const QString& key : keys) {
        Xdotool({"key", "--delay", "80", key});
        QThread::msleep(150);
    }
}

// (x, y) in pixels at zoom 1; the window's contents grow with the zoom.
void ClickAt(WId window, int x, int y) {
    x *= Zoom();
    y *= Zoom();
    Xdotool({"mousemove", "--window", QString::number(window), "--sync", QString::number(x), QString::number(y)});
    Xdotool({"click", "1"});
    QThread::msleep(300);
}

// The drawing area of the main window: its lowest 374 x 356 pixels, below the menu bar,
// each taken from the top left of its block at a zoom.
QImage DrawingArea(WId window) {
    QThread::msleep(300);  // let the program finish its repaint
    const QImage whole = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    const int zoom = Zoom();
    const QImage shown = whole.copy(0, whole.height() - kClientHeight * zoom, kClientWidth * zoom, kClientHeight * zoom)
                             .convertToFormat(QImage::Format_RGB32);
    if (zoom == 1) return shown;
    QImage area(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) area.setPixel(x, y, shown.pixel(x * zoom, y * zoom));
    }
    return area;
}

// The share of the area's pixels that are those of a screen's plate at the same place.
double ShareOfPlate(const QImage& area, const char* plateFile) {
    const QImage plate = QImage(QString::fromUtf8(plateFile)).convertToFormat(QImage::Format_RGB32);
    int same = 0;
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) same += area.pixel(x, y) == plate.pixel(x, y);
    }
    return static_cast<double>(same) / (kClientWidth * kClientHeight);
}

// The result screen's win line starts with these words at (0, 290).
bool ShowsTheWinLine(const QImage& area) {
    QImage expected(48, 16, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        QtCanvas canvas(painter);
        canvas.Text(0, 0, Sjis("単勝　"));
    }
    return area.copy(0, 290, 48, 16) == expected;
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
        QStringList arguments;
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
