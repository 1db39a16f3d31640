#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "raceday/mount_offer.h"
#include "replay_gif/replay_gif.h"
#include "screens/paint.h"
#include "shell/dialog_model.h"
#include "shell/dialog_texts.h"
#include "shell/horse_browser.h"
#include "shell/json.h"
#include "shell/save_list.h"
#include "shell/settings.h"
#include "world/file_access.h"
#include "world/names_en.h"
#include "world/sjis.h"
#include "world/text_field.h"
#include "world/translation.h"

// What the module asks of the page's script (site/app.js, Module.page). The *_wait and
// the question functions suspend the module until the player answers.
// clang-format off
EM_JS(void, js_show_picture, (const uint8_t* rgba), { Module.page.showPicture(rgba); });
EM_JS(void, js_start_timer, (), { Module.page.startTimer(); });
EM_JS(void, js_stop_timer, (), { Module.page.stopTimer(); });
EM_JS(void, js_play_sound, (const char* name), { Module.page.playSound(UTF8ToString(name)); });
EM_JS(void, js_open_help, (), { Module.page.openHelp(); });
EM_JS(void, js_close_window, (), { Module.page.closeWindow(); });
EM_JS(void, js_folder_changed, (const char* folder), { Module.page.folderChanged(UTF8ToString(folder)); });
EM_JS(char*, js_setting_read, (const char* key), {
    return Module.page.allocString(Module.page.readSetting(UTF8ToString(key)));
});
EM_JS(void, js_setting_write, (const char* key, const char* text), {
    Module.page.writeSetting(UTF8ToString(key), UTF8ToString(text));
});
// The dialogs: each is handed the shell's model as JSON and answers with the raw answer
// as JSON (DialogAnswer); the settings dialog stays open while the shell asks its question.
EM_ASYNC_JS(char*, js_message, (const char* json), {
    return Module.page.allocString(await Module.page.message(JSON.parse(UTF8ToString(json))));
});
EM_JS(void, js_settings_open, (const char* json), { Module.page.openSettings(JSON.parse(UTF8ToString(json))); });
EM_ASYNC_JS(char*, js_settings_wait, (), { return Module.page.allocString(await Module.page.waitSettings()); });
EM_JS(void, js_settings_close, (), { Module.page.closeSettings(); });
EM_ASYNC_JS(char*, js_horse_browser, (const char* json), {
    return Module.page.allocString(await Module.page.horseBrowser(JSON.parse(UTF8ToString(json))));
});
EM_ASYNC_JS(char*, js_mount_dialog, (const char* json), {
    return Module.page.allocString(await Module.page.mountDialog(JSON.parse(UTF8ToString(json))));
});
EM_ASYNC_JS(char*, js_save_name, (const char* json), {
    return Module.page.allocString(await Module.page.askSaveName(JSON.parse(UTF8ToString(json))));
});
EM_ASYNC_JS(char*, js_choose_save, (const char* json), {
    return Module.page.allocString(await Module.page.chooseSave(JSON.parse(UTF8ToString(json))));
});
EM_ASYNC_JS(int, js_replay_progress, (int done, int total), { return await Module.page.replay.progress(done, total); });
EM_JS(void, js_replay_end, (const uint8_t* bytes, int length, const char* name), {
    Module.page.replay.end(bytes ? HEAPU8.slice(bytes, bytes + length) : null, UTF8ToString(name));
});
// clang-format on

