#include "platform/qt/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <QTimerEvent>

#include "platform/qt/game_view.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/horse_browser_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/mount_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/settings_dialog.h"
#include "platform/qt/sound.h"
#include "shell/window.h"

namespace brn {

// A title bar with the system menu and the close box; no minimize or maximize box and
// no resizing.
MainWindow::MainWindow(Game& game, QString gameFolder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      gameFolder_(std::move(gameFolder)),
      shell_(game, *this),
      view_(new GameView(game, shell_)),
      sound_(new Sound(this)) {
    setWindowTitle(QStringFromUtf8(kWindowCaption));
    BuildMenu();
    setCentralWidget(view_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    view_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
    for (const MenuPopup& popup : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(QStringFromUtf8(popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.command == kSeparator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QStringFromUtf8(item.text));
            action->setData(item.command);
            const int32_t command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { shell_.MenuCommand(command); });
        }
    }
}

bool MainWindow::Start() { return shell_.Start(QDir(gameFolder_).filesystemAbsolutePath()); }

MessageAnswer MainWindow::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) {
    return ShowMessageBox(this, text, caption, buttons, icon);
}

std::optional<SettingsValues> MainWindow::OpenSettingsDialog(
    const SettingsValues& shown, const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) {
    SettingsDialog dialog(shown, beforeClosing, this);
    dialog.exec();
    return dialog.choice();
}

std::optional<HorseBrowserChoice> MainWindow::OpenHorseBrowser(const World& world) {
    HorseBrowserDialog dialog(world, this);
    dialog.exec();
    return dialog.choice();
}

int32_t MainWindow::OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) {
    MountDialog dialog(game, firstRunner, secondRunner, this);
    dialog.exec();
    return dialog.choice();
}

void MainWindow::StartRaceTimer() { raceTimer_.start(kRaceTimerMilliseconds, this); }

void MainWindow::StopRaceTimer() { raceTimer_.stop(); }

void MainWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() != raceTimer_.timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    shell_.TimerTick();
}

void MainWindow::PlaySound(std::string_view fileName) {
    sound_->Play(QDir(gameFolder_).filePath(QStringFromUtf8(fileName)));
}

void MainWindow::OpenHelp() {
    if (!help_) help_ = new HelpViewer(this);
    help_->ShowIndex();
}

void MainWindow::RequestRepaint(Repaint kind) { view_->RequestRepaint(kind); }

// The window closes once the handler that asked for it has returned.
void MainWindow::CloseWindow() { QTimer::singleShot(0, this, &QWidget::close); }

// However the window closes, nothing is asked and nothing is saved; the help goes too.
void MainWindow::closeEvent(QCloseEvent* event) {
    raceTimer_.stop();
    if (help_) help_->close();
    event->accept();
}

}  // namespace brn
