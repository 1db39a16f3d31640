/*
 * Keeps the table of which keys and pad buttons trigger each action, and carries it between the
 * settings store, the help page, the on-screen labels and the dialog that edits it. An input is a
 * code string, and an empty string is a free place. Stored texts are parsed, then checked as a
 * whole, and fall back to the defaults when they do not fit together. A change goes through
 * BindInput, which works on a copy and reports a plain binding, a swap or a refusal, so the caller
 * decides whether to keep the result. Several functions rely on the actions, their settings and
 * their names standing in the same order.
 */
#include "shell/key_bindings.h"

#include <algorithm>
#include <vector>

#include "shell/dialog_texts.h"
#include "shell/key_names.h"
#include "shell/remembered_settings.h"
#include "shell/shell.h"
#include "world/languages.h"
#include "world/sjis.h"
#include "world/translation.h"

namespace brn {
namespace {

// The pointer leads into the table itself, so the table must outlive it.
const KeyInfo* Find(const std::vector<KeyInfo>& table, std::string_view code) {
    const auto found =
        std::find_if(table.begin(), table.end(), [code](const KeyInfo& key) { return key.code == code; });
    return found == table.end() ? nullptr : &*found;
}

// Keys are searched before buttons, so the result alone does not tell which of the two it is;
// RefusalOf checks that separately.
const KeyInfo* FindInput(std::string_view code) {
    if (const KeyInfo* key = Find(KnownKeys(), code)) return key;
    return Find(KnownButtons(), code);
}

ActionBinding Binding(std::array<std::string, kKeyPlaces> keys, std::array<std::string, kButtonPlaces> buttons) {
    return ActionBinding{std::move(keys), std::move(buttons)};
}

// An empty string marks a free place. No code appears twice and each action has a key, so the
// defaults pass the test in Whole that stored bindings must pass.
KeyBindings MakeDefaults() {
    KeyBindings bindings;
    bindings.Of(BoundAction::Urge) = Binding({"Digit8", "ArrowUp", ""}, {"PadUp", ""});
    bindings.Of(BoundAction::Restrain) = Binding({"KeyK", "ArrowDown", ""}, {"PadDown", ""});
    bindings.Of(BoundAction::Whip) = Binding({"KeyI", "Enter", "Space"}, {"PadA", ""});
    bindings.Of(BoundAction::MoveIn) = Binding({"KeyU", "ArrowLeft", ""}, {"PadLeft", "PadLeftShoulder"});
    bindings.Of(BoundAction::MoveOut) = Binding({"KeyO", "ArrowRight", ""}, {"PadRight", "PadRightShoulder"});
    bindings.Of(BoundAction::Pause) = Binding({"KeyP", "", ""}, {"PadStart", ""});
    return bindings;
}

// Gives a reference to write through and checks no range: a place from outside has to pass
// PlaceExists first.
std::string& InputAt(KeyBindings& bindings, const BindingPlace& place) {
    ActionBinding& binding = bindings.Of(place.action);
    return place.button ? binding.buttons[place.index] : binding.keys[place.index];
}

// A negative action turns into a huge unsigned number in the cast and is refused by the same
// comparison.
bool PlaceExists(const BindingPlace& place) {
    return static_cast<std::size_t>(place.action) < kBoundActionCount &&
           place.index < (place.button ? kButtonPlaces : kKeyPlaces);
}

// The first place holding the code, in the order of kBoundActions, keys before buttons. An empty
// code would match the first free place, by default the third key of Urge, so it has to be ruled
// out beforehand.
std::optional<BindingPlace> PlaceOf(const KeyBindings& bindings, std::string_view code) {
    for (const BoundAction action : kBoundActions) {
        const ActionBinding& binding = bindings.Of(action);
        for (std::size_t k = 0; k < kKeyPlaces; ++k) {
            if (binding.keys[k] == code) return BindingPlace{action, false, k};
        }
        for (std::size_t k = 0; k < kButtonPlaces; ++k) {
            if (binding.buttons[k] == code) return BindingPlace{action, true, k};
        }
    }
    return std::nullopt;
}

bool HasKey(const ActionBinding& binding) {
    return std::any_of(binding.keys.begin(), binding.keys.end(), [](const std::string& key) { return !key.empty(); });
}

Refusal RefusalOf(const KeyInfo* input, bool button) {
    // Looked up again in the table of the wanted kind: a pad button offered for a key place is
    // known, yet refused here as Unknown.
    if (!input || (Find(button ? KnownButtons() : KnownKeys(), input->code) == nullptr)) return Refusal::Unknown;
    if (input->use == KeyUse::MenuKey) return Refusal::MenuKey;
    if (input->use == KeyUse::ReplayKey) return Refusal::ReplayKey;
    return Refusal::None;
}

// A place's stored word: a bindable key (or button) or "-".
bool Usable(const std::string& code, bool button) {
    return code.empty() || RefusalOf(FindInput(code), button) == Refusal::None;
}

// Reads what BindingText writes, such as "Digit8 ArrowUp - PadUp -": the key places first, then
// the button places. One bad word discards the text, so an action is never half read.
std::optional<ActionBinding> ParseBinding(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Runs once more when start equals the size, so a trailing space yields an empty last word and
    // an empty text yields one empty word. Both are then refused, as are two spaces in a row.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (words.size() != kKeyPlaces + kButtonPlaces) return std::nullopt;
    ActionBinding binding;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const bool button = k >= kKeyPlaces;
        // The dash becomes the empty string of a free place before the check, as Usable knows only
        // that form.
        std::string code = words[k] == "-" ? std::string() : words[k];
        if (words[k].empty() || !Usable(code, button)) return std::nullopt;
        (button ? binding.buttons[k - kKeyPlaces] : binding.keys[k]) = std::move(code);
    }
    return binding;
}

// No key or button twice, and every action with a key.
bool Whole(const KeyBindings& bindings) {
    std::vector<std::string> seen;
    for (const ActionBinding& binding : bindings.actions) {
        // Buttons do not count here: an action reachable only from the pad makes the bindings
        // unfit.
        if (!HasKey(binding)) return false;
        for (const std::string& code : binding.keys) {
            // Free places are left out, since otherwise two of them would look like the same key
            // bound twice.
            if (!code.empty()) seen.push_back(code);
        }
        for (const std::string& code : binding.buttons) {
            if (!code.empty()) seen.push_back(code);
        }
    }
    // Sorting brings equal codes next to each other, the only pairs adjacent_find compares.
    std::sort(seen.begin(), seen.end());
    return std::adjacent_find(seen.begin(), seen.end()) == seen.end();
}

// Counts on from KeysUrge, so the key settings must be consecutive and in the order of
// BoundAction. A setting put in between would make actions read each other's texts.
SettingId SettingOf(BoundAction action) {
    return static_cast<SettingId>(static_cast<int32_t>(SettingId::KeysUrge) + static_cast<int32_t>(action));
}

// The key as the screens name it: the first key of the action.
const std::string& FirstKey(const ActionBinding& binding) {
    for (const std::string& key : binding.keys) {
        if (!key.empty()) return key;
    }
    return binding.keys[0];
}

std::string Say(Language language, std::string_view japaneseUtf8) {
    return std::string(Translated(language, japaneseUtf8));
}

}  // namespace

