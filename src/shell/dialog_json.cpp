// The dialog models and their answers as JSON, for the page.

#include "shell/dialog_model.h"

namespace brn {
namespace {

// Message breaks out to the shared return below, so a value that matches no case is written as
// "message" too. With no default label, a compiler that warns about switches can point out a new
// kind still without a name.
std::string_view KindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::None:
            return "none";
        case DialogKind::Settings:
            return "settings";
        case DialogKind::HorseBrowser:
            return "horseBrowser";
        case DialogKind::Mount:
            return "mount";
        case DialogKind::SaveList:
            return "saveList";
        case DialogKind::SaveName:
            return "saveName";
        case DialogKind::Progress:
            return "progress";
        case DialogKind::KeyBindings:
            return "keyBindings";
        case DialogKind::Message:
            break;
    }
    return "message";
}

// Close leaves the switch for the shared return, which makes "close" the name of any value without
// a case of its own.
std::string_view ButtonActionName(ButtonAction action) {
    switch (action) {
        case ButtonAction::ShowSelected:
            return "showSelected";
        case ButtonAction::Defaults:
            return "defaults";
        case ButtonAction::Close:
            break;
    }
    return "close";
}

// The name tells the page which control to build. Label is the fallback, so a kind without a case
// is shown as plain text and takes no input.
std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
            return "text";
        case FieldKind::ReadOnly:
            return "readOnly";
        case FieldKind::Radio:
            return "radio";
        case FieldKind::List:
            return "list";
        case FieldKind::Choice:
            return "choice";
        case FieldKind::Table:
            return "table";
        case FieldKind::Progress:
            return "progress";
        case FieldKind::Label:
            break;
    }
    return "label";
}

// None shares the fallback return, so an icon value without a case is written as "none".
std::string_view IconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return "exclamation";
        case MessageIcon::Question:
            return "question";
        case MessageIcon::Information:
            return "information";
        case MessageIcon::None:
            break;
    }
    return "none";
}

// Writes the rectangle as a value of its own. The caller must just have written a key or be inside
// an array, as WriteField does for both "place" and "entryPlaces".
void Place(JsonText& json, const DialogRect& place) {
    json.BeginObject().Key("x").Number(place.x).Key("y").Number(place.y);
    json.Key("width").Number(place.width).Key("height").Number(place.height).EndObject();
}

// An empty list still gives an empty array, so the key written before the call is never left
// without its value.
void Strings(JsonText& json, const std::vector<std::string>& texts) {
    json.BeginArray();
    for (const std::string& text : texts) json.String(text);
    json.EndArray();
}

// Gives an array of arrays. The outer position carries meaning: it is the row of a table, or the
// entry of the followed field that a set belongs to.
void StringSets(JsonText& json, const std::vector<std::vector<std::string>>& sets) {
    json.BeginArray();
    for (const std::vector<std::string>& set : sets) Strings(json, set);
    json.EndArray();
}

// Writes the same members for every kind of field, used or not, so the reader need not ask which
// ones a kind has. A member with a structure of its own has its key written first and its value by
// the helper that follows.
void WriteField(JsonText& json, const DialogField& field) {
    json.BeginObject().Key("kind").String(FieldKindName(field.kind)).Key("name").String(field.name);
    json.Key("id").Number(field.id).Key("text").String(field.text).Key("entries");
    Strings(json, field.entries);
    json.Key("selected").Number(field.selected).Key("maxBytes").Number(field.maxBytes).Key("place");
    Place(json, field.place);
    // Entry ids and places are lists beside "entries", matched by position; the radio fields fill
    // them because each of their buttons has its own id and rectangle.
    json.Key("entryIds").BeginArray();
    for (const int32_t id : field.entryIds) json.Number(id);
    json.EndArray().Key("entryPlaces").BeginArray();
    for (const DialogRect& place : field.entryPlaces) Place(json, place);
    json.EndArray().Key("rows");
    StringSets(json, field.rows);
    // Runs parallel to "rows": the flag at position 2 belongs to the row at position 2.
    json.Key("rowEnabled").BeginArray();
    for (const bool enabled : field.rowEnabled) json.Bool(enabled);
    json.EndArray().Key("follows").String(field.follows).Key("entrySets");
    StringSets(json, field.entrySets);
    json.Key("shownWithoutSelection").Number(field.shownWithoutSelection);
    json.Key("maximum").Number(field.maximum).EndObject();
}