namespace brn {
namespace {

// A string the page allocated with the module's malloc, taken over; empty for none.
std::optional<std::string> TakeString(char* text) {
    if (!text) return std::nullopt;
    std::string taken(text);
    std::free(text);
    return taken;
}

constexpr uint32_t kBackground = 0xFFFFFFu;  // white, as a cleared window

// The page's answer to a dialog; one it could not give reads as closed without a button.
DialogAnswer AnswerOf(char* json) {
    const std::optional<std::string> text = TakeString(json);
    return text ? DialogAnswerFromJson(*text).value_or(DialogAnswer{}) : DialogAnswer{};
}

}  // namespace

std::optional<std::string> PageSettingsStore::Read(const SettingSpec& setting) const {
    return TakeString(js_setting_read(std::string(setting.pageKey).c_str()));
}

void PageSettingsStore::Write(const SettingSpec& setting, std::string_view text) {
    js_setting_write(std::string(setting.pageKey).c_str(), std::string(text).c_str());
}

// Every write, rename and removal of the file layer reaches the browser's lasting storage:
// the page copies the folder to IndexedDB (FS.syncfs) after each, in order.
void SyncFoldersToBrowser() {
    SetFolderChangedHook([](const std::filesystem::path& folder) { js_folder_changed(Utf8FromPath(folder).c_str()); });
}

bool WebPlatform::Paint() {
    if (!repaintPending_) return false;
    if (erasePending_) std::fill(pixels_.pixels.begin(), pixels_.pixels.end(), kBackground);
    repaintPending_ = false;
    erasePending_ = false;
    PixelCanvas canvas(pixels_, bitmaps_.Of(game_.language));
    canvas.touchForms = touchForms_;
    PaintScreen(game_, shell_.screen(), shell_.raceView(), canvas);
    uint8_t* out = rgba_.data();
    for (const uint32_t rgb : pixels_.pixels) {
        *out++ = static_cast<uint8_t>(rgb >> 16);
        *out++ = static_cast<uint8_t>(rgb >> 8);
        *out++ = static_cast<uint8_t>(rgb);
        *out++ = 0xFF;
    }
    return true;
}

void WebPlatform::ShowPictureBeforeDialog() {
    if (Paint()) js_show_picture(rgba_.data());
}

void WebPlatform::RequestRepaint(Repaint kind) {
    repaintPending_ = true;
    if (kind == Repaint::Erase) erasePending_ = true;
}

MessageAnswer WebPlatform::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                       MessageIcon icon) {
    ShowPictureBeforeDialog();
    const DialogModel box = MessageBoxModel(text, caption, buttons, icon, game_.language, openDialog_);
    return MessageAnswerFrom(AnswerOf(js_message(DialogJson(box).c_str())), buttons);
}

std::optional<SettingsValues> WebPlatform::OpenSettingsDialog(
    const SettingsValues& shown, const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) {
    ShowPictureBeforeDialog();
    js_settings_open(DialogJson(SettingsDialogModel(shown, game_.language)).c_str());
    openDialog_ = DialogKind::Settings;
    const DialogAnswer answer = AnswerOf(js_settings_wait());
    std::optional<SettingsValues> choice;
    if (answer.button == "ok") choice = beforeClosing(SettingsFromAnswer(answer, shown));
    openDialog_ = DialogKind::None;
    js_settings_close();
    if (choice) {
        PageSettingsStore store;
        WriteSetting(store, SettingId::RidingRule, static_cast<int32_t>(choice->ridingRule));
    }
    return choice;
}

std::optional<HorseBrowserChoice> WebPlatform::OpenHorseBrowser(const Game& game) {
    ShowPictureBeforeDialog();
    const DialogAnswer answer = AnswerOf(js_horse_browser(DialogJson(HorseBrowserModel(game)).c_str()));
    if (answer.button != "ok") return std::nullopt;
    return HorseBrowserFromAnswer(answer, game);
}

int32_t WebPlatform::OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) {
    ShowPictureBeforeDialog();
    const DialogModel dialog = MountDialogModel(game, firstRunner, secondRunner);
    return MountChoiceFromAnswer(AnswerOf(js_mount_dialog(DialogJson(dialog).c_str())));
}

void WebPlatform::StartRaceTimer() { js_start_timer(); }
void WebPlatform::StopRaceTimer() { js_stop_timer(); }
void WebPlatform::PlaySound(std::string_view fileName) { js_play_sound(std::string(fileName).c_str()); }
void WebPlatform::OpenHelp() { js_open_help(); }
void WebPlatform::CloseWindow() { js_close_window(); }