// Built on the first call and kept, so the reference stays good for the rest of the run.
const KeyBindings& DefaultKeyBindings() {
    static const KeyBindings defaults = MakeDefaults();
    return defaults;
}

// The game's own key for an action, whatever the player has bound to it. Pause has none, so a
// caller has to deal with it apart from the others.
std::optional<GameKey> GameKeyOfAction(BoundAction action) {
    switch (action) {
        case BoundAction::Urge:
            return GameKey::Eight;
        case BoundAction::Restrain:
            return GameKey::K;
        case BoundAction::Whip:
            return GameKey::I;
        case BoundAction::MoveIn:
            return GameKey::U;
        case BoundAction::MoveOut:
            return GameKey::O;
        case BoundAction::Pause:
            break;
    }
    return std::nullopt;
}

std::optional<BoundAction> ActionOfInput(const KeyBindings& bindings, std::string_view code) {
    // Without this an empty code would match a free place and set off its action.
    if (code.empty()) return std::nullopt;
    const std::optional<BindingPlace> place = PlaceOf(bindings, code);
    if (!place) return std::nullopt;
    return place->action;
}

bool IsKeyCode(std::string_view code) { return Find(KnownKeys(), code) != nullptr; }
bool IsButtonCode(std::string_view code) { return Find(KnownButtons(), code) != nullptr; }

