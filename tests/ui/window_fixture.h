#pragma once
// The real main window on the small world's data files, shown on the offscreen platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <filesystem>
#include <memory>

#include "platform/qt/game_view.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_canvas.h"
#include "shell/shell_fixture.h"
#include "ui/scratch_config.h"

namespace brn::testing {

// The main window on a game folder, started and shown.
inline void OpenWindow(Game& game, const std::filesystem::path& folder, std::unique_ptr<MainWindow>& window) {
    const QString gameFolder = QString::fromStdString(folder.string());
    window = std::make_unique<MainWindow>(game, GameFolders{gameFolder, gameFolder});
    ASSERT_TRUE(window->Start());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = MakeShellGame(&folder);
        OpenWindow(*game, folder, window);
    }
    void TearDown() override {
        window.reset();
        std::filesystem::remove_all(folder);
    }

    ScreenContext& screen() { return window->shell().screen(); }
    World& world() { return game->world; }
    GameView& view() { return window->view(); }

    void ShowScreen(ScreenState state, int32_t cursor = 0) {
        screen().screenState = state;
        screen().menuCursor = cursor;
        view().RequestRepaint(Repaint::Erase);
    }

    std::filesystem::path folder;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> window;
};

// A window that starts as on a player's first start and leaves no remembered choice behind.
class FreshSettingsWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        ForgetViewSettings();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        ForgetViewSettings();
    }
};

// The menu bar's item of a command, in whichever menu it stands; none when it has none.
inline QAction* MenuAction(QMenuBar* bar, int32_t command) {
    for (QAction* popup : bar->actions()) {
        if (!popup->menu()) continue;
        for (QAction* item : popup->menu()->actions()) {
            if (!item->isSeparator() && item->data().toInt() == command) return item;
        }
    }
    return nullptr;
}

// The main window at the zoom the test is run with (1 to 4). Zooming changes the
// application's font, which is put back afterwards.
class ZoomedWindowTest : public WindowTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        window->SetZoom(GetParam());
        ASSERT_EQ(window->zoom(), GetParam());
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(GameFont());
    }
};

}  // namespace brn::testing
