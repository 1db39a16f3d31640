#include "platform/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QTimerEvent>

#include "platform/qt/game_view.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/horse_browser_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/mount_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/replay_export.h"
#include "platform/qt/save_list_dialog.h"
#include "platform/qt/settings_dialog.h"
#include "platform/qt/sound.h"
#include "shell/dialog_texts.h"
#include "shell/records.h"
#include "shell/window.h"

namespace brn {

// A title bar with the system menu and the close box; no minimize or maximize box and
// no resizing.
MainWindow::MainWindow(Game& game, GameFolders folders, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      folders_(std::move(folders)),
      shell_(game, *this),
      view_(new GameView(game, shell_)),
      viewChoices_(new ViewChoices(*this, *view_)),
      sound_(new Sound(this)) {
    connect(viewChoices_, &ViewChoices::raceSpeedChanged, this, &MainWindow::ChangeRaceTimerSpeed);
    connect(viewChoices_, &ViewChoices::menuClosed, this, &MainWindow::GiveKeysBackToTheGame);
    // A new language renames the menus at once, draws the picture again whole and turns
    // an open help page into its own; the dialogs and message boxes take it as they next open.
    connect(viewChoices_, &ViewChoices::languageChanged, this, [this](Language language) {
        SetInterfaceLanguage(language);
        RenameActions(*this);
        shell_.SetLanguage(language);
        if (help_) help_->SetLanguage(language);
    });
    setWindowTitle(QStringFromUtf8(kWindowCaption));
    SetInterfaceLanguage(game.language);
    BuildMenu();
    setCentralWidget(view_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    view_->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
    for (const MenuPopup& popup : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(QString());
        SetUiText(menu->menuAction(), popup.title);
        for (const MenuItem& item : popup.items) {
            if (item.command == kSeparator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString());
            SetUiText(action, item.text);
            action->setData(item.command);
            const int32_t command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { shell_.MenuCommand(command); });
        }
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::UpdateMenuItems);
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::GiveKeysBackToTheGame);
    }
    // 表示 stands after ファイル.
    const QList<QAction*> popups = menuBar()->actions();
    menuBar()->insertMenu(popups.value(1), viewChoices_->BuildMenu());
}

// A menu closed with Esc leaves the menu bar holding the keys (Qt puts it in keyboard
// mode once the menu has gone): once no menu is open any more, the game has them back.
void MainWindow::GiveKeysBackToTheGame() {
    QTimer::singleShot(0, this, [this] {
        if (!QApplication::activePopupWidget() && focusWidget() != view_) view_->setFocus(Qt::OtherFocusReason);
    });
}

void MainWindow::ChangeRaceTimerSpeed() {
    if (raceTimer_.isActive()) raceTimer_.start(raceTimerInterval(), this);
}

void MainWindow::ShowAsChosen(const CommandLine& options) {
    shell_.SetRidingRule(LoadRidingRule());
    viewChoices_->ShowAsChosen(options);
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

void MainWindow::ExportReplay(const Game& game, const std::filesystem::path& file) {
    ReplayExport(*this).Run(game, file, view_->shownZoom());
}

// The dialog opens in the save folder and shows the saves; a name chosen there comes back
// alone, anything chosen elsewhere as its whole path, which the game refuses. The game
// asks before it replaces a file.
std::optional<std::string> MainWindow::AskSaveName(const std::filesystem::path& folder) {
    const QDir saves(folder);
    QFileDialog dialog(this, UiText(kSaveAsCaption), saves.absolutePath(), UiText(kSaveFileFilter));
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

std::optional<HorseBrowserChoice> MainWindow::OpenHorseBrowser(const Game& game) {
    HorseBrowserDialog dialog(game, this);
    dialog.exec();
    return dialog.choice();
}

int32_t MainWindow::OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) {
    MountDialog dialog(game, firstRunner, secondRunner, this);
    dialog.exec();
    return dialog.choice();
}

void MainWindow::StartRaceTimer() { raceTimer_.start(raceTimerInterval(), this); }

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
    help_->ShowIndex(InterfaceLanguage());
}

void MainWindow::RequestRepaint(Repaint kind) { view_->RequestRepaint(kind); }

// The window closes once the handler that asked for it has returned. The game has asked
// whatever it had to ask.
void MainWindow::CloseWindow() {
    closeAsked_ = true;
    QTimer::singleShot(0, this, &QWidget::close);
}

// A close the game did not ask for (the close box, the system menu, Alt+F4) asks what
// 強制終了 asks, and a race goes on behind the question. Nothing is saved; the help goes too.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closeAsked_ && !shell_.MayClose()) {
        event->ignore();
        return;
    }
    raceTimer_.stop();
    if (help_) help_->close();
    event->accept();
}

}  // namespace brn