const std::string& InputAt(const KeyBindings& bindings, const BindingPlace& place) {
    const ActionBinding& binding = bindings.Of(place.action);
    return place.button ? binding.buttons[place.index] : binding.keys[place.index];
}

// Leaves the given bindings alone and returns a changed copy. Binding KeyI to the first place of
// Urge in the defaults swaps: Urge gets KeyI and Whip gets Digit8. On a refusal the copy equals
// the original and outcome is not set, so refusal has to be looked at first.
BindResult BindInput(const KeyBindings& bindings, const BindingPlace& place, std::string_view code) {
    BindResult result;
    result.after = bindings;
    // The place is checked before anything indexes with it; one out of range is reported as
    // Unknown too.
    result.refusal = PlaceExists(place) ? RefusalOf(FindInput(code), place.button) : Refusal::Unknown;
    if (result.refusal != Refusal::None) return result;
    const std::string held = InputAt(bindings, place);
    if (held == code) {
        result.outcome = BindOutcome::Unchanged;
        return result;
    }
    // Searched in the old bindings. After the write below, the search could find the new place
    // instead of the old one.
    result.other = PlaceOf(bindings, code);
    InputAt(result.after, place) = std::string(code);
    // The other place takes what this one held, which may be nothing, so a code never ends up in
    // two places.
    if (result.other) InputAt(result.after, *result.other) = held;
    // Only the other action can lose its last key, since a key place just filled has one. Moving
    // KeyP from Pause to the free place of Urge would leave Pause without a key, so the copy is
    // put back.
    if (result.other && !HasKey(result.after.Of(result.other->action))) {
        result.after = bindings;
        result.refusal = Refusal::LastKey;
        return result;
    }
    result.outcome = result.other ? BindOutcome::Swap : BindOutcome::Bound;
    return result;
}

// An unknown code is its own name, so the result can be shown without a check. A button's name is
// set into a translated phrase, while a key's stands alone.
std::string InputName(std::string_view code, Language language) {
    const KeyInfo* input = FindInput(code);
    if (!input) return std::string(code);
    const std::string& name = InLetters(language) && !input->english.empty() ? input->english : input->name;
    if (!IsButtonCode(code)) return name;
    return Filled(Translated(language, kPadButtonName), {name});
}

// Fills in labels only where the first key differs from the default; the others stay as KeyLabels
// sets them up. Changing a second or third key therefore changes no label.
KeyLabels KeyLabelsOf(const KeyBindings& bindings) {
    KeyLabels labels;
    const KeyBindings& defaults = DefaultKeyBindings();
    for (std::size_t k = 0; k < labels.caps.size(); ++k) {
        const std::string& key = FirstKey(bindings.actions[k]);
        if (key == FirstKey(defaults.actions[k])) continue;
        const KeyInfo* info = Find(KnownKeys(), key);
        // A key missing from the table clears the label rather than leaving the default, which
        // would name the wrong key.
        labels.caps[k] = info ? info->cap : std::string();
    }
    // The confirm labels follow the first key of Whip, and an empty English name falls back to the
    // general one.
    const std::string& whip = FirstKey(bindings.Of(BoundAction::Whip));
    if (whip != FirstKey(defaults.Of(BoundAction::Whip))) {
        const KeyInfo* info = Find(KnownKeys(), whip);
        if (info) {
            labels.confirm = Cp932FromOwnText(info->name);
            labels.confirmEnglish = Cp932FromOwnText(info->english.empty() ? info->name : info->english);
        }
    }
    return labels;
}

