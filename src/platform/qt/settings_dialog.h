#pragma once
// The game settings: the player's name, pass mode, the riding rule and the game level, as
// the shell's model of the dialog has them (SettingsDialogModel).

#include <functional>
#include <optional>

#include "platform/qt/game_dialog.h"
#include "shell/platform.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace brn {

class SettingsDialog : public GameDialog {
    Q_OBJECT

  public:
    enum ControlId { NameField = 1000, PassModeOn = 1002, PassModeOff = 1003, LevelList = 1006, RidingRuleList = 1007 };

    using BeforeClosing = std::function<SettingsValues(const SettingsValues&)>;

    // Shows `shown` in `language`; OK hands what the player set to `beforeClosing` (which
    // may ask the level question) while the dialog is open, and closes with what it returns.
    SettingsDialog(const SettingsValues& shown, BeforeClosing beforeClosing, QWidget* parent,
                   Language language = Language::Japanese);

    // What OK closed the dialog with; empty until then.
    const std::optional<SettingsValues>& choice() const { return choice_; }

  private:
    SettingsDialog(const DialogModel& model, const SettingsValues& shown, BeforeClosing beforeClosing, QWidget* parent);
    void KeepNameToWhatIsKept(const QString& typed);
    void Confirm();

    SettingsValues shown_;
    BeforeClosing beforeClosing_;
    std::optional<SettingsValues> choice_;
    QLineEdit* name_;
    QRadioButton* passOn_;
    QListWidget* levels_;
    QComboBox* rules_;
};

}  // namespace brn
