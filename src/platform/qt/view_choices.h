#pragma once
// What the 表示 menu chooses for a window: the zoom, full screen and the race speed, as
// the shell's menu model says a command chooses them (shell/menu_model.h). The choices
// are remembered as the player makes them; the command line's options override them for
// one run and are not remembered. The language is the game's (Shell::language).

#include <QObject>
#include <QSize>

#include "platform/qt/view_settings.h"
#include "shell/menu_model.h"

class QMainWindow;

namespace brn {

class GameView;
struct CommandLine;

class ViewChoices : public QObject {
    Q_OBJECT

  public:
    // The choices of `window`, whose central widget is `view`.
    ViewChoices(QMainWindow& window, GameView& view);

    // The player's remembered choices, overridden by the command line's options. A zoom
    // too large for the screen gives the largest that fits and says so on standard error.
    // Then the window is shown.
    void ShowAsChosen(const CommandLine& options);

    // A command of 表示 given by the player: carried out and remembered. The language's
    // commands are passed on (languageChosen).
    void Command(int32_t command);

    // The choices, set without being remembered.
    void SetZoom(int zoom);
    void SetFullScreen(bool on);
    void SetRaceSpeed(int speed);
    const ViewState& view() const { return choices_; }
    int zoom() const { return choices_.zoom; }
    int interfaceZoom() const { return interfaceZoom_; }
    int raceSpeed() const { return choices_.raceSpeed; }
    bool fullScreen() const { return choices_.fullScreen; }
    // What the window can do now, for the menu model.
    FrontEndState frontEnd() const;

    // The window's size, frame included, at a zoom; and the largest zoom whose window
    // fits within the screen's available area (a share of its height on the first start).
    QSize WindowSizeAt(int zoom) const;
    int LargestZoomThatFits(double heightShare = 1.0) const;

  signals:
    void raceSpeedChanged(int speed);
    void languageChosen(Language language);
    // Any choice changed: the menus show it.
    void changed();

  private:
    void ApplyInterfaceZoom();
    // The largest zoom at which the picture and the menu bar fill the screen.
    int FullScreenZoom() const;

    QMainWindow& window_;
    GameView& view_;
    ViewState choices_{};
    int interfaceZoom_ = 1;  // of the menu bar, the dialogs and the message boxes
};

}  // namespace brn
