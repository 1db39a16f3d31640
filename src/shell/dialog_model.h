#pragma once
// Every dialog and message box as data: its fields with their texts and limits, its
// buttons and the default one, what Escape does, and which question it asks on top of
// itself. A front-end shows the model and hands back the raw answer (DialogAnswer); the
// rules for what the answer means, empty and bad answers included, are here. Texts are
// UTF-8 in the language the model was made in; positions are in dialog units (a quarter
// of the font's average character width across, an eighth of its height down).

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/json.h"
#include "shell/platform.h"
#include "world/game.h"
#include "world/language.h"

namespace brn {

enum class DialogKind { None, Settings, HorseBrowser, Mount, SaveList, SaveName, Progress, Message, KeyBindings };

struct DialogRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const DialogRect&) const = default;
};

enum class FieldKind {
    Label,     // `text`
    Text,      // a field the player types in: `text` is its value, `maxBytes` its limit
    ReadOnly,  // a field that shows `text`
    Radio,     // a group of buttons: `entries`, one place and id each, `selected` the one on
    List,      // lines to choose one from: `entries`, `selected`
    Choice,    // a drop-down of `entries`, `selected`
    Table,     // `entries` are the headings, `rows` the lines
    Progress,  // a bar from 0 to `maximum`
};

struct DialogField {
    FieldKind kind = FieldKind::Label;
    // The key of the field's value in the answer; empty for a label.
    std::string_view name;
    int32_t id = 0;  // the template's control id, 0 for none
    std::string text;
    std::vector<std::string> entries;
    int32_t selected = -1;  // -1: nothing selected
    // Text: the most code page 932 bytes the game keeps of what is typed (0: no limit).
    int32_t maxBytes = 0;
    DialogRect place;
    // Radio: each button's id and place.
    std::vector<int32_t> entryIds;
    std::vector<DialogRect> entryPlaces;
    // Table: the lines, and which of them can be chosen.
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> rowEnabled;
    // A field whose contents depend on the selection of another field (`follows`, by
    // name): entrySets[k] is what it holds while entry k is selected (a list's lines, a
    // read-only field's text in entrySets[k][0]); `shownWithoutSelection` is the k used
    // while nothing is selected. A list that follows selects its first line when the
    // selection it follows changes, and none when the dialog opens.
    std::string_view follows;
    std::vector<std::vector<std::string>> entrySets;
    int32_t shownWithoutSelection = 0;
    int32_t maximum = 0;  // Progress

    bool operator==(const DialogField&) const = default;
};

enum class ButtonAction {
    Close,         // answers the dialog with this button
    ShowSelected,  // fills the fields that follow a selection, from the selection now; stays open
    Defaults,      // shows the defaults again (the key bindings); stays open
};

struct DialogButton {
    std::string_view answer;  // "ok", "cancel", "yes", "no", "ride", "showResults", "open"
    int32_t id = 0;
    std::string text;
    bool isDefault = false;  // Enter gives it
    ButtonAction action = ButtonAction::Close;
    // Can be given only while a line of the field of this name is selected (and enabled).
    std::string_view needsSelectionOf;
    DialogRect place;

    bool operator==(const DialogButton&) const = default;
};

struct DialogModel {
    DialogKind kind = DialogKind::Message;
    // The dialog this one stands on (the level question on the settings dialog): a
    // front-end shows it above that one, never behind.
    DialogKind over = DialogKind::None;
    std::string caption;
    std::string text;  // a message box's or a progress box's text
    MessageIcon icon = MessageIcon::None;
    int32_t widthUnits = 0;  // the template's size; 0 for a box the front-end lays out
    int32_t heightUnits = 0;
    std::vector<DialogField> fields;  // in focus order
    std::vector<DialogButton> buttons;
    // What Escape and the close box answer; empty: they are ignored and the dialog stays.
    std::string_view escapeAnswer;
    // The questions the dialog may ask on top of itself before it closes.
    std::vector<DialogModel> questions;

    const DialogField* Field(std::string_view name) const;
    const DialogButton* Button(std::string_view answer) const;
    bool operator==(const DialogModel&) const = default;
};

// What the player did: the button that closed the dialog and the fields' raw values.
struct DialogAnswer {
    std::string button;                                      // empty: closed without a button
    std::map<std::string, std::string, std::less<>> texts;   // Text fields, as typed (UTF-8)
    std::map<std::string, int32_t, std::less<>> selections;  // Radio, List, Choice, Table: -1 none

    // A selection that was not given reads as none.
    int32_t Selection(std::string_view name) const;
    std::string_view Typed(std::string_view name) const;
    bool operator==(const DialogAnswer&) const = default;
};

