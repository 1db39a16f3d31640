#pragma once
// The horse browser: five age bands and the names of the chosen band's horses; OK shows
// the record of the selected horse.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/game_dialog.h"
#include "shell/platform.h"
#include "world/world.h"

class QListWidget;
class QRadioButton;

namespace brn {

class HorseBrowserDialog : public GameDialog {
    Q_OBJECT

  public:
    enum ControlId { HorseList = 1010, FirstBandButton = 1012 };

    HorseBrowserDialog(const Game& game, QWidget* parent);

    // What OK closed the dialog with; empty until then.
    const std::optional<HorseBrowserChoice>& choice() const { return choice_; }

  private:
    HorseBrowserDialog(const Game& game, const DialogModel& model, QWidget* parent);
    // Fills the list with a band's names; `selectFirst` selects its first line.
    void ShowBand(int band, bool selectFirst);
    void Confirm();

    const Game& game_;
    std::optional<HorseBrowserChoice> choice_;
    QListWidget* horses_;
    std::array<QRadioButton*, kBands> bands_{};
    std::vector<std::vector<std::string>> bandLines_;  // each band's lines
};

}  // namespace brn