std::optional<std::string> WebPlatform::AskSaveName(const std::filesystem::path&) {
    ShowPictureBeforeDialog();
    return SaveNameFromAnswer(AnswerOf(js_save_name(DialogJson(SaveNameModel(game_.language)).c_str())));
}

std::optional<std::size_t> WebPlatform::ChooseSave(const std::vector<SaveListLine>& lines) {
    ShowPictureBeforeDialog();
    const DialogModel dialog = SaveListModel(lines, game_.language);
    return SaveChoiceFromAnswer(AnswerOf(js_choose_save(DialogJson(dialog).c_str())), lines);
}

namespace {

constexpr int32_t kProgressEvery = 128;  // steps of the work between two looks at the page

// The GIF, made by the desktop's own writer; the page shows its progress box, which can
// stop it. Nothing when the player stopped it or it could not be made.
std::optional<std::vector<uint8_t>> MakeReplayGif(const Game& game, const GameBitmaps& bitmaps, int32_t zoom,
                                                  bool* stopped) {
    return ReplayGifBytes(game, bitmaps, zoom, [stopped](int32_t done, int32_t total) {
        if ((done - 1) % kProgressEvery != 0 && done != total) return true;
        *stopped = js_replay_progress(done, total) == 0;
        return !*stopped;
    });
}

}  // namespace

// The GIF goes to the player as a download under the name the shell chose; the player is
// told as on the desktop, with the file's name.
void WebPlatform::ExportReplay(const Game& game, const std::filesystem::path& file) {
    ShowPictureBeforeDialog();
    const std::string name = Utf8FromPath(file.filename());
    bool stopped = false;
    const std::optional<std::vector<uint8_t>> gif =
        MakeReplayGif(game, bitmaps_.Of(game.language), ReplayZoom(shownZoom_), &stopped);
    js_replay_end(gif ? gif->data() : nullptr, gif ? static_cast<int>(gif->size()) : 0, name.c_str());
    if (stopped) return;
    AnswerOf(js_message(DialogJson(ReplayResultModel(gif.has_value(), name, game.language)).c_str()));
}

// ---- The page tests' key script -------------------------------------------------------
// A ridden game played in the page as brn-sim --keys plays it: the keys of step k of the
// k-th race day are pressed just before the tick that takes raceTick from k to k + 1, through
// the shell's key handling as a key of the keyboard is. The mount answers are the test's to
// give in the mount dialog.

bool WebPlatform::PlayKeyScript(std::string_view text) {
    KeyScriptError error;
    keyScript_ = ParseKeyScript(text, &error);
    if (!keyScript_) {
        emscripten_log(EM_LOG_ERROR, "key script line %lld: %s", static_cast<long long>(error.line),
                       error.message.c_str());
        return false;
    }
    return true;
}

void WebPlatform::PressScriptedKeys() {
    const RaceState& race = game_.race;
    if (!keyScript_ || shell_.screen().screenState != ScreenRaceView || race.finishedCount >= race.fieldSize) return;
    if (shell_.raceDaysBegun() != scriptDay_) {
        scriptDay_ = shell_.raceDaysBegun();
        nextPress_ = 0;
    }
    const ScriptedDay* day = keyScript_->Day(scriptDay_);
    if (!day) return;
    constexpr std::array<GameKey, 5> kKeys = {GameKey::Eight, GameKey::K, GameKey::I, GameKey::U, GameKey::O};
    while (nextPress_ < day->presses.size() && day->presses[nextPress_].step < race.raceTick) ++nextPress_;
    for (; nextPress_ < day->presses.size() && day->presses[nextPress_].step == race.raceTick; ++nextPress_)
        shell_.KeyDown(kKeys[static_cast<std::size_t>(day->presses[nextPress_].key)]);
}

}  // namespace brn