namespace {

// In the order of kBoundActions: HelpPlace uses the position of a name here as an index there.
constexpr std::array<std::string_view, kBoundActionCount> kHelpActionNames = {"urge",   "restrain", "whip",
                                                                              "moveIn", "moveOut",  "pause"};

// "urge 0" as the place it names.
std::optional<BindingPlace> HelpPlace(std::string_view mark) {
    const std::size_t space = mark.find(' ');
    // Exactly one character must follow the space: "urge 0" has the space at 4 and a length of 6.
    if (space == std::string_view::npos || space + 2 != mark.size()) return std::nullopt;
    const auto found = std::find(kHelpActionNames.begin(), kHelpActionNames.end(), mark.substr(0, space));
    // A character below '0' wraps round to a huge number, so the one comparison below refuses it
    // along with digits that are too high.
    const auto index = static_cast<std::size_t>(mark[space + 1] - '0');
    if (found == kHelpActionNames.end() || index >= kKeyPlaces) return std::nullopt;
    return BindingPlace{kBoundActions[static_cast<std::size_t>(found - kHelpActionNames.begin())], false, index};
}

}  // namespace

// Copies the page and replaces the text right after each tag marked with data-key, up to the next
// tag. With the default bindings the page is returned as written.
std::string HelpWithKeys(std::string_view html, const KeyBindings& bindings, Language language) {
    if (bindings == DefaultKeyBindings()) return std::string(html);
    static constexpr std::string_view kMark = "data-key=\"";
    std::string page;
    std::size_t at = 0;
    for (std::size_t mark = html.find(kMark); mark != std::string_view::npos; mark = html.find(kMark, at)) {
        const std::size_t valueStart = mark + kMark.size();
        const std::size_t valueEnd = html.find('"', valueStart);
        // A failed search hands npos on to the next step, so one test at the end covers an
        // unclosed quote, an unclosed tag and a missing next tag.
        const std::size_t textStart = valueEnd == std::string_view::npos ? valueEnd : html.find('>', valueEnd);
        const std::size_t textEnd = textStart == std::string_view::npos ? textStart : html.find('<', textStart);
        if (textEnd == std::string_view::npos) break;
        const std::optional<BindingPlace> place = HelpPlace(html.substr(valueStart, valueEnd - valueStart));
        page.append(html.substr(at, textStart + 1 - at));
        if (place) {
            page += InputName(InputAt(bindings, *place), language);
        } else {
            // A mark that names no place keeps its written text.
            page.append(html.substr(textStart + 1, textEnd - textStart - 1));
        }
        // The next round starts on the '<' that ended the text, so the following tag is copied
        // whole. After a break the rest of the page is still added below.
        at = textEnd;
    }
    page.append(html.substr(at));
    return page;
}

// The text ParseBinding reads back. A free place is written as "-" to keep its position: without
// it a button could slide into a key place.
std::string BindingText(const ActionBinding& binding) {
    std::string text;
    const auto add = [&text](const std::string& code) {
        if (!text.empty()) text += ' ';
        text += code.empty() ? std::string("-") : code;
    };
    for (const std::string& code : binding.keys) add(code);
    for (const std::string& code : binding.buttons) add(code);
    return text;
}

// A missing or unreadable text leaves that action at its default, but a clash between actions
// drops them all. If Urge is stored with KeyK and Restrain is missing, KeyK is there twice and the
// defaults are returned.
KeyBindings KeyBindingsFromTexts(const std::array<std::optional<std::string>, kBoundActionCount>& texts) {
    KeyBindings bindings = DefaultKeyBindings();
    for (std::size_t k = 0; k < kBoundActionCount; ++k) {
        if (!texts[k]) continue;
        if (const std::optional<ActionBinding> binding = ParseBinding(*texts[k])) bindings.actions[k] = *binding;
    }
    return Whole(bindings) ? bindings : DefaultKeyBindings();
}

KeyBindings ReadKeyBindings(const SettingsStore& store) {
    std::array<std::optional<std::string>, kBoundActionCount> texts;
    for (std::size_t k = 0; k < kBoundActionCount; ++k) texts[k] = store.Read(SpecOf(SettingOf(kBoundActions[k])));
    return KeyBindingsFromTexts(texts);
}

void WriteKeyBindings(SettingsStore& store, const KeyBindings& bindings) {
    for (const BoundAction action : kBoundActions)
        store.Write(SpecOf(SettingOf(action)), BindingText(bindings.Of(action)));
}

