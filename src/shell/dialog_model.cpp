/*
 * Builds each dialog as plain data, with fields, buttons, texts and places, and turns the answer
 * that comes back into a value the game can use. Each model function is paired with a reading
 * function through shared strings: the field names and button answers set in the model are the
 * keys looked up in the answer. Selections are positions in the entries, so the order of entries
 * is part of that agreement. The reading functions check every position against its range and fall
 * back to a fixed choice. Text inside a model is UTF-8, while the game's own names and the message
 * box parameters are CP932 and pass through ShownUtf8.
 */
#include "shell/dialog_model.h"

#include "raceday/mount_offer.h"
#include "shell/dialog_texts.h"
#include "shell/horse_browser.h"
#include "shell/save_list.h"
#include "shell/settings.h"
#include "world/languages.h"
#include "world/names_en.h"
#include "world/sjis.h"
#include "world/text_field.h"
#include "world/translation.h"

namespace brn {
namespace {

// Looks the Japanese text up for the language and returns a copy, which the model can own.
std::string Say(Language language, std::string_view japaneseUtf8) {
    return std::string(Translated(language, japaneseUtf8));
}

// Keeps the order of the source texts, so a position in the list means the same choice in every
// language. The template accepts any range whose elements convert to string_view.
template <typename Texts>
std::vector<std::string> SayAll(Language language, const Texts& japaneseTexts) {
    std::vector<std::string> texts;
    for (std::string_view text : japaneseTexts) texts.push_back(Say(language, text));
    return texts;
}

// Sets neither kind nor name, so a label relies on the defaults of DialogField and is not meant to
// be looked up by name.
DialogField Label(std::string text, DialogRect place, int32_t id = 0) {
    DialogField field;
    field.text = std::move(text);
    field.place = place;
    field.id = id;
    return field;
}

// The name is the key under which the answer reports this field, so it must match the string used
// by the function that reads the answer.
DialogField Field(FieldKind kind, std::string_view name, int32_t id, DialogRect place) {
    DialogField field;
    field.kind = kind;
    field.name = name;
    field.id = id;
    field.place = place;
    return field;
}

// Leaves action and needsSelectionOf at their defaults; the callers that need them set them on the
// returned button. Dialogs without fixed places omit the rectangle.
DialogButton Button(std::string_view answer, int32_t id, std::string text, bool isDefault, DialogRect place = {}) {
    DialogButton button;
    button.answer = answer;
    button.id = id;
    button.text = std::move(text);
    button.isDefault = isDefault;
    button.place = place;
    return button;
}

// A size of 0 by 0 stands for a dialog with no fixed layout, as the save list and the message
// boxes use it.
DialogModel Dialog(DialogKind kind, std::string caption, int32_t widthUnits = 0, int32_t heightUnits = 0) {
    DialogModel dialog;
    dialog.kind = kind;
    dialog.caption = std::move(caption);
    dialog.widthUnits = widthUnits;
    dialog.heightUnits = heightUnits;
    return dialog;
}

// A selection within [0, count), else -1.
int32_t Within(int32_t selection, std::size_t count) {
    // The sign is tested before the cast to unsigned. With a count of 3, selection 2 stays 2,
    // while 3 and -1 both give -1; with a count of 0 every selection gives -1.
    return selection >= 0 && static_cast<std::size_t>(selection) < count ? selection : -1;
}

}  // namespace

// Returns the first field of that name. The pointer leads into the vector, so adding or removing
// fields can leave it dangling; a name not found gives null, which the caller must test.
const DialogField* DialogModel::Field(std::string_view name) const {
    for (const DialogField& field : fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// Finds a button by the answer it sends, not by its visible text, which changes with the language.
// The pointer is bound to the vector in the same way as Field's.
const DialogButton* DialogModel::Button(std::string_view answer) const {
    for (const DialogButton& button : buttons) {
        if (button.answer == answer) return &button;
    }
    return nullptr;
}

// A missing field gives -1, because 0 is a real choice, the first entry.
int32_t DialogAnswer::Selection(std::string_view name) const {
    const auto found = selections.find(name);
    return found == selections.end() ? -1 : found->second;
}

// The result is a view of the string in the map, so it must not outlive the answer. A missing
// field and one left blank look the same to the caller.
std::string_view DialogAnswer::Typed(std::string_view name) const {
    const auto found = texts.find(name);
    return found == texts.end() ? std::string_view() : std::string_view(found->second);
}

// ---- The settings dialog --------------------------------------------------------------

DialogModel SettingsDialogModel(const SettingsValues& shown, Language language) {
    // Fields are pushed in focus order, not by position: the level list comes last although it
    // stands to the left of the riding rule.
    DialogModel dialog = Dialog(DialogKind::Settings, Say(language, kSettingsCaption), 113, 91);
    dialog.fields.push_back(Label(Say(language, kPlayerNameLabel), {7, 7, 36, 8}));
    DialogField name = Field(FieldKind::Text, "playerName", 1000, {7, 15, 43, 12});
    name.text = ShownUtf8(shown.playerName);
    // The limit counts bytes of the CP932 form, not characters, so a double-byte character uses up
    // two. KeepPlayerName applies the same limit to the answer.
    name.maxBytes = static_cast<int32_t>(kPlayerNameBytes);
    dialog.fields.push_back(std::move(name));
    dialog.fields.push_back(Label(Say(language, kPassModeLabel), {58, 7, 39, 10}));
    // The two buttons are one field with one selection. Their ids and places are given per entry,
    // which is why the field's own id is 0 and its place empty.
    DialogField pass = Field(FieldKind::Radio, "passMode", 0, {});
    pass.entries = {Say(language, kPassModeOnText), Say(language, kPassModeOffText)};
    pass.entryIds = {1002, 1003};
    pass.entryPlaces = {{58, 19, 31, 12}, {58, 29, 32, 14}};
    // Entry 0 is on and entry 1 off, the reverse of the usual 0 for false; SettingsFromAnswer
    // decodes it the same way.
    pass.selected = shown.passModeOn ? 0 : 1;
    dialog.fields.push_back(std::move(pass));
    // The riding rule, below pass mode and next in the focus order.
    dialog.fields.push_back(Label(Say(language, kRidingRuleLabel), {58, 44, 45, 8}));
    DialogField rule = Field(FieldKind::Choice, "ridingRule", 1007, {58, 53, 47, 13});
    rule.entries = SayAll(language, kRidingRuleNames);
    // The position must agree with the order of kRidingRuleNames and with SettingsFromAnswer,
    // where 1 means New.
    rule.selected = shown.ridingRule == RidingRule::New ? 1 : 0;
    dialog.fields.push_back(std::move(rule));
    dialog.fields.push_back(Label(Say(language, kGameLevelLabel), {7, 31, 43, 8}));
    DialogField level = Field(FieldKind::List, "level", 1006, {7, 39, 43, 29});
    level.entries = SayAll(language, kLevelNames);
    // A level outside the list opens the dialog with no line selected.
    level.selected = Within(shown.levelEntry, kLevelNames.size());
    dialog.fields.push_back(std::move(level));
    dialog.buttons.push_back(Button("ok", 1, Say(language, kOkText), true, {55, 70, 50, 14}));
    // The question travels inside the settings model, so the page already has it when it needs to
    // ask.
    dialog.questions.push_back(LevelQuestionModel(language));
    return dialog;
}

// MessageBoxModel expects CP932, hence TranslatedSjis here instead of Say. With YesNo buttons, No
// comes last and is therefore also the answer to Escape.
DialogModel LevelQuestionModel(Language language) {
    return MessageBoxModel(TranslatedSjis(language, kLevelQuestion), TranslatedSjis(language, kLevelQuestionCaption),
                           MessageButtons::YesNo, MessageIcon::None, language, DialogKind::Settings);
}

// Converts the typed text to CP932, cuts that to the byte limit, and converts the result back to
// show what was kept. The two flags are independent: cut tells that the limit shortened the name,
// leftOut that the conversion changed it.
KeptName KeepPlayerName(std::string_view typedUtf8) {
    KeptName kept;
    const std::string holdable = Cp932FromTyped(typedUtf8);
    kept.cp932 = std::string(SjisPrefix(holdable, kPlayerNameBytes));
    kept.utf8 = ShownUtf8(kept.cp932);
    kept.cut = kept.cp932.size() < holdable.size();
    // Compares the text before the cut. Using the shortened name would report every overlong name
    // as having lost characters in the conversion as well.
    kept.leftOut = ShownUtf8(holdable) != typedUtf8;
    return kept;
}

// Starts from the values shown, so pass mode and riding rule survive an answer without them. Level
// and name are always replaced: a missing level becomes -1 and a missing name becomes empty.
SettingsValues SettingsFromAnswer(const DialogAnswer& answer, const SettingsValues& shown) {
    SettingsValues chosen = shown;
    chosen.levelEntry = Within(answer.Selection("level"), kLevelNames.size());
    chosen.playerName = KeepPlayerName(answer.Typed("playerName")).cp932;
    const int32_t pass = answer.Selection("passMode");
    // The test lets through 0 and 1 alone; with -1, the value for no selection, the mode stays as
    // it was.
    if (pass == 0 || pass == 1) chosen.passModeOn = pass == 0;
    const int32_t rule = answer.Selection("ridingRule");
    if (rule == 0 || rule == 1) chosen.ridingRule = rule == 1 ? RidingRule::New : RidingRule::Original;
    return chosen;
}

// ---- The horse browser ----------------------------------------------------------------

DialogModel HorseBrowserModel(const Game& game) {
    // The model carries the horses of all the bands at once, so the page can switch lists without
    // asking the game again.
    const Language language = game.language;
    DialogModel dialog = Dialog(DialogKind::HorseBrowser, Say(language, kHorseBrowserCaption), 158, 85);
    dialog.fields.push_back(Label(Say(language, kAgeBandLabel), {7, 6, 30, 10}));
    DialogField bands = Field(FieldKind::Radio, "band", 0, {});
    bands.entries = SayAll(language, kBandNames);
    // The band buttons stand one under the other, the last two rows a little closer.
    constexpr std::array<int32_t, kBands> kBandButtonY = {20, 32, 44, 55, 67};
    // Ids count up from 1012 and stay in step with the rows: band 2 gets id 1014 and stands at y
    // 44.
    for (int32_t band = 0; band < kBands; ++band) {
        bands.entryIds.push_back(1012 + band);
        bands.entryPlaces.push_back({7, kBandButtonY[static_cast<std::size_t>(band)], 32, 11});
    }
    bands.selected = 0;
    dialog.fields.push_back(std::move(bands));
    dialog.fields.push_back(Label(Say(language, kHorseListLabel), {60, 6, 36, 9}));
    DialogField horses = Field(FieldKind::List, "horse", 1010, {42, 20, 74, 58});
    // Ties the list to the "band" field: the selected band's position picks the entry set, so the
    // sets must be pushed in band order.
    horses.follows = "band";
    for (int32_t band = 0; band < kBands; ++band) {
        std::vector<std::string> lines;
        for (const std::string& name : HorseBrowserLines(game, band)) lines.push_back(ShownUtf8(name));
        horses.entrySets.push_back(std::move(lines));
    }
    // The dialog opens on the three-year-olds with no line selected.
    horses.entries = horses.entrySets.front();
    dialog.fields.push_back(std::move(horses));
    dialog.buttons.push_back(Button("ok", 1, Say(language, kOkText), true, {119, 37, 31, 14}));
    return dialog;
}

// The band is settled first because the line is checked against that band's list. A missing or
// impossible band becomes 0, and a line beyond the end of the list becomes -1.
HorseBrowserChoice HorseBrowserFromAnswer(const DialogAnswer& answer, const Game& game) {
    HorseBrowserChoice choice;
    choice.band = std::max(0, Within(answer.Selection("band"), kBands));
    choice.selectedLine = Within(answer.Selection("horse"), HorseBrowserLines(game, choice.band).size());
    return choice;
}

// ---- The mount offer ------------------------------------------------------------------

namespace {

// Where the past races stand, in dialog units: Japanese one line each, as the template has
// them; English two lines each (the race's name, then the course, the jockey and the
// place), so that the longest English names keep the dialog no wider than the Japanese.
struct MountRows {
    // Element 0 is the last race, 1 the one before it and 2 the third back; the other two arrays
    // use the same order.
    std::array<int32_t, 3> labelY;
    std::array<DialogRect, 3> result;
    std::array<int32_t, 3> restY;  // -1: the result is one line
};
// Row 0 is for Japanese, row 1 for languages in letters. In row 1 the later results meet their
// second lines exactly: 83 plus a height of 13 gives 96, and 111 plus 13 gives 124.
constexpr MountRows kMountRows[2] = {
    {{58, 72, 85}, {{{93, 55, 153, 14}, {93, 70, 153, 13}, {93, 83, 153, 13}}}, {-1, -1, -1}},
    {{58, 86, 114}, {{{93, 55, 153, 14}, {93, 83, 153, 13}, {93, 111, 153, 13}}}, {68, 96, 124}},
};

}  // namespace

// The runners are positions in the race's field, not horse numbers, and must be valid there. Their
// order fixes the meaning of the answer: candidate 0 is firstRunner and candidate 1 is
// secondRunner.
DialogModel MountDialogModel(const Game& game, int32_t firstRunner, int32_t secondRunner) {
    const Language language = game.language;
    const MountRows& rows = kMountRows[InLetters(language) ? 1 : 0];
    const std::array<int32_t, 2> horses = {game.race.field[firstRunner].horse, game.race.field[secondRunner].horse};
    // The English caption says which race the choice is for.
    DialogModel dialog = Dialog(DialogKind::Mount, ShownUtf8(MountCaptionText(game)), 255, 107);
    dialog.fields.push_back(Label(Say(language, kMountCandidatesLabel), {7, 7, 37, 9}, 1015));
    DialogField candidates = Field(FieldKind::List, "candidate", 1006, {7, 17, 127, 21});
    for (const int32_t horse : horses)
        candidates.entries.push_back(ShownUtf8(ShownHorseName(game, Text(game.world.horseNames[horse]))));
    candidates.selected = 0;
    dialog.fields.push_back(std::move(candidates));
    dialog.fields.push_back(Label(Say(language, kMountDetailsLabel), {145, 16, 23, 9}, 1017));
    // The fields start empty and show a candidate's when 前走結果 is pressed.
    const auto following = [&](std::string_view name, int32_t id, DialogRect place, auto text) {
        // Builds a read-only field with one entry set per candidate, in the order of the candidate
        // list. The text function is called here for both horses and not kept, so the lambdas
        // passed in may capture locals by reference.
        DialogField field = Field(FieldKind::ReadOnly, name, id, place);
        field.follows = "candidate";
        // Asks MountDetailsEntry with -1, so the rule for no selection is kept in one place; it
        // gives 1, the second candidate.
        field.shownWithoutSelection = MountDetailsEntry(-1);
        for (const int32_t horse : horses) field.entrySets.push_back({ShownUtf8(text(horse))});
        return field;
    };
    dialog.fields.push_back(
        following("details", 1001, {145, 25, 64, 14}, [&](int32_t horse) { return MountDetailsText(game, horse); }));
    dialog.fields.push_back(Label(Say(language, kLastRaceLabel), {65, rows.labelY[0], 28, 8}, 1016));
    dialog.fields.push_back(Label(Say(language, kRaceBeforeLastLabel), {65, rows.labelY[1], 22, 8}));
    dialog.fields.push_back(Label(Say(language, kThreeRacesBackLabel), {66, rows.labelY[2], 19, 8}));
    constexpr std::array<std::string_view, 3> kResultNames = {"lastRace", "raceBeforeLast", "threeRacesBack"};
    constexpr std::array<std::string_view, 3> kRestNames = {"lastRaceRest", "raceBeforeLastRest", "threeRacesBackRest"};
    constexpr std::array<int32_t, 3> kResultIds = {1000, 1018, 1019};
    constexpr std::array<int32_t, 3> kRestIds = {1100, 1101, 1102};
    // Each pass adds one field for a past race, or two when the layout splits the result. The
    // names, ids and rows are parallel arrays indexed by the same entry.
    for (std::size_t entry = 0; entry < kResultNames.size(); ++entry) {
        const auto at = static_cast<int32_t>(entry);
        if (rows.restY[entry] < 0) {
            dialog.fields.push_back(following(kResultNames[entry], kResultIds[entry], rows.result[entry],
                                              [&](int32_t horse) { return MountResultText(game, horse, at); }));
            continue;
        }
        dialog.fields.push_back(following(kResultNames[entry], kResultIds[entry], rows.result[entry],
                                          [&](int32_t horse) { return MountResultPartsOf(game, horse, at).race; }));
        // Takes x and width from the line above and changes only y and height: the second entry in
        // letters goes from y 83 to a rest at 93, 96 with width 153 and height 13.
        DialogRect rest = rows.result[entry];
        rest.y = rows.restY[entry];
        rest.height = 13;
        dialog.fields.push_back(following(kRestNames[entry], kRestIds[entry], rest,
                                          [&](int32_t horse) { return MountResultPartsOf(game, horse, at).rest; }));
    }
    DialogButton show =
        Button("showResults", 1013, std::string(Translated(language, kShowResultsText, kShowResultsContext)), true,
               {7, 55, 42, 14});
    // This button fills in the details instead of answering the offer. It is also the default, so
    // the default action does not accept a ride.
    show.action = ButtonAction::ShowSelected;
    dialog.buttons.push_back(std::move(show));
    dialog.buttons.push_back(Button("ride", 1, Say(language, kRideText), false, {7, 82, 42, 14}));
    return dialog;
}

int32_t MountDetailsEntry(int32_t selectedLine) { return selectedLine == 0 ? 0 : 1; }

// Falls the other way from MountDetailsEntry: only 1 gives the second runner, so an answer without
// a selection takes the first.
int32_t MountChoiceFromAnswer(const DialogAnswer& answer) { return answer.Selection("candidate") == 1 ? 1 : 0; }

// ---- ほかのセーブを開く and 名前を付けて保存 -----------------------------------------------

DialogModel SaveListModel(const std::vector<SaveListLine>& lines, Language language) {
    DialogModel dialog = Dialog(DialogKind::SaveList, Say(language, kOpenOtherSaveCaption));
    DialogField table = Field(FieldKind::Table, "save", 0, {});
    table.entries = SayAll(language, kSaveListHeadings);
    // The columns and the flag are pushed together, one pair per line. A row's position is thus
    // also its index in lines, which SaveChoiceFromAnswer relies on.
    for (const SaveListLine& line : lines) {
        table.rows.push_back(line.columns);
        table.rowEnabled.push_back(line.openable);
    }
    dialog.fields.push_back(std::move(table));
    DialogButton open = Button("open", 0, Say(language, kOpenText), true);
    // Refers to the table by its field name, so renaming that field means changing this string and
    // the one in SaveChoiceFromAnswer.
    open.needsSelectionOf = "save";
    dialog.buttons.push_back(std::move(open));
    dialog.buttons.push_back(Button("cancel", 0, Say(language, kCancelText), false));
    dialog.escapeAnswer = "cancel";
    return dialog;
}

// The answer holds only a position, so lines must be the same list, in the same order, that the
// model was built from. Cancel, an unknown button or no selection gives no choice.
std::optional<std::size_t> SaveChoiceFromAnswer(const DialogAnswer& answer, const std::vector<SaveListLine>& lines) {
    if (answer.button != "open") return std::nullopt;
    const int32_t line = Within(answer.Selection("save"), lines.size());
    // The negative case is tested first because the cast would turn -1 into a huge index. The
    // openable flag is checked here as well, so the result does not depend on how the page treats
    // disabled rows.
    if (line < 0 || !lines[static_cast<std::size_t>(line)].openable) return std::nullopt;
    return static_cast<std::size_t>(line);
}

// The "fileName" field and the "ok" answer are the two strings SaveNameFromAnswer looks for.
DialogModel SaveNameModel(Language language) {
    DialogModel dialog = Dialog(DialogKind::SaveName, Say(language, kSaveAsCaption));
    dialog.fields.push_back(Field(FieldKind::Text, "fileName", 0, {}));
    dialog.buttons.push_back(Button("ok", 0, Say(language, kOkText), true));
    dialog.buttons.push_back(Button("cancel", 0, Say(language, kCancelText), false));
    dialog.escapeAnswer = "cancel";
    return dialog;
}

// Gives no name when the dialog was left by any button but "ok" or when nothing was typed. The
// text is copied because Typed returns a view into the answer.
std::optional<std::string> SaveNameFromAnswer(const DialogAnswer& answer) {
    const std::string_view name = answer.Typed("fileName");
    if (answer.button != "ok" || name.empty()) return std::nullopt;
    return std::string(name);
}

// ---- The progress box and the message boxes -------------------------------------------

DialogModel ReplayProgressModel(int32_t steps, Language language) {
    DialogModel dialog = Dialog(DialogKind::Progress, Say(language, kReplaySaveCaption));
    dialog.text = Say(language, kReplaySavingText);
    DialogField bar = Field(FieldKind::Progress, "progress", 0, {});
    // The bar's full length is the number of steps, so progress is counted in steps, not in
    // percent.
    bar.maximum = steps;
    dialog.fields.push_back(std::move(bar));
    dialog.buttons.push_back(Button("cancel", 0, Say(language, kCancelText), false));
    // Escape does the same as the only button, so both ways of leaving the box mean cancel.
    dialog.escapeAnswer = "cancel";
    return dialog;
}

// Reduces any zoom to 1 or 2: 3 becomes 2, and 0 or a negative value becomes 1.
int32_t ReplayZoom(int32_t shownZoom) { return shownZoom >= 2 ? 2 : 1; }

// Caption and text are set after the box is built because they are already UTF-8; passed as
// parameters they would be converted as if they were CP932. The place goes on a second line under
// the message.
DialogModel ReplayResultModel(bool written, std::string_view whereUtf8, Language language) {
    DialogModel dialog = MessageBoxModel({}, {}, MessageButtons::Ok,
                                         written ? MessageIcon::Information : MessageIcon::Exclamation, language);
    dialog.caption = Say(language, kReplayMessageCaption);
    dialog.text = Say(language, written ? kReplaySavedMessage : kReplayNotSavedMessage) + "\n" + std::string(whereUtf8);
    return dialog;
}

namespace {

// The text is the Japanese source, translated only when the button is built.
struct MessageButtonSpec {
    MessageAnswer answer;
    std::string_view text;
};

// The order carries meaning: the first button becomes the default and the last the answer to
// Escape. The list is never empty, which the calls to back() depend on.
std::vector<MessageButtonSpec> ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return {{MessageAnswer::Ok, kOkText}, {MessageAnswer::Cancel, kCancelText}};
        case MessageButtons::YesNo:
            return {{MessageAnswer::Yes, kYesText}, {MessageAnswer::No, kNoText}};
        case MessageButtons::Ok:
            break;
    }
    return {{MessageAnswer::Ok, kOkText}};
}

}  // namespace

// Used both to build the buttons and to read the answer, so the two sides cannot drift apart.
// These names are fixed and not translated.
std::string_view AnswerName(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Cancel:
            return "cancel";
        case MessageAnswer::Yes:
            return "yes";
        case MessageAnswer::No:
            return "no";
        case MessageAnswer::Ok:
            break;
    }
    return "ok";
}

