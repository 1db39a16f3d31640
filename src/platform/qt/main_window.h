#pragma once
// The game's one window: caption, menu bar, the drawing area, the race timer, and
// everything the game asks of the window system. The 表示 menu's choices are
// ViewChoices', the replay's export ReplayExport's.

#include <QBasicTimer>
#include <QMainWindow>
#include <QMenu>
#include <QSize>
#include <QString>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "platform/qt/game_folders.h"
#include "platform/qt/view_choices.h"
#include "shell/menu_model.h"
#include "shell/platform.h"
#include "shell/shell.h"

namespace brn {

class GameView;
class HelpViewer;
class Sound;
struct CommandLine;

class MainWindow : public QMainWindow, public Platform {
    Q_OBJECT

  public:
    // The data folder holds the data files and the start sound, the save folder the saved
    // game; in a game folder they are one.
    MainWindow(Game& game, GameFolders folders, QWidget* parent = nullptr);
    // A game folder: the data, the start sound and the saved game in one folder.
    MainWindow(Game& game, const QString& gameFolder, QWidget* parent = nullptr)
        : MainWindow(game, GameFolders{gameFolder, gameFolder}, parent) {}
    ~MainWindow() override;

    // Reads the data files; false when the game cannot start (the player has been told).
    bool Start();

    Shell& shell() { return shell_; }
    GameView& view() { return *view_; }
    bool raceTimerRunning() const { return raceTimer_.isActive(); }
    int raceTimerInterval() const { return RaceIntervalMilliseconds(viewChoices_->raceSpeed()); }

    // The view for this run, as ViewChoices::ShowAsChosen, and the riding rule the player
    // chose last. Then the window is shown.
    void ShowAsChosen(const CommandLine& options);

    // The 表示 menu's choices (see ViewChoices).
    void SetZoom(int zoom) { viewChoices_->SetZoom(zoom); }
    void SetFullScreen(bool on) { viewChoices_->SetFullScreen(on); }
    int zoom() const { return viewChoices_->zoom(); }
    int interfaceZoom() const { return viewChoices_->interfaceZoom(); }
    int raceSpeed() const { return viewChoices_->raceSpeed(); }
    bool fullScreen() const { return viewChoices_->fullScreen(); }
    QSize WindowSizeAt(int zoom) const { return viewChoices_->WindowSizeAt(zoom); }
    int LargestZoomThatFits(double heightShare = 1.0) const { return viewChoices_->LargestZoomThatFits(heightShare); }

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    std::optional<SettingsValues> OpenSettingsDialog(
        const SettingsValues& shown,
        const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) override;
    std::optional<HorseBrowserChoice> OpenHorseBrowser(const Game& game) override;
    int32_t OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) override;
    void StartRaceTimer() override;
    void StopRaceTimer() override;
    void PlaySound(std::string_view fileName) override;
    void OpenHelp() override;
    void ExportReplay(const Game& game, const std::filesystem::path& file) override;
    std::optional<std::string> AskSaveName(const std::filesystem::path& folder) override;
    std::optional<std::size_t> ChooseSave(const std::vector<SaveListLine>& lines) override;
    // The menus' texts and states as the shell's model has them now; every menu does so
    // as it opens, and the window after every change.
    void UpdateMenuItems();
    // A menu item given: 表示's are the window's own, the others the game's.
    void MenuCommand(int32_t command);
    void RequestRepaint(Repaint kind) override;
    void CloseWindow() override;

  protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenu();
    void AddMenuItems(QMenu& menu, const std::vector<MenuItemModel>& items);
    void GiveKeysBackToTheGame();
    // Only the interval changes: a running race goes on at the new pace.
    void ChangeRaceTimerSpeed();

    GameFolders folders_;
    Shell shell_;
    GameView* view_;
    ViewChoices* viewChoices_;
    HelpViewer* help_ = nullptr;
    Sound* sound_;
    QBasicTimer raceTimer_;
    // The menus and their items, as BuildMenu made them from the model: the menu bar's in
    // order, the submenus in the order the model has them, the items by command.
    std::vector<QMenu*> menus_;
    std::vector<QMenu*> submenus_;
    std::map<int32_t, QAction*> actions_;
    bool closeAsked_ = false;  // the game closes the window itself
};

}  // namespace brn
