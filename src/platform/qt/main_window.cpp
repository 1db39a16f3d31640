#include "platform/qt/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/qt/command_line.h"
#include "platform/qt/game_view.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/horse_browser_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/mount_dialog.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/save_list_dialog.h"
#include "platform/qt/settings_dialog.h"
#include "platform/qt/sound.h"
#include "platform/qt/zoomed_style.h"
#include "shell/records.h"
#include "shell/window.h"

#ifdef BRN_HAVE_REPLAY_GIF
#include "replay_gif/replay_gif.h"
#endif

namespace brn {

// A title bar with the system menu and the close box; no minimize or maximize box and
// no resizing.
MainWindow::MainWindow(Game& game, GameFolders folders, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      folders_(std::move(folders)),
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
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::GiveKeysBackToTheGame);
    }
    // 表示 stands after ファイル.
    const QList<QAction*> popups = menuBar()->actions();
    menuBar()->insertMenu(popups.value(1), BuildViewMenu());
}

// A menu closed with Esc leaves the menu bar holding the keys (Qt puts it in keyboard
// mode once the menu has gone): once no menu is open any more, the game has them back.
void MainWindow::GiveKeysBackToTheGame() {
    QTimer::singleShot(0, this, [this] {
        if (!QApplication::activePopupWidget() && focusWidget() != view_) view_->setFocus(Qt::OtherFocusReason);
    });
}

namespace {

constexpr std::array<const char*, kMaxZoom> kZoomTexts = {"等倍", "2倍", "3倍", "4倍"};
struct SpeedItem {
    int speed;
    const char* text;
};
constexpr std::array<SpeedItem, 3> kSpeedItems = {{{1, "標準"}, {2, "2倍速"}, {4, "4倍速"}}};

// Unifont at 16 device pixels a zoom step.
QFont InterfaceFont(int zoom, qreal devicePixelRatio) {
    return GameFont(std::max(1, static_cast<int>(std::lround(16.0 * zoom / devicePixelRatio))));
}

}  // namespace

QMenu* MainWindow::BuildViewMenu() {
    auto* menu = new QMenu(QStringLiteral("表示"), this);
    menu->setObjectName(QStringLiteral("viewMenu"));
    auto* zooms = new QActionGroup(menu);
    for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
        QAction* action = menu->addAction(QString::fromUtf8(kZoomTexts[zoom - 1]));
        action->setObjectName(QStringLiteral("zoom%1").arg(zoom));
        action->setCheckable(true);
        zooms->addAction(action);
        zoomActions_[zoom - 1] = action;
        // In full screen the picture takes the largest zoom the screen holds: a zoom
        // chosen there leaves full screen, so that the choice shows.
        connect(action, &QAction::triggered, this, [this, zoom] {
            if (fullScreen_) {
                SetFullScreen(false);
                remembered_.fullScreen = false;
            }
            SetZoom(zoom);
            remembered_.zoom = zoom;
            Remember();
        });
    }
    menu->addSeparator();
    fullScreenAction_ = menu->addAction(QStringLiteral("全画面表示"));
    fullScreenAction_->setObjectName(QStringLiteral("fullScreen"));
    fullScreenAction_->setCheckable(true);
    fullScreenAction_->setShortcut(QKeySequence(Qt::Key_F11));
    addAction(fullScreenAction_);  // F11 works in full screen too
    connect(fullScreenAction_, &QAction::triggered, this, [this](bool on) {
        SetFullScreen(on);
        remembered_.fullScreen = on;
        Remember();
    });
    menu->addSeparator();
    QMenu* speeds = menu->addMenu(QStringLiteral("レース速度"));
    auto* speedGroup = new QActionGroup(speeds);
    for (std::size_t k = 0; k < kSpeedItems.size(); ++k) {
        const int speed = kSpeedItems[k].speed;
        QAction* action = speeds->addAction(QString::fromUtf8(kSpeedItems[k].text));
        action->setObjectName(QStringLiteral("speed%1").arg(speed));
        action->setCheckable(true);
        speedGroup->addAction(action);
        speedActions_[k] = action;
        connect(action, &QAction::triggered, this, [this, speed] {
            SetRaceSpeed(speed);
            remembered_.speed = speed;
            Remember();
        });
    }
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateViewMenu);
    connect(menu, &QMenu::aboutToHide, this, &MainWindow::GiveKeysBackToTheGame);
    connect(speeds, &QMenu::aboutToHide, this, &MainWindow::GiveKeysBackToTheGame);
    UpdateViewMenu();
    return menu;
}