// Text and caption come in as CP932 and are converted here; the button texts come from ButtonsOf
// and go through Say. The kind in over records which dialog the box stands on.
DialogModel MessageBoxModel(std::string_view textCp932, std::string_view captionCp932, MessageButtons buttons,
                            MessageIcon icon, Language language, DialogKind over) {
    DialogModel dialog = Dialog(DialogKind::Message, ShownUtf8(captionCp932));
    dialog.over = over;
    dialog.text = ShownUtf8(textCp932);
    dialog.icon = icon;
    const std::vector<MessageButtonSpec> specs = ButtonsOf(buttons);
    for (std::size_t k = 0; k < specs.size(); ++k)
        dialog.buttons.push_back(Button(AnswerName(specs[k].answer), 0, Say(language, specs[k].text), k == 0));
    // For OkCancel this is "cancel" and for YesNo "no"; a box with only Ok gives "ok" to Escape
    // too.
    dialog.escapeAnswer = AnswerName(specs.back().answer);
    return dialog;
}

// Compares only with the buttons this box has, so "yes" sent to an OkCancel box is not accepted
// and gives Cancel. An empty or unknown button likewise counts as the last one, the same answer as
// Escape.
MessageAnswer MessageAnswerFrom(const DialogAnswer& answer, MessageButtons buttons) {
    const std::vector<MessageButtonSpec> specs = ButtonsOf(buttons);
    for (const MessageButtonSpec& spec : specs) {
        if (answer.button == AnswerName(spec.answer)) return spec.answer;
    }
    return specs.back().answer;
}

}  // namespace brn
