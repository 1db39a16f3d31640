#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "platform/web/json_text.h"
#include "raceday/mount_offer.h"
#include "replay_gif/replay_gif.h"
#include "screens/paint.h"
#include "shell/dialog_texts.h"
#include "shell/horse_browser.h"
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
EM_JS(void, js_remember_riding_rule, (int rule), { Module.page.rememberRidingRule(rule); });
EM_ASYNC_JS(int, js_message, (const char* text, const char* caption, int buttons, int icon), {
    return await Module.page.message(UTF8ToString(text), UTF8ToString(caption), buttons, icon);
});
EM_JS(void, js_settings_open, (const char* json), { Module.page.openSettings(JSON.parse(UTF8ToString(json))); });
EM_ASYNC_JS(char*, js_settings_wait, (), { return Module.page.allocString(await Module.page.waitSettings()); });
EM_JS(void, js_settings_close, (), { Module.page.closeSettings(); });
EM_ASYNC_JS(char*, js_horse_browser, (const char* json), {
    return Module.page.allocString(await Module.page.horseBrowser(JSON.parse(UTF8ToString(json))));
});
EM_ASYNC_JS(int, js_mount_dialog, (const char* json), {
    return await Module.page.mountDialog(JSON.parse(UTF8ToString(json)));
});
EM_ASYNC_JS(char*, js_save_name, (), { return Module.page.allocString(await Module.page.askSaveName()); });
EM_ASYNC_JS(int, js_choose_save, (const char* json), {
    return await Module.page.chooseSave(JSON.parse(UTF8ToString(json)));
});
EM_ASYNC_JS(int, js_replay_progress, (int done, int total), { return await Module.page.replay.progress(done, total); });
EM_JS(void, js_replay_end, (const uint8_t* bytes, int length, const char* name), {
    Module.page.replay.end(bytes ? HEAPU8.slice(bytes, bytes + length) : null, UTF8ToString(name));
});
// clang-format on

