#pragma once
// The horse browser: five age bands and the names of the chosen band's horses; OK shows
// the record of the selected horse.

#include <array>

#include "platform/qt/game_dialog.h"
#include "screens/screen_state.h"
#include "world/world.h"

class QListWidget;
class QRadioButton;

namespace brn {

class HorseBrowserDialog : public GameDialog {
    Q_OBJECT

  public:
    enum ControlId { HorseList = 1010, FirstBandButton = 1012 };

    HorseBrowserDialog(const World& world, ScreenContext& screen, QWidget* parent);

  private:
    // Fills the list with a band's names; `selectFirst` selects its first line.
    void ShowBand(int band, bool selectFirst);
    void Confirm();

    const World& world_;
    ScreenContext& screen_;
    QListWidget* horses_;
    std::array<QRadioButton*, kBands> bands_{};
};

}  // namespace brn
