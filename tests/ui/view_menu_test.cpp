// The 表示 menu on the offscreen platform's 800 x 800 screen: its items, the zooms that do
// not fit and a --zoom too large for the screen. The race speed is speed_test.cpp's.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "platform/qt/command_line.h"
#include "platform/qt/qt_canvas.h"
#include "ui/scratch_config.h"
#include "ui/window_fixture.h"

namespace brn::testing {
namespace {

// Looks up the menu and its items by object name in the fixture's running window and compares
// texts, enabled states and the reported zoom with fixed expectations. The last test replaces that
// window with its own, because it must apply command line options through ShowAsChosen, which the
// fixture does not call.
QMenu* ViewMenu(MainWindow& window) { return window.findChild<QMenu*>(QStringLiteral("viewMenu")); }

TEST_F(WindowTest, ViewMenuStandsBetweenFileAndHelp) {
    const QList<QAction*> popups = window->menuBar()->actions();
    ASSERT_GE(popups.size(), 3);
    EXPECT_EQ(popups[0]->text(), QString::fromUtf8("ファイル"));
    EXPECT_EQ(popups[1]->text(), QString::fromUtf8("表示"));
    // Taken from the back, not by index 2, because 記録 stands between 表示 and ヘルプ.
    EXPECT_EQ(popups.back()->text(), QString::fromUtf8("ヘルプ"));
    QStringList items;
    for (QAction* item : ViewMenu(*window)->actions()) items << (item->isSeparator() ? QString("-") : item->text());
    EXPECT_EQ(items, (QStringList{"等倍", "2倍", "3倍", "4倍", "-", "全画面表示", "-", "レース速度", "言語 / Language",
                                  "-", "キー設定…"}));
    EXPECT_EQ(window->findChild<QAction*>("fullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
    QStringList speeds;
    // The speed submenu is found by position: of 11 entries, separators included, 11 - 4 = 7 is
    // レース速度, so an entry added below it shifts this index.
    const QList<QAction*> viewItems = ViewMenu(*window)->actions();
    for (QAction* item : viewItems[viewItems.size() - 4]->menu()->actions()) speeds << item->text();
    EXPECT_EQ(speeds, (QStringList{"標準", "2倍速", "4倍速"}));
}

// 800 x 800 holds the window at zoom 1 and 2 (748 x 712 and the menu bar), not at 3.
TEST_F(WindowTest, ZoomsThatDoNotFitAreDisabled) {
    ASSERT_EQ(window->screen()->availableGeometry().size(), QSize(800, 800));
    // Emitted by hand, so that what the window does on opening the menu runs without a popup.
    emit ViewMenu(*window)->aboutToShow();
    for (const char* name : {"zoom1", "zoom2"}) EXPECT_TRUE(window->findChild<QAction*>(name)->isEnabled()) << name;
    EXPECT_TRUE(window->findChild<QAction*>("zoom1")->isChecked());
    // Zoom 3 would need 3 x 374 = 1122 pixels of width.
    for (const char* name : {"zoom3", "zoom4"}) EXPECT_FALSE(window->findChild<QAction*>(name)->isEnabled()) << name;
    EXPECT_EQ(window->LargestZoomThatFits(), 2);
}

TEST_F(WindowTest, ZoomTooLargeForTheScreenFallsBackAndSaysSo) {
    // Closed before the settings are cleared, so that no choice it stored reaches the new window.
    window.reset();
    ForgetViewSettings();
    MainWindow started(*game, QString::fromStdString(folder.string()));
    ASSERT_TRUE(started.Start());
    CommandLine options;
    options.zoom = 3;
    ::testing::internal::CaptureStderr();
    started.ShowAsChosen(options);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(started.zoom(), 2);
    EXPECT_NE(said.find("zoom 3"), std::string::npos) << said;
    EXPECT_NE(said.find("zoom 2 is used"), std::string::npos) << said;
    // The zoom changed the application-wide font, which WindowTest's TearDown does not put back
    // for later tests.
    QApplication::setFont(GameFont());
}

}  // namespace
}  // namespace brn::testing