namespace brn {
namespace {

std::string Utf8(std::string_view cp932) { return Utf8FromCp932(cp932).value_or(std::string()); }

// A string the page allocated with the module's malloc, taken over; empty for none.
std::optional<std::string> TakeString(char* text) {
    if (!text) return std::nullopt;
    std::string taken(text);
    std::free(text);
    return taken;
}

constexpr uint32_t kBackground = 0xFFFFFFu;  // white, as a cleared window

}  // namespace

// Every write, rename and removal of the file layer reaches the browser's lasting storage:
// the page copies the folder to IndexedDB (FS.syncfs) after each, in order.
WebPlatform::WebPlatform(Game& game) : game_(game), shell_(game, *this), pixels_(kPictureWidth, kPictureHeight) {
    SetFolderChangedHook([](const std::filesystem::path& folder) { js_folder_changed(Utf8FromPath(folder).c_str()); });
}

WebPlatform::~WebPlatform() { SetFolderChangedHook({}); }

bool WebPlatform::Paint() {
    if (!repaintPending_) return false;
    if (erasePending_) std::fill(pixels_.pixels.begin(), pixels_.pixels.end(), kBackground);
    repaintPending_ = false;
    erasePending_ = false;
    PixelCanvas canvas(pixels_, bitmaps_.Of(game_.language));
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
    const int answer =
        js_message(Utf8(text).c_str(), Utf8(caption).c_str(), static_cast<int>(buttons), static_cast<int>(icon));
    return static_cast<MessageAnswer>(answer);
}

namespace {

std::string SettingsJson(const SettingsValues& values, Language language) {
    JsonText json;
    json.BeginObject();
    json.Key("levelEntry").Number(values.levelEntry);
    json.Key("playerName").String(Utf8(values.playerName));
    json.Key("passModeOn").Bool(values.passModeOn);
    json.Key("nameBytes").Number(static_cast<int64_t>(kPlayerNameBytes));
    json.Key("ridingRule").Number(values.ridingRule == RidingRule::New ? 1 : 0);
    json.Key("levels");
    TranslatedStrings(json, kLevelNames, language);
    json.Key("ridingRules");
    TranslatedStrings(json, kRidingRuleNames, language);
    json.EndObject();
    return json.text();
}

// "level|passMode|rule|name": what the page's settings dialog returned at OK.
SettingsValues SettingsFromPage(const std::string& answer) {
    SettingsValues chosen;
    const std::size_t a = answer.find('|');
    const std::size_t b = answer.find('|', a + 1);
    const std::size_t c = answer.find('|', b + 1);
    chosen.levelEntry = std::atoi(answer.substr(0, a).c_str());
    chosen.passModeOn = answer.substr(a + 1, b - a - 1) == "1";
    chosen.ridingRule = answer.substr(b + 1, c - b - 1) == "1" ? RidingRule::New : RidingRule::Original;
    // Characters code page 932 cannot hold are left out, as the desktop's field does.
    const std::string name = Cp932FromTyped(std::string_view(answer).substr(c + 1));
    chosen.playerName = std::string(SjisPrefix(name, kPlayerNameBytes));
    return chosen;
}

}  // namespace

std::optional<SettingsValues> WebPlatform::OpenSettingsDialog(
    const SettingsValues& shown, const std::function<SettingsValues(const SettingsValues&)>& beforeClosing) {
    ShowPictureBeforeDialog();
    js_settings_open(SettingsJson(shown, game_.language).c_str());
    const std::optional<std::string> answer = TakeString(js_settings_wait());
    std::optional<SettingsValues> choice;
    if (answer) choice = beforeClosing(SettingsFromPage(*answer));
    js_settings_close();
    if (choice) js_remember_riding_rule(choice->ridingRule == RidingRule::New ? 1 : 0);
    return choice;
}

std::optional<HorseBrowserChoice> WebPlatform::OpenHorseBrowser(const Game& game) {
    ShowPictureBeforeDialog();
    JsonText json;
    json.BeginObject().Key("bands").BeginArray();
    for (int32_t band = 0; band < kBands; ++band) {
        json.BeginObject().Key("name").String(kBandNames[band]).Key("horses").BeginArray();
        for (const std::string& name : HorseBrowserLines(game.world, band, game.language)) json.String(Utf8(name));
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
    const std::optional<std::string> answer = TakeString(js_horse_browser(json.text().c_str()));
    if (!answer) return std::nullopt;
    const std::size_t bar = answer->find('|');
    return HorseBrowserChoice{std::atoi(answer->substr(0, bar).c_str()), std::atoi(answer->substr(bar + 1).c_str())};
}

int32_t WebPlatform::OpenMountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner) {
    ShowPictureBeforeDialog();
    JsonText json;
    json.BeginObject().Key("horses").BeginArray();
    for (const int32_t runner : {firstRunner, secondRunner}) {
        const int32_t horse = game.race.field[runner].horse;
        json.BeginObject().Key("name").String(Utf8(ShownHorseName(game.language, Text(game.world.horseNames[horse]))));
        json.Key("details").String(Utf8(MountDetailsText(game, horse)));
        json.Key("results").BeginArray();
        for (int32_t entry = 0; entry < 3; ++entry) json.String(Utf8(MountResultText(game, horse, entry)));
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
    return js_mount_dialog(json.text().c_str()) == 1 ? 1 : 0;
}

void WebPlatform::StartRaceTimer() { js_start_timer(); }
void WebPlatform::StopRaceTimer() { js_stop_timer(); }
void WebPlatform::PlaySound(std::string_view fileName) { js_play_sound(std::string(fileName).c_str()); }
void WebPlatform::OpenHelp() { js_open_help(); }
void WebPlatform::CloseWindow() { js_close_window(); }

std::optional<std::string> WebPlatform::AskSaveName(const std::filesystem::path&) {
    ShowPictureBeforeDialog();
    return TakeString(js_save_name());
}

std::optional<std::size_t> WebPlatform::ChooseSave(const std::vector<SaveListLine>& lines) {
    ShowPictureBeforeDialog();
    JsonText json;
    json.BeginObject().Key("headings");
    TranslatedStrings(json, kSaveListHeadings, game_.language);
    json.Key("lines").BeginArray();
    for (const SaveListLine& line : lines) {
        json.BeginObject().Key("openable").Bool(line.openable).Key("columns").BeginArray();
        for (const std::string& column : line.columns) json.String(column);
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
    const int chosen = js_choose_save(json.text().c_str());
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= lines.size()) return std::nullopt;
    return static_cast<std::size_t>(chosen);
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
        MakeReplayGif(game, bitmaps_.Of(game.language), shownZoom_ >= 2 ? 2 : 1, &stopped);
    js_replay_end(gif ? gif->data() : nullptr, gif ? static_cast<int>(gif->size()) : 0, name.c_str());
    if (stopped) return;
    const bool written = gif.has_value();
    const std::string text =
        std::string(Translated(game.language, written ? kReplaySavedMessage : kReplayNotSavedMessage)) + "\n" + name;
    js_message(text.c_str(), std::string(Translated(game.language, kReplayMessageCaption)).c_str(),
               static_cast<int>(MessageButtons::Ok),
               static_cast<int>(written ? MessageIcon::Information : MessageIcon::Exclamation));
}

}  // namespace brn
