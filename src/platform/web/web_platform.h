#pragma once
// The game in a web page: the Platform the shell talks to. The page's script shows the
// dialogs and message boxes as HTML dialogs; while one is open the module is suspended
// (Asyncify) inside the call that asked, so the shell's questions stay synchronous and
// the page's event loop runs on. The picture is the core's own, handed to the page as
// RGBA bytes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "raceday/key_script.h"
#include "screens/pixel_canvas.h"
#include "shell/platform.h"
#include "shell/shell.h"
#include "world/game.h"
#include "world/languages.h"

namespace brn {

// The picture's sets of bitmaps, one for each row of the table of languages; a language
// whose set the page did not give shows its fallback's.
struct WebBitmaps {
    std::array<GameBitmaps, kLanguageCount> sets;
    GameBitmaps& Of(Language language) { return sets[LanguageIndex(language)]; }
    const GameBitmaps& Of(Language language) const {
        const GameBitmaps& set = sets[LanguageIndex(language)];
        const Language fallback = RowOf(language).fallback;
        return fallback != language && set[0].pixels.empty() ? Of(fallback) : set;
    }
};

class WebPlatform : public Platform {
  public:
    explicit WebPlatform(Game& game) : game_(game), shell_(game, *this), pixels_(kPictureWidth, kPictureHeight) {}

    Shell& shell() { return shell_; }
    WebBitmaps& bitmaps() { return bitmaps_; }

    // Draws what was asked for since the last picture into the game's picture and its
    // RGBA copy; false when nothing was asked.
    bool Paint();
    const uint8_t* rgba() const { return rgba_.data(); }
    // The zoom the page shows the picture at, which the replay's GIF follows.
    void SetShownZoom(int32_t zoom) { shownZoom_ = zoom; }

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    std::optional<SettingsValues> OpenSettingsDialog(
        const SettingsValues& shown,
        const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) override;
    std::optional<HorseBrowserChoice> OpenHorseBrowser(const Game& game) override;
    int32_t OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) override;
    void StartRaceTimer() override;
    void StopRaceTimer() override;
    void PlaySound(std::string_view fileName) override;
    void OpenHelp() override;
    void ExportReplay(const Game& game, const std::filesystem::path& file) override;
    std::optional<std::string> AskSaveName(const std::filesystem::path& folder) override;
    std::optional<std::size_t> ChooseSave(const std::vector<SaveListLine>& lines) override;
    void RequestRepaint(Repaint kind) override;
    void CloseWindow() override;

    // The page tests' key script (?keys=): its keys are pressed through the shell as the
    // keyboard's, at the race timer's ticks. False, and nothing played, when it is refused.
    bool PlayKeyScript(std::string_view text);
    // Before each tick of the race timer.
    void PressScriptedKeys();

  private:
    // A dialog opens over the picture as it stands: what was asked for is shown first.
    void ShowPictureBeforeDialog();

    Game& game_;
    Shell shell_;
    WebBitmaps bitmaps_;
    PixelImage pixels_;
    std::vector<uint8_t> rgba_ = std::vector<uint8_t>(static_cast<std::size_t>(kPictureWidth) * kPictureHeight * 4);
    bool repaintPending_ = true;
    bool erasePending_ = true;
    int32_t shownZoom_ = 1;
    std::optional<KeyScript> keyScript_;
    int64_t scriptDay_ = 0;  // the race day whose keys are being pressed
    std::size_t nextPress_ = 0;
};

}  // namespace brn
