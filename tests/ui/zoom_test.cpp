// The window at zoom 1 to 4 on a screen large enough for 4x: every screen shows as the
// core draws it, with every pixel an exact N x N block of device pixels, the mouse hits
// what it hits at zoom 1, full screen centres the picture on black, and a second start
// keeps the zoom and the race speed chosen in the first. The program runs these at a
// display scale of 1, 1.25, 1.5, 2 and 3.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/command_line.h"
#include "platform/qt/qt_canvas.h"
#include "screens/paint.h"
#include "screens/pixel_canvas.h"
#include "shell/window.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"

namespace brn::testing {
namespace {

// The view as drawn, in device pixels.
QImage Shown(GameView& view) {
    QCoreApplication::processEvents();
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels of `shown` from `at` on that differ from `expected`.
int DifferingPixels(const QImage& shown, const QImage& expected, QPoint at) {
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            differing += shown.pixel(at.x() + x, at.y() + y) != expected.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// The core's own picture of a screen drawn whole, each pixel made a zoom x zoom block.
QImage CoreDrawing(const Game& game, const ScreenContext& screen, int zoom) {
    PixelImage picture(kClientWidth, kClientHeight);
    PixelCanvas canvas(picture, EmbeddedBitmaps(game.language));
    PaintScreen(game, screen, canvas);
    return ImageOf(Zoomed(picture, zoom));
}

class ZoomTest : public ZoomedWindowTest {
  protected:
    void SetUp() override {
        ZoomedWindowTest::SetUp();
        if (HasFatalFailure()) return;
        QCoreApplication::processEvents();
    }

    // The window shows what the core draws of the same screen, enlarged. The core keeps a
    // picture of its own as the window does: a screen is drawn whole on a cleared picture,
    // a race step over the picture before, with the race view's memory as it stands
    // before the window's paint.
    void ExpectEnlarged(const char* screenName) {
        const int zoom = GetParam();
        auto memory = window->shell().raceView();  // a copy: the window paints with its own
        if (screen().screenState != ScreenRaceView || memory.erased) drawn_ = PixelImage(kClientWidth, kClientHeight);
        PixelCanvas canvas(drawn_, EmbeddedBitmaps(game->language));
        PaintScreen(*game, screen(), memory, canvas);
        const QImage expected = ImageOf(Zoomed(drawn_, zoom));

        const QImage shown = Shown(view());
        ASSERT_GE(shown.width(), kClientWidth * zoom) << screenName;
        ASSERT_GE(shown.height(), kClientHeight * zoom) << screenName;
        EXPECT_EQ(DifferingPixels(shown, expected, QPoint(0, 0)), 0)
            << screenName << " at zoom " << zoom << ", display scale " << view().devicePixelRatioF();
    }

    // The widget point nearest the middle of a game pixel's block (widget points are whole
    // logical pixels, which a display scale of 1.5 spreads over 1.5 device pixels).
    QPoint At(int x, int y) {
        const qreal scale = view().devicePixelRatioF();
        const int zoom = GetParam();
        return QPointF((x * zoom + zoom / 2.0) / scale, (y * zoom + zoom / 2.0) / scale).toPoint();
    }

    PixelImage drawn_{kClientWidth, kClientHeight};
};

TEST_P(ZoomTest, WindowHoldsThePictureAtZoom) {
    const qreal scale = view().devicePixelRatioF();
    const int zoom = GetParam();
    EXPECT_GE(view().width() * scale, kClientWidth * zoom - 1e-6);
    EXPECT_LT(view().width() * scale, kClientWidth * zoom + scale);
    EXPECT_GE(view().height() * scale, kClientHeight * zoom - 1e-6);
    EXPECT_LT(view().height() * scale, kClientHeight * zoom + scale);
    // The menu bar's face grows with the zoom: Unifont at 16 device pixels a step.
    EXPECT_NEAR(window->menuBar()->font().pixelSize() * scale, 16.0 * zoom, scale / 2 + 1e-6);
}

TEST_P(ZoomTest, EveryScreenIsTheZoomOnePictureEnlarged) {
    ShowScreen(ScreenTitle);
    ExpectEnlarged("title");

    EnterTestField(world(), 6);
    ShowScreen(ScreenRaceMenu, 4);
    ExpectEnlarged("race menu");
    QTest::keyClick(&view(), Qt::Key_I);
    ASSERT_EQ(screen().screenState, ScreenRaceCard);
    ExpectEnlarged("race card");
    const int32_t startButton = screen().menuCursor;
    ShowScreen(ScreenOddsTable);
    ExpectEnlarged("odds");
    ShowScreen(ScreenPrizeTable);
    ExpectEnlarged("entries");

    ShowScreen(ScreenRaceCard, startButton);
    QTest::keyClick(&view(), Qt::Key_I);
    ASSERT_EQ(screen().screenState, ScreenRaceView);
    window->StopRaceTimer();  // the test steps the race itself
    ExpectEnlarged("race view at the start");
    for (int step = 0; step < 3; ++step) {
        for (int tick = 0; tick < 40; ++tick) window->shell().TimerTick();
        ExpectEnlarged("race view under way");
    }
    for (int32_t k = 0; k < game->race.fieldSize; ++k) game->race.runners[k].position = 479000;
    for (int tick = 0; tick < 2000 && screen().screenState == ScreenRaceView; ++tick) window->shell().TimerTick();
    ASSERT_EQ(screen().screenState, ScreenRaceResult);
    ExpectEnlarged("result");

    const std::pair<ScreenState, const char*> lists[] = {
        {ScreenJockeyList1, "jockey list"}, {ScreenLastWeek1, "last week"},      {ScreenTopHorses, "top horses"},
        {ScreenTopJockeys, "top jockeys"},  {ScreenRecordTimes, "record times"},
    };
    for (const auto& [state, name] : lists) {
        ShowScreen(state);
        ExpectEnlarged(name);
    }
    screen().selectedHorse = 0;
    ShowScreen(ScreenHorseRecord);
    ExpectEnlarged("horse record");
}

// A mouse event at a device pixel of the view, as the window system delivers it: in
// logical coordinates, fractional at a display scale of 1.5. (The offscreen platform's
// own cursor mixes device and logical coordinates at a display scale, so the tests send
// the events themselves.)
void SendMouse(GameView& view, QEvent::Type type, QPoint devicePixel) {
    const QPointF at = QPointF(devicePixel) / view.devicePixelRatioF();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

// Moves over the race menu highlight the button they highlight at zoom 1, from the first
// and the last device pixel of each game pixel's block; clicks press the same buttons.
TEST_P(ZoomTest, MouseHitsWhatItHitsAtZoomOne) {
    const int zoom = GetParam();
    for (int y = 100; y < 330; y += 5) {
        for (int x : {30, 120, 200, 331}) {
            ShowScreen(ScreenRaceMenu, 4);
            window->shell().MouseMove(x, y);
            const int32_t expected = screen().menuCursor;
            for (const QPoint corner : {QPoint(0, 0), QPoint(zoom - 1, zoom - 1)}) {
                ShowScreen(ScreenRaceMenu, 4);
                SendMouse(view(), QEvent::MouseMove, QPoint(x, y) * zoom + corner);
                EXPECT_EQ(screen().menuCursor, expected) << "at (" << x << ", " << y << ") + " << corner.x();
            }
        }
    }
    ShowScreen(ScreenRaceMenu, 4);
    SendMouse(view(), QEvent::MouseButtonPress, QPoint(200, 135) * zoom);
    EXPECT_EQ(screen().screenState, ScreenLastWeek1);
    SendMouse(view(), QEvent::MouseButtonRelease, QPoint(200, 135) * zoom);
    SendMouse(view(), QEvent::MouseButtonPress, QPoint(3, 350) * zoom + QPoint(zoom - 1, zoom - 1));
    EXPECT_EQ(screen().screenState, ScreenLastWeek2);
    // And through the window, as QTest clicks.
    ShowScreen(ScreenRaceMenu, 4);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, At(200, 135));
    EXPECT_EQ(screen().screenState, ScreenLastWeek1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTest, ::testing::Values(1, 2, 3, 4));

class ViewChoiceTest : public WindowTest {
  protected:
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(GameFont());
        ForgetViewSettings();
    }

    // A window started as the program starts it.
    std::unique_ptr<MainWindow> StartWindow(const CommandLine& options) {
        auto started = std::make_unique<MainWindow>(*game, QString::fromStdString(folder.string()));
        EXPECT_TRUE(started->Start());
        started->ShowAsChosen(options);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(started.get()));
        return started;
    }
};

TEST_F(ViewChoiceTest, FullScreenCentresThePictureOnBlack) {
    ShowScreen(ScreenRaceMenu, 1);
    window->findChild<QAction*>(QStringLiteral("fullScreen"))->trigger();
    // The window takes the whole screen (within a pixel of rounding at a display scale).
    const QSize whole = window->screen()->geometry().size();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window->isFullScreen() && window->width() >= whole.width() - 1 &&
                   window->height() >= whole.height() - 1;
        },
        5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().height() > window->height() / 2; }, 5000));
    EXPECT_TRUE(window->menuBar()->isVisible());

    const QImage shown = Shown(view());
    const int zoom = view().shownZoom();
    EXPECT_EQ(zoom, std::min({shown.width() / kClientWidth, shown.height() / kClientHeight, 4}));
    const QRect place = view().PicturePlace();
    ASSERT_EQ(place.size(), QSize(kClientWidth * zoom, kClientHeight * zoom));
    EXPECT_LE(std::abs(place.left() - (shown.width() - 1 - place.right())), 1);
    EXPECT_LE(std::abs(place.top() - (shown.height() - 1 - place.bottom())), 1);
    EXPECT_GT(place.left() + place.top(), 0);  // the screen is larger than the picture
    EXPECT_EQ(DifferingPixels(shown, CoreDrawing(*game, screen(), zoom), place.topLeft()), 0);
    int notBlack = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            notBlack += !place.contains(x, y) && shown.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(notBlack, 0);

    // A click on the picture reaches the game; one on the black border does not.
    const qreal scale = view().devicePixelRatioF();
    const auto at = [&](int x, int y) {
        return QPointF((place.x() + x * zoom + zoom / 2.0) / scale, (place.y() + y * zoom + zoom / 2.0) / scale)
            .toPoint();
    };
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(screen().screenState, ScreenRaceMenu);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, at(200, 135));
    EXPECT_EQ(screen().screenState, ScreenLastWeek1);

    // F11 leaves full screen for the window at its zoom.
    QTest::keyClick(window.get(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isFullScreen(); }, 5000));
    EXPECT_FALSE(window->fullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().width() * scale < kClientWidth + scale; }, 5000));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