// The answer is the string that comes back in DialogAnswer's button, so it must match what the
// reading functions compare with. needsSelectionOf holds the name of a field, not its id.
void WriteButton(JsonText& json, const DialogButton& button) {
    json.BeginObject().Key("answer").String(button.answer).Key("id").Number(button.id);
    json.Key("text").String(button.text).Key("isDefault").Bool(button.isDefault);
    json.Key("action").String(ButtonActionName(button.action));
    json.Key("needsSelectionOf").String(button.needsSelectionOf).Key("place");
    Place(json, button.place);
    json.EndObject();
}

}  // namespace

// Writes into the caller's JsonText instead of returning a string, so a dialog can stand alone or
// as a value inside a larger document. Width and height are in dialog units, like the places of
// the fields.
void WriteDialogJson(JsonText& json, const DialogModel& dialog) {
    json.BeginObject().Key("kind").String(KindName(dialog.kind)).Key("over").String(KindName(dialog.over));
    json.Key("caption").String(dialog.caption).Key("text").String(dialog.text);
    json.Key("icon").String(IconName(dialog.icon)).Key("width").Number(dialog.widthUnits);
    json.Key("height").Number(dialog.heightUnits).Key("escapeAnswer").String(dialog.escapeAnswer);
    json.Key("fields").BeginArray();
    for (const DialogField& field : dialog.fields) WriteField(json, field);
    json.EndArray().Key("buttons").BeginArray();
    for (const DialogButton& button : dialog.buttons) WriteButton(json, button);
    json.EndArray().Key("questions").BeginArray();
    // A question is a full dialog model, so the function calls itself. The recursion ends at a
    // model without questions, such as the message box asked over the settings.
    for (const DialogModel& question : dialog.questions) WriteDialogJson(json, question);
    json.EndArray().EndObject();
}

// The whole dialog as one document of its own.
std::string DialogJson(const DialogModel& dialog) {
    JsonText json;
    WriteDialogJson(json, dialog);
    return json.text();
}

// Writes the form that DialogAnswerFromJson reads back: the button, then texts and selections as
// two objects keyed by field name. Keys added here must be read there under the same names.
std::string DialogAnswerJson(const DialogAnswer& answer) {
    JsonText json;
    json.BeginObject().Key("button").String(answer.button).Key("texts").BeginObject();
    for (const auto& [name, text] : answer.texts) json.Key(name).String(text);
    json.EndObject().Key("selections").BeginObject();
    for (const auto& [name, selection] : answer.selections) json.Key(name).Number(selection);
    json.EndObject().EndObject();
    return json.text();
}

// Fails only when the text does not parse or is not an object at the top. Anything wrong further
// in is left out member by member, and the functions that read the answer supply the fallback.
std::optional<DialogAnswer> DialogAnswerFromJson(std::string_view text) {
    const std::optional<JsonValue> value = JsonValue::Parse(text);
    if (!value || !value->AsObject()) return std::nullopt;
    DialogAnswer answer;
    // A button that is not a string becomes the empty name, which matches no button:
    // MessageAnswerFrom then takes the box's last button, and the save dialogs return no choice.
    answer.button = (*value)["button"].AsString().value_or(std::string());
    if (const JsonValue::Object* texts = (*value)["texts"].AsObject()) {
        for (const auto& [name, member] : *texts) {
            // A member that is not a string is dropped, and Typed later gives an empty text for
            // it.
            if (std::optional<std::string> typed = member.AsString()) answer.texts[name] = std::move(*typed);
        }
    }
    if (const JsonValue::Object* selections = (*value)["selections"].AsObject()) {
        for (const auto& [name, member] : *selections) {
            // A member that gives no 32-bit integer is dropped instead of stored as 0, since 0
            // would mean the first entry; Selection then gives -1.
            if (const std::optional<int32_t> selection = member.AsInt32()) answer.selections[name] = *selection;
        }
    }
    return answer;
}

}  // namespace brn