// For the page: {kind, over, caption, text, icon, width, height, escapeAnswer, fields:
// [...], buttons: [...], questions: [...]}, the kinds, icons and actions by name
// ("settings", "exclamation", "showSelected").
void WriteDialogJson(JsonText& json, const DialogModel& dialog);
std::string DialogJson(const DialogModel& dialog);
// {"button": "ok", "texts": {"playerName": "..."}, "selections": {"level": 2}}
std::string DialogAnswerJson(const DialogAnswer& answer);
// Nothing when the text is no answer; members of the wrong type are left out.
std::optional<DialogAnswer> DialogAnswerFromJson(std::string_view json);

// ---- The settings dialog --------------------------------------------------------------
// Its fields: "playerName" (Text), "passMode" (Radio: 0 on, 1 off), "ridingRule"
// (Choice: 0 original, 1 new), "level" (List: game levels 1 to 3); its one button "ok".
DialogModel SettingsDialogModel(const SettingsValues& shown, Language language);
// The question OK asks over the dialog when the level changes: Yes and No, no icon.
DialogModel LevelQuestionModel(Language language);
// The name as the game keeps it: the first kPlayerNameBytes bytes in code page 932,
// never half a character; a character code page 932 cannot hold is left out, never
// counted. `leftOut` and `cut` say what of the typed name was lost.
struct KeptName {
    std::string cp932;
    std::string utf8;  // the same, for the field to show
    bool leftOut = false;
    bool cut = false;

    bool operator==(const KeptName&) const = default;
};
KeptName KeepPlayerName(std::string_view typedUtf8);
// What OK hands the game: the name kept as above; with no level line selected the level
// stays (levelEntry -1); a pass-mode or rule selection out of range keeps what was shown.
SettingsValues SettingsFromAnswer(const DialogAnswer& answer, const SettingsValues& shown);

// ---- The horse browser ----------------------------------------------------------------
// "band" (Radio, five age bands) and "horse" (List following "band", the band's lines);
// the one button "ok".
DialogModel HorseBrowserModel(const Game& game);
// A band out of range reads as the first; a line out of the band's list as none.
HorseBrowserChoice HorseBrowserFromAnswer(const DialogAnswer& answer, const Game& game);

// ---- The mount offer ------------------------------------------------------------------
// "candidate" (List of the two horses, the first selected), the read-only "details",
// "lastRace", "raceBeforeLast", "threeRacesBack" following it, "showResults" (the
// default, ShowSelected) and "ride".
DialogModel MountDialogModel(const Game& game, int32_t firstRunner, int32_t secondRunner);
// The candidate whose details 前走結果 shows: line 0 is the first, anything else (no
// selection included) the second.
int32_t MountDetailsEntry(int32_t selectedLine);
// 騎乗: 1 rides the second candidate; the first line, no selection or anything else
// rides the first, which the dialog opened with.
int32_t MountChoiceFromAnswer(const DialogAnswer& answer);

// ---- ほかのセーブを開く and 名前を付けて保存 -----------------------------------------------
// "save" (Table, the lines that cannot be opened not enabled); "open" (default, needs a
// selection) and "cancel" (Escape).
DialogModel SaveListModel(const std::vector<SaveListLine>& lines, Language language);
// The line to open; nothing for cancel, no selection or a line that cannot be opened.
std::optional<std::size_t> SaveChoiceFromAnswer(const DialogAnswer& answer, const std::vector<SaveListLine>& lines);
// "fileName" (Text); "ok" (default) and "cancel" (Escape).
DialogModel SaveNameModel(Language language);
// The name typed, nothing for cancel or an empty name.
std::optional<std::string> SaveNameFromAnswer(const DialogAnswer& answer);

// ---- The progress box and the message boxes -------------------------------------------
// The replay's export: "progress" (Progress up to `steps`) and "cancel" (Escape).
DialogModel ReplayProgressModel(int32_t steps, Language language);
// The zoom the replay's GIF is written at for the zoom the picture is shown at.
int32_t ReplayZoom(int32_t shownZoom);
// What the player is told after the export: written or not, and where (UTF-8).
DialogModel ReplayResultModel(bool written, std::string_view whereUtf8, Language language);

// A message box: text and caption in UTF-8 as the shell asks them (in the game's
// language; a byte that starts no character is shown as kStandIn), its buttons in order with the first the default;
// Escape and the close box give the last button's answer.
DialogModel MessageBoxModel(std::string_view textUtf8, std::string_view captionUtf8, MessageButtons buttons,
                            MessageIcon icon, Language language, DialogKind over = DialogKind::None);
// The button's answer; a box closed without one, or with a button it does not have,
// gives the escape answer.
MessageAnswer MessageAnswerFrom(const DialogAnswer& answer, MessageButtons buttons);
// "ok", "cancel", "yes", "no".
std::string_view AnswerName(MessageAnswer answer);

}  // namespace brn