void MainWindow::UpdateViewMenu() {
    const int fits = LargestZoomThatFits();
    for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
        zoomActions_[zoom - 1]->setChecked(zoom == zoom_);
        zoomActions_[zoom - 1]->setEnabled(zoom <= fits);
    }
    fullScreenAction_->setChecked(fullScreen_);
    for (std::size_t k = 0; k < kSpeedItems.size(); ++k) speedActions_[k]->setChecked(kSpeedItems[k].speed == speed_);
}

void MainWindow::Remember() { SaveViewSettings(remembered_); }

QSize MainWindow::WindowSizeAt(int zoom) const {
    const qreal scale = devicePixelRatioF();
    // The menu bar's font grows with the zoom, and the bar with it.
    const int menuHeight = (menuBar()->sizeHint().height() * zoom + interfaceZoom_ - 1) / interfaceZoom_;
    const QSize frame = frameGeometry().size() - geometry().size();
    const int width = static_cast<int>(std::ceil(kClientWidth * zoom / scale - 1e-9));
    const int height = static_cast<int>(std::ceil(kClientHeight * zoom / scale - 1e-9)) + menuHeight;
    return QSize(width, height) + frame;
}

int MainWindow::LargestZoomThatFits(double heightShare) const {
    const QScreen* on = screen();
    if (!on) return 1;
    QSize room = on->availableGeometry().size();
    room.setHeight(static_cast<int>(room.height() * heightShare));
    return LargestFittingZoom(room, [this](int zoom) { return WindowSizeAt(zoom); });
}

// The menu bar, the dialogs and the message boxes take the application's font and
// style: in a window at the window's zoom, in full screen at the largest the screen holds
// with the menu bar, as the picture is.
void MainWindow::ApplyInterfaceZoom() {
    const int zoom = fullScreen_ ? FullScreenZoom() : zoom_;
    ZoomedStyle::Apply();
    QApplication::setFont(InterfaceFont(zoom, devicePixelRatioF()));
    interfaceZoom_ = zoom;
}

// The menu bar at a zoom: its face's height and the style's margins around it, which do
// not grow (at a display scale the face's rounding makes a plain multiple too large).
int MainWindow::FullScreenZoom() const {
    const QScreen* on = screen();
    if (!on) return zoom_;
    const qreal scale = devicePixelRatioF();
    const int barMargins = menuBar()->sizeHint().height() - QFontMetrics(menuBar()->font()).height();
    return LargestFittingZoom(on->geometry().size(), [&](int zoom) {
        const int menuHeight = barMargins + QFontMetrics(InterfaceFont(zoom, scale)).height();
        return QSize(static_cast<int>(std::ceil(kClientWidth * zoom / scale - 1e-9)),
                     static_cast<int>(std::ceil(kClientHeight * zoom / scale - 1e-9)) + menuHeight);
    });
}

void MainWindow::SetZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, kMaxZoom);
    ApplyInterfaceZoom();
    view_->SetZoom(zoom_);
    if (!fullScreen_) {
        layout()->activate();
        adjustSize();
    }
    UpdateViewMenu();
}

void MainWindow::SetFullScreen(bool on) {
    fullScreen_ = on;
    ApplyInterfaceZoom();
    if (on) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view_->SetFill(true);
        showFullScreen();
    } else {
        view_->SetFill(false);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        showNormal();
        layout()->activate();
        adjustSize();
    }
    UpdateViewMenu();
}

void MainWindow::SetRaceSpeed(int speed) {
    speed_ = IsRaceSpeed(speed) ? speed : 1;
    // Only the interval changes: a running race goes on at the new pace.
    if (raceTimer_.isActive()) raceTimer_.start(RaceIntervalMilliseconds(speed_), this);
    UpdateViewMenu();
}

void MainWindow::ShowAsChosen(const CommandLine& options) {
    remembered_ = LoadViewSettings();
    shell_.SetRidingRule(LoadRidingRule());
    const int fits = LargestZoomThatFits();
    int zoom = options.zoom.value_or(remembered_.zoom.value_or(LargestZoomThatFits(kFirstStartHeightShare)));
    if (zoom > fits) {
        if (options.zoom) {
            std::fprintf(stderr, "brenlatto: zoom %d does not fit on this screen; zoom %d is used instead\n", zoom,
                         fits);
        }
        zoom = fits;
    }
    SetZoom(zoom);
    SetRaceSpeed(options.speed.value_or(remembered_.speed));
    if (options.fullScreen || remembered_.fullScreen) {
        SetFullScreen(true);
    } else {
        show();
    }
    // On a screen of another display scale the same zoom needs another logical size.
    if (QWindow* shown = windowHandle()) connect(shown, &QWindow::screenChanged, this, [this] { SetZoom(zoom_); });
}

