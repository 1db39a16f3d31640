#pragma once
// The 表示 menu and what it chooses for a window: the zoom, full screen, the race
// speed and the language. The choices are remembered in the view settings file as the player makes them;
// the command line's options override them for one run and are not remembered.

#include <QObject>
#include <QSize>
#include <array>

#include "platform/qt/view_settings.h"

class QAction;
class QMainWindow;
class QMenu;

namespace brn {

class GameView;
struct CommandLine;

class ViewChoices : public QObject {
    Q_OBJECT

  public:
    // The choices of `window`, whose central widget is `view`.
    ViewChoices(QMainWindow& window, GameView& view);

    // The 表示 menu, for the window's menu bar.
    QMenu* BuildMenu();

    // The player's remembered choices, overridden by the command line's options. A zoom
    // too large for the screen gives the largest that fits and says so on standard error.
    // Then the window is shown.
    void ShowAsChosen(const CommandLine& options);

    // The menu's choices; the menu's own items also remember them.
    void SetZoom(int zoom);
    void SetFullScreen(bool on);
    void SetRaceSpeed(int speed);
    void SetLanguage(Language language);
    Language language() const { return language_; }
    int zoom() const { return zoom_; }
    int interfaceZoom() const { return interfaceZoom_; }
    int raceSpeed() const { return speed_; }
    bool fullScreen() const { return fullScreen_; }

    // The window's size, frame included, at a zoom; and the largest zoom whose window
    // fits within the screen's available area (a share of its height on the first start).
    QSize WindowSizeAt(int zoom) const;
    int LargestZoomThatFits(double heightShare = 1.0) const;

  signals:
    void raceSpeedChanged(int speed);
    void languageChanged(Language language);
    // The 表示 menu or its speed menu closed.
    void menuClosed();

  private:
    // Checks the items that show the current choices and disables the zooms that do not fit.
    void UpdateMenu();
    void ApplyInterfaceZoom();
    // The largest zoom at which the picture and the menu bar fill the screen.
    int FullScreenZoom() const;
    void Remember();

    QMainWindow& window_;
    GameView& view_;
    int zoom_ = 1;
    int interfaceZoom_ = 1;  // of the menu bar, the dialogs and the message boxes
    int speed_ = 1;
    bool fullScreen_ = false;
    Language language_ = Language::Japanese;
    ViewSettings remembered_;
    std::array<QAction*, kMaxZoom> zoomActions_{};
    std::array<QAction*, 3> speedActions_{};
    QAction* fullScreenAction_ = nullptr;
    std::array<QAction*, 2> languageActions_{};
};

}  // namespace brn
