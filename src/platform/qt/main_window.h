#pragma once
// The game's one window: caption, menu bar, the drawing area, the race timer, and
// everything the game asks of the window system.

#include <QBasicTimer>
#include <QMainWindow>
#include <QString>

#include "shell/platform.h"
#include "shell/shell.h"

namespace brn {

class GameView;
class HelpViewer;
class Sound;

class MainWindow : public QMainWindow, public Platform {
    Q_OBJECT

  public:
    static constexpr int kRaceTimerMilliseconds = 100;

    // The game folder holds the data files, the saved game and the start sound.
    MainWindow(Game& game, QString gameFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Reads the data files; false when the game cannot start (the player has been told).
    bool Start();

    Shell& shell() { return shell_; }
    GameView& view() { return *view_; }
    bool raceTimerRunning() const { return raceTimer_.isActive(); }

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    void OpenSettingsDialog(Game& game) override;
    void OpenHorseBrowser(const World& world, ScreenContext& screen) override;
    int32_t OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) override;
    void StartRaceTimer() override;
    void StopRaceTimer() override;
    void PlaySound(std::string_view fileName) override;
    void OpenHelp() override;
    void ExportReplay(const Game& game, const std::filesystem::path& file) override;
    // Enables the menu items the present screen allows; every menu does so as it opens.
    void UpdateMenuItems();
    void RequestRepaint(Repaint kind) override;
    void CloseWindow() override;

  protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenu();
    // 2 while the window shows the game at double size, else 1.
    int Zoom() const;

    QString gameFolder_;
    Shell shell_;
    GameView* view_;
    HelpViewer* help_ = nullptr;
    Sound* sound_;
    QBasicTimer raceTimer_;
};

}  // namespace brn