// Each row holds the action's name and use, then its key places, then its button places.
// PlaceOfCell turns a column back into a place by the same order, so the two must change together.
DialogModel KeyBindingsDialogModel(const KeyBindings& bindings, Language language, KeyNamer shownName) {
    DialogModel dialog;
    dialog.kind = DialogKind::KeyBindings;
    dialog.caption = Say(language, kKeyBindingsCaption);
    dialog.text = Say(language, kKeyBindingsHint);
    DialogField table;
    table.kind = FieldKind::Table;
    table.name = "bindings";
    for (const std::string_view heading : kKeyBindingsHeadings) table.entries.push_back(Say(language, heading));
    for (std::size_t k = 0; k < kBoundActionCount; ++k) {
        const ActionBinding& binding = bindings.actions[k];
        std::vector<std::string> row = {Say(language, kBoundActionKeyNames[k]), Say(language, kBoundActionUses[k])};
        const auto name = [&](const std::string& code) {
            if (code.empty()) return std::string();
            // A null shownName is allowed and means the names of InputName.
            return shownName ? shownName(code, language) : InputName(code, language);
        };
        for (const std::string& code : binding.keys) row.push_back(name(code));
        for (const std::string& code : binding.buttons) row.push_back(name(code));
        table.rows.push_back(std::move(row));
        table.rowEnabled.push_back(true);
    }
    table.selected = 0;
    dialog.fields.push_back(std::move(table));
    DialogButton defaults;
    defaults.answer = "defaults";
    defaults.text = Say(language, kDefaultsText);
    defaults.action = ButtonAction::Defaults;
    dialog.buttons.push_back(std::move(defaults));
    DialogButton ok;
    ok.answer = "ok";
    ok.text = Say(language, kOkText);
    ok.isDefault = true;
    dialog.buttons.push_back(std::move(ok));
    DialogButton cancel;
    cancel.answer = "cancel";
    cancel.text = Say(language, kCancelText);
    dialog.buttons.push_back(std::move(cancel));
    dialog.escapeAnswer = "cancel";
    return dialog;
}

std::optional<BindingPlace> PlaceOfCell(int32_t row, int32_t column) {
    // Tested before the subtraction and the casts, where a negative number would wrap to a huge
    // one. The label columns are no places and give nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= kBoundActionCount || column < kFirstPlaceColumn)
        return std::nullopt;
    const auto place = static_cast<std::size_t>(column - kFirstPlaceColumn);
    const BoundAction action = kBoundActions[static_cast<std::size_t>(row)];
    if (place < kKeyPlaces) return BindingPlace{action, false, place};
    // Buttons follow the keys: the column kKeyPlaces after the first place is button 0.
    if (place < kKeyPlaces + kButtonPlaces) return BindingPlace{action, true, place - kKeyPlaces};
    return std::nullopt;
}

// Meant for a result whose outcome is Swap, where other names the action that holds the code now.
// Without one the question would name the first action.
DialogModel SwapQuestionModel(const BindResult& result, std::string_view code, Language language) {
    const std::size_t other = result.other ? static_cast<std::size_t>(result.other->action) : 0;
    const std::string text = Filled(Translated(language, kSwapQuestion),
                                    {InputName(code, language), Say(language, kBoundActionKeyNames[other]),
                                     Say(language, kBoundActionUses[other])});
    DialogModel dialog = MessageBoxModel(text, Say(language, kKeyBindingsCaption), MessageButtons::YesNo,
                                         MessageIcon::Question, language, DialogKind::KeyBindings);
    return dialog;
}

DialogModel RefusalModel(Refusal refusal, std::string_view code, Language language) {
    // Serves for Unknown, and for None as well, which has no message of its own.
    std::string_view message = kUnknownKeyMessage;
    if (refusal == Refusal::MenuKey) message = kMenuKeyMessage;
    if (refusal == Refusal::ReplayKey) message = kReplayKeyMessage;
    if (refusal == Refusal::LastKey) message = kLastKeyMessage;
    const std::string text = Filled(Translated(language, message), {InputName(code, language)});
    return MessageBoxModel(text, Say(language, kKeyBindingsCaption), MessageButtons::Ok, MessageIcon::Exclamation,
                           language, DialogKind::KeyBindings);
}

}  // namespace brn
