#include "platform/qt/main_window.h"

#include <QActionGroup>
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
#include "shell/dialog_model.h"
#include "shell/dialog_texts.h"
#include "shell/menu_model.h"
#include "shell/window.h"
#include "world/translation.h"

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
    connect(viewChoices_, &ViewChoices::changed, this, &MainWindow::UpdateMenuItems);
    // A new language renames the menus at once, draws the picture again whole and turns
    // an open help page into its own; the dialogs and message boxes take it as they next open.
    connect(viewChoices_, &ViewChoices::languageChosen, this, [this](Language language) {
        shell_.SetLanguage(language);
        if (help_) help_->SetLanguage(language);
        UpdateMenuItems();
    });
    setWindowTitle(QStringFromUtf8(kWindowCaption));
    BuildMenu();
    setCentralWidget(view_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    view_->setFocus();
}

MainWindow::~MainWindow() = default;

// The menus as the shell's model has them; their texts and states are set by
// UpdateMenuItems, from the model again.
void MainWindow::BuildMenu() {
    for (const MenuModel& model : MenuBar(shell_, viewChoices_->view(), viewChoices_->frontEnd())) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromUtf8(model.name.data(), static_cast<qsizetype>(model.name.size())));
        menus_.push_back(menu);
        AddMenuItems(*menu, model.items);
    }
    UpdateMenuItems();
}

void MainWindow::AddMenuItems(QMenu& menu, const std::vector<MenuItemModel>& items) {
    connect(&menu, &QMenu::aboutToShow, this, &MainWindow::UpdateMenuItems);
    connect(&menu, &QMenu::aboutToHide, this, &MainWindow::GiveKeysBackToTheGame);
    QActionGroup* choice = nullptr;  // the radio group of the run of exclusive items
    for (const MenuItemModel& item : items) {
        const QString name = QString::fromUtf8(item.name.data(), static_cast<qsizetype>(item.name.size()));
        if (!item.exclusive) choice = nullptr;
        if (item.kind == MenuItemKind::Separator) {
            menu.addSeparator();
        } else if (item.kind == MenuItemKind::Submenu) {
            QMenu* submenu = menu.addMenu(QString());
            submenu->setObjectName(name);
            submenus_.push_back(submenu);
            AddMenuItems(*submenu, item.items);
        } else {
            QAction* action = menu.addAction(QString());
            action->setObjectName(name);
            action->setData(item.command);
            action->setCheckable(item.checkable);
            if (item.exclusive) {
                if (!choice) choice = new QActionGroup(&menu);
                choice->addAction(action);
            }
            if (!item.shortcut.empty()) {
                action->setShortcut(QKeySequence(
                    QString::fromUtf8(item.shortcut.data(), static_cast<qsizetype>(item.shortcut.size()))));
                addAction(action);  // its key works in full screen too
            }
            const int32_t command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { MenuCommand(command); });
            actions_[command] = action;
        }
    }
}

void MainWindow::MenuCommand(int32_t command) {
    if (IsViewCommand(command)) {
        viewChoices_->Command(command);
    } else {
        shell_.MenuCommand(command);
    }
    UpdateMenuItems();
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
    shell_.SetRidingRule(LoadViewSettings().ridingRule);
    viewChoices_->ShowAsChosen(options);
}

// The menus as the model has them now, in the game's language.
void MainWindow::UpdateMenuItems() {
    const Language language = shell_.language();
    const auto text = [language](const TextInEveryLanguage& texts) { return QStringFromUtf8(texts.In(language)); };
    std::size_t submenu = 0;
    const auto update = [&](const std::vector<MenuItemModel>& items, const auto& self) -> void {
        for (const MenuItemModel& item : items) {
            if (item.kind == MenuItemKind::Submenu) {
                submenus_[submenu++]->setTitle(text(item.text));
                self(item.items, self);
            } else if (item.kind == MenuItemKind::Command) {
                QAction* action = actions_.at(item.command);
                action->setText(text(item.text));
                action->setEnabled(item.enabled);
                action->setChecked(item.checked);
            }
        }
    };
    const std::vector<MenuModel> models = MenuBar(shell_, viewChoices_->view(), viewChoices_->frontEnd());
    for (std::size_t k = 0; k < models.size(); ++k) {
        menus_[k]->setTitle(text(models[k].title));
        update(models[k].items, update);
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
    const DialogModel model = SaveNameModel(shell_.language());
    QFileDialog dialog(this, QStringFromUtf8(model.caption), saves.absolutePath(),
                       QStringFromUtf8(Translated(shell_.language(), kSaveFileFilter)));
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
    SaveListDialog dialog(lines, this, shell_.language());
    dialog.exec();
    return dialog.choice();
}

bool MainWindow::Start() {
    return shell_.Start(QDir(folders_.data).filesystemAbsolutePath(), QDir(folders_.save).filesystemAbsolutePath());
}

// A question asked while a dialog is open (the level question of the settings dialog)
// stands on that dialog, so that the window system never puts it behind.
MessageAnswer MainWindow::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) {
    QWidget* open = QApplication::activeModalWidget();
    return ShowMessageBox(open ? open : this, text, caption, buttons, icon, shell_.language());
}

std::optional<SettingsValues> MainWindow::OpenSettingsDialog(
    const SettingsValues& shown, const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) {
    SettingsDialog dialog(shown, beforeClosing, this, shell_.language());
    dialog.exec();
    if (dialog.choice()) {
        IniSettingsStore store;
        WriteSetting(store, SettingId::RidingRule, dialog.choice()->ridingRule == RidingRule::New ? 1 : 0);
    }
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
    help_->ShowIndex(shell_.language());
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
