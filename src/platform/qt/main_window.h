#pragma once
// The game's one window: caption, menu bar, the drawing area, the race timer, and
// everything the game asks of the window system.

#include <QBasicTimer>
#include <QMainWindow>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>

#include "platform/qt/view_settings.h"

#include "platform/qt/game_folders.h"
#include "shell/platform.h"
#include "shell/shell.h"

class QAction;
class QMenu;

namespace brn {

class GameView;
class HelpViewer;
class Sound;
struct CommandLine;

class MainWindow : public QMainWindow, public Platform {
    Q_OBJECT

  public:
    // The race timer's interval at standard speed.
    static constexpr int kRaceTimerMilliseconds = 100;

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
    int raceTimerInterval() const { return RaceIntervalMilliseconds(speed_); }

    // The view for this run: the player's remembered choices, overridden by the command
    // line's options (which are not remembered). A zoom too large for the screen gives the
    // largest that fits and says so on standard error. Then the window is shown.
    void ShowAsChosen(const CommandLine& options);

    // The 表示 menu's choices; the menu's own items also remember them.
    void SetZoom(int zoom);
    void SetFullScreen(bool on);
    void SetRaceSpeed(int speed);
    int zoom() const { return zoom_; }
    int interfaceZoom() const { return interfaceZoom_; }
    int raceSpeed() const { return speed_; }
    bool fullScreen() const { return fullScreen_; }

    // The window's size, frame included, at a zoom; and the largest zoom whose window
    // fits within the screen's available area (a share of its height on the first start).
    QSize WindowSizeAt(int zoom) const;
    int LargestZoomThatFits(double heightShare = 1.0) const;

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    std::optional<SettingsValues> OpenSettingsDialog(
        const SettingsValues& shown,
        const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) override;
    std::optional<HorseBrowserChoice> OpenHorseBrowser(const World& world) override;
    int32_t OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) override;
    void StartRaceTimer() override;
    void StopRaceTimer() override;
    void PlaySound(std::string_view fileName) override;
    void OpenHelp() override;
    void ExportReplay(const Game& game, const std::filesystem::path& file) override;
    std::optional<std::string> AskSaveName(const std::filesystem::path& folder) override;
    std::optional<std::size_t> ChooseSave(const std::vector<SaveListLine>& lines) override;
    // Enables the menu items the present screen allows; every menu does so as it opens.
    void UpdateMenuItems();
    void RequestRepaint(Repaint kind) override;
    void CloseWindow() override;

  protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenu();
    QMenu* BuildViewMenu();
    // Checks the items that show the current choices and disables the zooms that do not fit.
    void UpdateViewMenu();
    void GiveKeysBackToTheGame();
    void ApplyInterfaceZoom();
    // The largest zoom at which the picture and the menu bar fill the screen.
    int FullScreenZoom() const;
    void Remember();
    // The zoom of the saved replay: 2 while the window shows the game enlarged, else 1.
    int ReplayZoom() const;
    // Whether the replay's file was written; nothing when the player stopped it.
    std::optional<bool> WriteReplayAside(const Game& game, const std::filesystem::path& file);

    GameFolders folders_;
    Shell shell_;
    GameView* view_;
    HelpViewer* help_ = nullptr;
    Sound* sound_;
    QBasicTimer raceTimer_;

    int zoom_ = 1;
    int interfaceZoom_ = 1;  // of the menu bar, the dialogs and the message boxes
    int speed_ = 1;
    bool fullScreen_ = false;
    ViewSettings remembered_;
    std::array<QAction*, kMaxZoom> zoomActions_{};
    std::array<QAction*, 3> speedActions_{};
    QAction* fullScreenAction_ = nullptr;
};

}  // namespace brn
