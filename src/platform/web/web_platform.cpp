#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/web/json_text.h"
#include "raceday/mount_offer.h"
#include "replay_gif/replay_pictures.h"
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
EM_JS(void, js_replay_begin, (int width, int height, int frames), { Module.page.replay.begin(width, height, frames); });
EM_JS(void, js_replay_colours, (const uint32_t* pixels, int stride, int left, int top, int width, int height), {
    Module.page.replay.colours(pixels, stride, left, top, width, height);
});
EM_JS(void, js_replay_size, (int bytes), { Module.page.replay.size(bytes); });
EM_JS(int, js_replay_frame, (const uint32_t* pixels, int stride, int left, int top, int width, int height, int zoom), {
    return Module.page.replay.frame(pixels, stride, left, top, width, height, zoom);
});
EM_ASYNC_JS(int, js_replay_progress, (int done, int total), { return await Module.page.replay.progress(done, total); });
EM_JS(int, js_replay_end, (const char* name, int written), {
    return Module.page.replay.end(UTF8ToString(name), written);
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
        for (const std::string& name : HorseBrowserLines(game, band)) json.String(Utf8(name));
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
    json.BeginObject().Key("caption").String(Utf8(MountCaptionText(game)));
    json.Key("horses").BeginArray();
    for (const int32_t runner : {firstRunner, secondRunner}) {
        const int32_t horse = game.race.field[runner].horse;
        json.BeginObject().Key("name").String(Utf8(ShownHorseName(game, Text(game.world.horseNames[horse]))));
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

constexpr int32_t kProgressEvery = 64;  // frames between two looks at the page

// The GIF's frames, handed to the page's encoder: a first pass gives the colours and
// the size of every frame's rectangle, the second the frames. Whether the file was made;
// nothing when the player stopped it.
std::optional<bool> EncodeReplay(const Game& game, const GameBitmaps& bitmaps, int32_t zoom) {
    const int32_t frames = game.replay.frameCount();
    std::vector<PixelArea> areas(static_cast<std::size_t>(frames));
    js_replay_begin(kPictureWidth * zoom, kPictureHeight * zoom, frames);
    int64_t bytes = 1024;
    {
        ReplayPictures pictures(game, bitmaps);
        PixelImage previous;
        for (int32_t frame = 0; frame < frames; ++frame) {
            const PixelImage& picture = pictures.Draw(frame);
            PixelArea area =
                frame == 0 ? PixelArea{0, 0, picture.width, picture.height} : ChangedArea(previous, picture);
            // An unchanged picture keeps a frame of its top left pixel.
            if (area.empty()) area = PixelArea{0, 0, 1, 1};
            js_replay_colours(picture.pixels.data(), picture.width, area.left, area.top, area.width, area.height);
            areas[static_cast<std::size_t>(frame)] = area;
            bytes += int64_t{area.width} * area.height * zoom * zoom * 2 + 64;
            previous = picture;
            if (frame % kProgressEvery == 0 && !js_replay_progress(frame, 2 * frames)) return std::nullopt;
        }
    }
    js_replay_size(static_cast<int>(std::min<int64_t>(bytes, 1 << 30)));
    ReplayPictures pictures(game, bitmaps);
    for (int32_t frame = 0; frame < frames; ++frame) {
        const PixelImage& picture = pictures.Draw(frame);
        const PixelArea& area = areas[static_cast<std::size_t>(frame)];
        if (!js_replay_frame(picture.pixels.data(), picture.width, area.left, area.top, area.width, area.height, zoom))
            return false;
        if (frame % kProgressEvery == 0 && !js_replay_progress(frames + frame, 2 * frames)) return std::nullopt;
    }
    return true;
}

}  // namespace

// The GIF goes to the player as a download under the name the shell chose; the player is
// told as on the desktop, with the file's name.
void WebPlatform::ExportReplay(const Game& game, const std::filesystem::path& file) {
    ShowPictureBeforeDialog();
    const std::string name = Utf8FromPath(file.filename());
    const std::optional<bool> encoded = game.replay.available()
                                            ? EncodeReplay(game, bitmaps_.Of(game.language), shownZoom_ >= 2 ? 2 : 1)
                                            : std::optional<bool>(false);
    const bool written = js_replay_end(name.c_str(), encoded.value_or(false) ? 1 : 0) != 0;
    if (!encoded) return;
    const std::string text =
        std::string(Translated(game.language, written ? kReplaySavedMessage : kReplayNotSavedMessage)) + "\n" + name;
    js_message(text.c_str(), std::string(Translated(game.language, kReplayMessageCaption)).c_str(),
               static_cast<int>(MessageButtons::Ok),
               static_cast<int>(written ? MessageIcon::Information : MessageIcon::Exclamation));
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
