#pragma once
// A window without a window: it answers message boxes and dialogs from a script and
// writes down everything the shell asked of it, in order.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shell/platform.h"
#include "world/sjis.h"

namespace brn::testing {

struct ShownMessage {
    std::string text;     // UTF-8
    std::string caption;  // UTF-8
    MessageButtons buttons;
    MessageIcon icon;

    bool operator==(const ShownMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownMessage& shown) {
    return out << "[" << shown.caption << "] " << shown.text << " (buttons " << static_cast<int>(shown.buttons)
               << ", icon " << static_cast<int>(shown.icon) << ")";
}

class FakePlatform : public Platform {
  public:
    // Answers for the next message boxes; without one a box is answered with its first
    // button (OK or Yes).
    std::deque<MessageAnswer> answers;
    // What the settings dialog's OK finds; without it the dialog is confirmed untouched.
    std::optional<SettingsValues> settingsChoice;
    // The horse browser's OK.
    HorseBrowserChoice browserChoice{0, 0};
    int32_t mountChoice = 0;
    // What 名前を付けて保存 is answered (nothing: cancelled), and which line of the save
    // list is opened (nothing: cancelled).
    std::optional<std::string> saveName;
    std::optional<std::size_t> saveChoice;
    std::vector<std::filesystem::path> saveNameFolders;  // where each name was asked for
    std::vector<std::vector<SaveListLine>> saveLists;    // every list shown

    std::vector<ShownMessage> messages;
    std::vector<std::string> log;  // "message", "settings", "browser", "mount", "timer start", ...
    std::vector<Repaint> repaints;
    std::vector<std::string> sounds;
    std::vector<std::filesystem::path> exported;
    bool timerRunning = false;
    int32_t closeCount = 0;

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override {
        messages.push_back({std::string(text), std::string(caption), buttons, icon});
        log.push_back("message");
        if (!answers.empty()) {
            MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }

    std::optional<SettingsValues> OpenSettingsDialog(
        const SettingsValues& shown,
        const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) override {
        log.push_back("settings");
        return beforeClosing(settingsChoice.value_or(shown));
    }

    std::optional<HorseBrowserChoice> OpenHorseBrowser(const Game&) override {
        log.push_back("browser");
        return browserChoice;
    }

    int32_t OpenMountDialog(const Game&, int32_t, int32_t) override {
        log.push_back("mount");
        return mountChoice;
    }

    void StartRaceTimer() override {
        log.push_back("timer start");
        timerRunning = true;
    }
    void StopRaceTimer() override {
        log.push_back("timer stop");
        timerRunning = false;
    }
    void PlaySound(std::string_view fileName) override {
        log.push_back("sound");
        sounds.emplace_back(fileName);
    }
    void OpenHelp() override { log.push_back("help"); }
    void ExportReplay(const Game&, const std::filesystem::path& file) override {
        log.push_back("export");
        exported.push_back(file);
    }
    std::optional<std::string> AskSaveName(const std::filesystem::path& folder) override {
        log.push_back("save name");
        saveNameFolders.push_back(folder);
        return saveName;
    }
    std::optional<std::size_t> ChooseSave(const std::vector<SaveListLine>& lines) override {
        log.push_back("save list");
        saveLists.push_back(lines);
        return saveChoice;
    }
    void RequestRepaint(Repaint kind) override { repaints.push_back(kind); }
    void CloseWindow() override {
        log.push_back("close");
        ++closeCount;
    }

    void Forget() {
        messages.clear();
        log.clear();
        repaints.clear();
        sounds.clear();
    }
    bool Erased() const {
        for (Repaint kind : repaints) {
            if (kind == Repaint::Erase) return true;
        }
        return false;
    }
};

}  // namespace brn::testing
