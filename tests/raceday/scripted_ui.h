#pragma once
// A race-day UI for tests: answers the mount choice from a script and records what it
// was asked and shown.

#include <string>
#include <vector>

#include "raceday/race_day_ui.h"

namespace brn::testing {

class ScriptedRaceDayUi : public RaceDayUi {
  public:
    struct Choice {
        int32_t firstHorse;
        int32_t secondHorse;
    };

    void ShowRaceNotHeld() override { ++notHeldShown; }
    int32_t ChooseMount(const Game& game, int32_t firstRunner, int32_t secondRunner) override {
        choices.push_back({game.race.field[firstRunner].horse, game.race.field[secondRunner].horse});
        return answer;
    }
    void AnnounceMount(const std::string& text) override { announcements.push_back(text); }

    int32_t answer = 0;
    int notHeldShown = 0;
    std::vector<Choice> choices;
    std::vector<std::string> announcements;
};

}  // namespace brn::testing
