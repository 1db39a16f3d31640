#pragma once
// What field building needs from the player: the message for a race that is not held,
// the choice between two mounts and the announcement of the mount. The window answers
// with dialogs and message boxes; headless runs answer without showing anything.

#include <cstdint>
#include <string>

#include "world/game.h"

namespace brn {

class RaceDayUi {
  public:
    virtual ~RaceDayUi() = default;
    // "出走登録が５頭を満たしませんでした。" with caption "確認メッセージ ", OK only.
    virtual void ShowRaceNotHeld() = 0;
    // The player is booked on runners first and second of the field: 0 keeps the first,
    // 1 the second.
    virtual int32_t ChooseMount(const Game& game, int32_t firstRunner, int32_t secondRunner) = 0;
    // The announcement text (UTF-8), caption "確認メッセージ", OK only.
    virtual void AnnounceMount(const std::string& text) = 0;
};

// Shows nothing and always keeps the first candidate.
class SilentRaceDayUi : public RaceDayUi {
  public:
    void ShowRaceNotHeld() override {}
    int32_t ChooseMount(const Game&, int32_t, int32_t) override { return 0; }
    void AnnounceMount(const std::string&) override {}
};

}  // namespace brn