// In full screen the picture takes the largest zoom the screen holds; a zoom chosen
// there leaves full screen for the window at that zoom, and both are remembered.
TEST_F(ViewChoiceTest, AZoomChosenInFullScreenLeavesItForThatZoom) {
    for (const char* name : {"zoom2", "zoom1"}) {
        SCOPED_TRACE(name);
        window->findChild<QAction*>(QStringLiteral("fullScreen"))->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isFullScreen(); }, 5000));
        window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        const int zoom = name[4] - '0';
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isFullScreen(); }, 5000));
        EXPECT_FALSE(window->fullScreen());
        EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("fullScreen"))->isChecked());
        EXPECT_EQ(window->zoom(), zoom);
        EXPECT_EQ(view().shownZoom(), zoom);
        const qreal scale = view().devicePixelRatioF();
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(view().width() * scale - kClientWidth * zoom) < scale; }))
            << view().width();
        const RememberedSettings remembered = LoadViewSettings();
        EXPECT_EQ(remembered.zoom, zoom);
        EXPECT_FALSE(remembered.fullScreen);
    }
}

TEST_F(ViewChoiceTest, FirstStartTakesTheLargestZoomWithinMostOfTheScreenHeight) {
    ForgetViewSettings();
    window.reset();
    auto started = StartWindow(CommandLine{});
    const QSize room = started->screen()->availableGeometry().size();
    int expected = 1;
    for (int zoom = 2; zoom <= 4; ++zoom) {
        const QSize size = started->WindowSizeAt(zoom);
        if (size.width() <= room.width() && size.height() <= room.height() * 0.85) expected = zoom;
    }
    EXPECT_EQ(started->zoom(), expected);
    EXPECT_EQ(started->zoom(), 3);  // 4x needs more than 85 % of this screen's height
    EXPECT_EQ(started->raceSpeed(), 1);
    EXPECT_EQ(started->raceTimerInterval(), 100);
}

