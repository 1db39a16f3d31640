#include "platform/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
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
#include "shell/records.h"
#include "shell/window.h"

#ifdef BRN_HAVE_REPLAY_GIF
#include "replay_gif/replay_gif.h"
#endif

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
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateMenuItems);
    }
}

// While a dialog or a message box is open nothing of the menu can be given.
void MainWindow::UpdateMenuItems() {
    const bool modal = QApplication::activeModalWidget() != nullptr;
    for (QAction* popup : menuBar()->actions()) {
        if (!popup->menu()) continue;
        for (QAction* item : popup->menu()->actions()) {
            if (item->isSeparator()) continue;
            const int32_t command = item->data().toInt();
            item->setEnabled(!(modal && IsRecordsCommand(command)) && shell_.CommandEnabled(command));
        }
    }
}

int MainWindow::Zoom() const { return view_->width() >= 2 * kClientWidth ? 2 : 1; }

#ifdef BRN_HAVE_REPLAY_GIF
namespace {

// The game's pictures as plain pixels, for drawing the replay into memory.
GameBitmaps LoadGameBitmaps() {
    GameBitmaps bitmaps;
    for (std::size_t n = 0; n < bitmaps.size(); ++n) {
        const QImage image = QImage(QStringLiteral(":/bitmaps/BITMAP%1.png").arg(static_cast<int>(n)))
                                 .convertToFormat(QImage::Format_RGB32);
        PixelImage& pixels = bitmaps[n];
        pixels = PixelImage(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) pixels.At(x, y) = image.pixel(x, y) & 0xFFFFFFu;
        }
    }
    return bitmaps;
}

}  // namespace
#endif

// The path is shown as the system spells it, whatever characters it holds. A build
// without giflib cannot write the file and says so.
void MainWindow::ExportReplay(const Game& game, const std::filesystem::path& file) {
#ifdef BRN_HAVE_REPLAY_GIF
    const bool written = WriteReplayGif(game, LoadGameBitmaps(), file, Zoom());
#else
    const bool written = false;
    (void)game;
#endif
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    const QString text = QString::fromUtf8(written ? "リプレイを保存しました。" : "リプレイを保存できませんでした。") +
                         QLatin1Char('\n') + path;
    QMessageBox box(written ? QMessageBox::Information : QMessageBox::Warning, QString::fromUtf8("確認メッセージ"),
                    text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MainWindow::Start() { return shell_.Start(QDir(gameFolder_).filesystemAbsolutePath()); }

MessageAnswer MainWindow::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) {
    return ShowMessageBox(this, text, caption, buttons, icon);
}

void MainWindow::OpenSettingsDialog(Game& game) {
    SettingsDialog dialog(game.world, *this, this);
    dialog.exec();
}

void MainWindow::OpenHorseBrowser(const World& world, ScreenContext& screen) {
    HorseBrowserDialog dialog(world, screen, this);
    dialog.exec();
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
