#pragma once
// The game settings: the player's name, pass mode and the game level.

#include "platform/qt/game_dialog.h"
#include "shell/platform.h"
#include "world/world.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace brn {

class SettingsDialog : public GameDialog {
    Q_OBJECT

  public:
    enum ControlId { NameField = 1000, PassModeOn = 1002, PassModeOff = 1003, LevelList = 1006 };

    // The level question is asked through the platform's message box.
    SettingsDialog(World& world, Platform& platform, QWidget* parent);

  private:
    void Confirm();

    World& world_;
    Platform& platform_;
    QLineEdit* name_;
    QRadioButton* passOn_;
    QListWidget* levels_;
};

}  // namespace brn