TEST_F(ViewChoiceTest, SecondStartKeepsTheZoomAndSpeedOfTheFirst) {
    ForgetViewSettings();
    window.reset();
    {
        auto first = StartWindow(CommandLine{});
        first->findChild<QAction*>(QStringLiteral("zoom2"))->trigger();
        first->findChild<QAction*>(QStringLiteral("speed4"))->trigger();
        EXPECT_EQ(first->zoom(), 2);
        EXPECT_EQ(first->raceTimerInterval(), 25);
    }
    {
        auto second = StartWindow(CommandLine{});
        EXPECT_EQ(second->zoom(), 2);
        EXPECT_EQ(second->raceSpeed(), 4);
        EXPECT_EQ(second->raceTimerInterval(), 25);
        EXPECT_TRUE(second->findChild<QAction*>(QStringLiteral("zoom2"))->isChecked());
        EXPECT_TRUE(second->findChild<QAction*>(QStringLiteral("speed4"))->isChecked());
        EXPECT_FALSE(second->fullScreen());
    }
    {
        // Options hold for their run only.
        CommandLine options;
        options.zoom = 1;
        options.speed = 2;
        auto third = StartWindow(options);
        EXPECT_EQ(third->zoom(), 1);
        EXPECT_EQ(third->raceTimerInterval(), 50);
    }
    auto fourth = StartWindow(CommandLine{});
    EXPECT_EQ(fourth->zoom(), 2);
    EXPECT_EQ(fourth->raceSpeed(), 4);
}