// While a dialog or a message box is open nothing of the menu can be given.
void MainWindow::UpdateMenuItems() {
    const bool modal = QApplication::activeModalWidget() != nullptr;
    for (QAction* popup : menuBar()->actions()) {
        if (!popup->menu()) continue;
        for (QAction* item : popup->menu()->actions()) {
            // Only the game's own commands; the items of 表示 look after themselves.
            if (item->isSeparator() || !item->data().isValid()) continue;
            const int32_t command = item->data().toInt();
            item->setEnabled(!(modal && IsRecordsCommand(command)) && shell_.CommandEnabled(command));
        }
    }
}

int MainWindow::ReplayZoom() const { return view_->shownZoom() >= 2 ? 2 : 1; }

#ifdef BRN_HAVE_REPLAY_GIF
// The file is written on a worker thread from a copy of the game, so that the window
// goes on painting and the replay on playing; a progress box shows how far it is and
// can stop it, and a stopped file is not left behind.
std::optional<bool> MainWindow::WriteReplayAside(const Game& game, const std::filesystem::path& file) {
    const auto copy = std::make_shared<const Game>(game);
    const GameBitmaps* bitmaps = &EmbeddedBitmaps();
    const int zoom = ReplayZoom();
    auto done = std::make_shared<std::atomic<int32_t>>(0);
    auto total = std::make_shared<std::atomic<int32_t>>(1);
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto written = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<QThread> worker(QThread::create([=] {
        *written = WriteReplayGif(*copy, *bitmaps, file, zoom, [=](int32_t step, int32_t steps) {
            *done = step;
            *total = steps;
            return !*stop;
        });
    }));

    QProgressDialog progress(QString::fromUtf8("リプレイを保存しています…"), QString::fromUtf8("キャンセル"), 0, 1,
                             this);
    progress.setObjectName(QStringLiteral("replayProgress"));
    progress.setWindowTitle(QString::fromUtf8("リプレイを保存"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &progress, [&progress, done, total, stop] {
        progress.setMaximum(*total);
        progress.setValue(*done);
        if (progress.wasCanceled()) *stop = true;
    });
    connect(&progress, &QProgressDialog::canceled, &progress, [stop] { *stop = true; });
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    progress.show();
    worker->start();
    poll.start(50);
    loop.exec();
    worker->wait();
    if (progress.wasCanceled() || *stop) {
        // Stopped as the last frame went out: the player asked for no file.
        std::error_code ignored;
        if (*written) std::filesystem::remove(file, ignored);
        return std::nullopt;
    }
    return written->load();
}
#endif

// The path is shown as the system spells it, whatever characters it holds. A build
// without giflib cannot write the file and says so; a writing the player stopped says
// nothing.
void MainWindow::ExportReplay(const Game& game, const std::filesystem::path& file) {
#ifdef BRN_HAVE_REPLAY_GIF
    const std::optional<bool> outcome = WriteReplayAside(game, file);
    if (!outcome) return;
    const bool written = *outcome;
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

// The dialog opens in the save folder and shows the saves; a name chosen there comes back
// alone, anything chosen elsewhere as its whole path, which the game refuses. The game
// asks before it replaces a file.
std::optional<std::string> MainWindow::AskSaveName(const std::filesystem::path& folder) {
    const QDir saves(folder);
    QFileDialog dialog(this, QStringLiteral("名前を付けて保存"), saves.absolutePath(), QStringLiteral("セーブ (*.sv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QFileInfo chosen(dialog.selectedFiles().first());
    if (QDir(chosen.absolutePath()).canonicalPath() == saves.canonicalPath())
        return chosen.fileName().toUtf8().toStdString();
    return QDir::toNativeSeparators(chosen.absoluteFilePath()).toUtf8().toStdString();
}

std::optional<std::size_t> MainWindow::ChooseSave(const std::vector<SaveListLine>& lines) {
    SaveListDialog dialog(lines, this);
    dialog.exec();
    return dialog.choice();
}

bool MainWindow::Start() {
    return shell_.Start(QDir(folders_.data).filesystemAbsolutePath(), QDir(folders_.save).filesystemAbsolutePath());
}

MessageAnswer MainWindow::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) {
    return ShowMessageBox(this, text, caption, buttons, icon);
}

std::optional<SettingsValues> MainWindow::OpenSettingsDialog(
    const SettingsValues& shown, const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) {
    SettingsDialog dialog(shown, beforeClosing, this);
    dialog.exec();
    if (dialog.choice()) SaveRidingRule(dialog.choice()->ridingRule);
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

void MainWindow::StartRaceTimer() { raceTimer_.start(RaceIntervalMilliseconds(speed_), this); }

void MainWindow::StopRaceTimer() { raceTimer_.stop(); }

void MainWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() != raceTimer_.timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    shell_.TimerTick();
}

void MainWindow::PlaySound(std::string_view fileName) {
    sound_->Play(QDir(folders_.data).filePath(QStringFromUtf8(fileName)));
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
