#pragma once
// The choice between two mounts of one race: each horse's details and last three races
// on request, and the ride.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/game_dialog.h"
#include "world/game.h"

class QLineEdit;
class QListWidget;

namespace brn {

class MountDialog : public GameDialog {
    Q_OBJECT

  public:
    enum ControlId {
        LastRace = 1000,
        Details = 1001,
        Candidates = 1006,
        ShowResults = 1013,
        RaceBeforeLast = 1018,
        ThreeRacesBack = 1019,
        // English shows each past race on two lines: under the race's name, the rest.
        LastRaceRest = 1100,
        RaceBeforeLastRest = 1101,
        ThreeRacesBackRest = 1102,
    };

    // The two candidates are runners of the field.
    MountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner, QWidget* parent);

    // 0 rides the first candidate, 1 the second; valid once the dialog has closed.
    int32_t choice() const { return choice_; }

  private:
    // A read-only field and what it shows for each candidate.
    struct Following {
        QLineEdit* edit;
        std::vector<std::vector<std::string>> texts;
    };

    MountDialog(const Game& game, const DialogModel& model, QWidget* parent);
    int32_t SelectedLine() const;
    void ShowSelectedHorse();
    void Ride();

    int32_t choice_ = 0;
    QListWidget* candidates_;
    std::vector<Following> following_;
};

}  // namespace brn