// Full screen chosen in the menu is remembered: the next start opens in full screen, and
// leaving it with F11 is remembered too.
TEST_F(ViewChoiceTest, FullScreenIsRememberedAcrossARestart) {
    ForgetViewSettings();
    window.reset();
    {
        auto first = StartWindow(CommandLine{});
        ASSERT_FALSE(first->isFullScreen());
        first->findChild<QAction*>(QStringLiteral("fullScreen"))->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->isFullScreen(); }, 5000));
    }
    {
        auto second = StartWindow(CommandLine{});
        EXPECT_TRUE(QTest::qWaitFor([&] { return second->isFullScreen(); }, 5000));
        EXPECT_TRUE(second->fullScreen());
        EXPECT_TRUE(second->findChild<QAction*>(QStringLiteral("fullScreen"))->isChecked());
        QTest::keyClick(second.get(), Qt::Key_F11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !second->isFullScreen(); }, 5000));
    }
    auto third = StartWindow(CommandLine{});
    EXPECT_FALSE(third->fullScreen());
    QCoreApplication::processEvents();
    EXPECT_FALSE(third->isFullScreen());
}

// --fullscreen opens the game in full screen for its run only.
TEST_F(ViewChoiceTest, FullScreenOptionHoldsForItsRun) {
    ForgetViewSettings();
    window.reset();
    {
        const CommandLine options = ParseCommandLine({QStringLiteral("brenlatto"), QStringLiteral("--fullscreen")});
        ASSERT_FALSE(options.exitCode.has_value());
        auto started = StartWindow(options);
        EXPECT_TRUE(QTest::qWaitFor([&] { return started->isFullScreen(); }, 5000));
        EXPECT_TRUE(started->fullScreen());
        EXPECT_TRUE(started->findChild<QAction*>(QStringLiteral("fullScreen"))->isChecked());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return started->view().height() > started->screen()->geometry().height() / 2; }, 5000));
    }
    EXPECT_FALSE(LoadViewSettings().fullScreen);
    auto next = StartWindow(CommandLine{});
    EXPECT_FALSE(next->fullScreen());
    QCoreApplication::processEvents();
    EXPECT_FALSE(next->isFullScreen());
}

// A settings file that does not read as the game's opens the game as on the first start,
// and the player's next choice is remembered in its place.
TEST_F(ViewChoiceTest, ACorruptSettingsFileStartsAsTheFirstStart) {
    const QByteArray corrupt[] = {
        QByteArray("\x00\xff\xfe[[[\x01zoom\x00=\xff", 14),
        QByteArray("[view]\nzoom=9\nraceSpeed=-1\nfullScreen=maybe\n"),
        QByteArray("[view]\nzoom=abc\nraceSpeed=3\n[game]\nridingRule=sideways\n"),
    };
    window.reset();
    for (const QByteArray& bytes : corrupt) {
        SCOPED_TRACE(bytes.toStdString());
        ASSERT_TRUE(WriteViewSettingsFile(bytes));
        {
            auto started = StartWindow(CommandLine{});
            EXPECT_EQ(started->zoom(), 3);  // the first start's, on this screen
            EXPECT_EQ(started->raceSpeed(), 1);
            EXPECT_EQ(started->raceTimerInterval(), 100);
            EXPECT_FALSE(started->fullScreen());
            EXPECT_EQ(LoadViewSettings().ridingRule, RidingRule::Original);
            started->findChild<QAction*>(QStringLiteral("zoom2"))->trigger();
        }
        auto next = StartWindow(CommandLine{});
        EXPECT_EQ(next->zoom(), 2);
    }
}

// A FIFO in the settings file's place would keep the window from ever appearing, were it
// opened; a folder there is no settings file either. The window starts as on the first
// start, and the place is left as it was.
TEST_F(ViewChoiceTest, ASettingsFileThatIsAFifoOrAFolderStartsAsTheFirstStart) {
    window.reset();
    const QString file = ViewSettingsFile();
    QDir().mkpath(QFileInfo(file).path());
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        QFile::remove(file);
        if (fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        else
            ASSERT_TRUE(QDir().mkdir(file));
        {
            auto started = StartWindow(CommandLine{});
            EXPECT_EQ(started->zoom(), 3);  // the first start's, on this screen
            EXPECT_EQ(LoadViewSettings().ridingRule, RidingRule::Original);
            started->findChild<QAction*>(QStringLiteral("zoom2"))->trigger();
            IniSettingsStore store;
            WriteSetting(store, SettingId::RidingRule, static_cast<int32_t>(RidingRule::New));
        }
        const QFileInfo place(file);
        EXPECT_EQ(place.isDir(), !fifo);
        EXPECT_FALSE(place.isFile());
        if (fifo)
            QFile::remove(file);
        else
            QDir().rmdir(file);
    }
}

}  // namespace
}  // namespace brn::testing
