/*
 * Shows the bindings as a table and edits its own copy of them. StartWaiting marks the current box
 * as waiting; the next key reaches Press through the table's event filter, a pad button by a
 * direct call. Press has BindInput judge the input, asks or tells the player where needed, and
 * takes over the result. Show then writes the cells anew from the model, so bindings_ and waiting_
 * must be up to date before it is called. The labels learnt from key presses are kept outside the
 * dialog.
 */
#include "platform/qt/key_bindings_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

#include "platform/qt/game_keys.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "world/sjis.h"

namespace brn {
namespace {

// One book for the whole process, so a label learnt in one dialog is still known in the next. The
// transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, QString, std::less<>>& KeyLabelBook() {
    static std::map<std::string, QString, std::less<>> book;
    return book;
}

// The keys whose label the layout decides: the letters, the digits and the signs.
bool LabelledByTheLayout(std::string_view code) {
    return code.starts_with("Key") || code.starts_with("Digit") || code == "Minus" || code == "Equal" ||
           code.starts_with("Bracket") || code == "Backslash" || code == "Semicolon" || code == "Quote" ||
           code == "Backquote" || code == "Comma" || code == "Period" || code == "Slash" || code.starts_with("Intl");
}

}  // namespace

// With a German layout, a plain press reported as KeyY gives the key Z, so the book then holds Z
// for KeyY. A later press overwrites the label, which lets a change of layout show.
void RememberKeyLabel(std::string_view code, const QKeyEvent& event) {
    // Shift changes what a digit's key gives; only a plain press names the key.
    if (!LabelledByTheLayout(code) || event.modifiers() != Qt::NoModifier) return;
    const QString label = QKeySequence(event.key()).toString(QKeySequence::NativeText);
    // Without a label, or with one over three characters, the book keeps what it had; ShownKeyName
    // falls back on the shell's name if that is nothing.
    if (label.isEmpty() || label.size() > 3) return;
    KeyLabelBook()[std::string(code)] = label;
}

std::string ShownKeyName(std::string_view code, Language language) {
    const auto& book = KeyLabelBook();
    const auto found = book.find(code);
    if (found != book.end()) return found->second.toStdString();
    return InputName(code, language);
}

KeyBindingsDialog::KeyBindingsDialog(const KeyBindings& bindings, Language language, QWidget* parent)
    : QDialog(parent), bindings_(bindings), language_(language), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("keyBindingsDialog"));
    const DialogModel model = KeyBindingsDialogModel(bindings_, language_, &ShownKeyName);
    setWindowTitle(QStringFromUtf8(model.caption));
    auto* hint = new QLabel(QStringFromUtf8(model.text), this);
    hint->setWordWrap(true);
    table_->setObjectName(QStringLiteral("bindings"));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // The filter sees a key before the table does, so a waiting box can take even the arrows that
    // would otherwise move the current cell.
    table_->installEventFilter(this);
    // The first press of the double click has already made the cell current, and StartWaiting
    // reads the current cell.
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { StartWaiting(); });

    auto* buttons = new QDialogButtonBox(this);
    for (const DialogButton& button : model.buttons) {
        // Any other answer gets ResetRole, which neither accepts nor rejects, so the dialog stays
        // open after it.
        const QDialogButtonBox::ButtonRole role = button.answer == "ok"       ? QDialogButtonBox::AcceptRole
                                                  : button.answer == "cancel" ? QDialogButtonBox::RejectRole
                                                                              : QDialogButtonBox::ResetRole;
        QPushButton* shown = buttons->addButton(QStringFromUtf8(button.text), role);
        shown->setObjectName(QString::fromUtf8(button.answer.data(), static_cast<qsizetype>(button.answer.size())));
        shown->setAutoDefault(false);
        if (button.action == ButtonAction::Defaults) {
            connect(shown, &QPushButton::clicked, this, [this] {
                bindings_ = DefaultKeyBindings();
                // The waiting ends as well, or the next key would be bound over the defaults just
                // put back.
                waiting_.reset();
                Show();
            });
        }
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // The rows must exist before a current cell can be set and the sizes measured below.
    Show();
    table_->setCurrentCell(0, kFirstPlaceColumn);
    table_->setFocus();
    int width = 0;
    for (int column = 0; column < table_->columnCount(); ++column) width += table_->columnWidth(column);
    int height = table_->horizontalHeader()->height();
    for (int row = 0; row < table_->rowCount(); ++row) height += table_->rowHeight(row);
    // The frame takes up two of the four frame widths, one on each side; the other two are room to
    // spare.
    table_->setMinimumSize(width + 4 * table_->frameWidth(), height + 4 * table_->frameWidth());
}

// The table as the model has it for the bindings shown now.
void KeyBindingsDialog::Show() {
    const DialogModel model = KeyBindingsDialogModel(bindings_, language_, &ShownKeyName);
    const DialogField& field = *model.Field("bindings");
    const int currentRow = table_->currentRow();
    const int currentColumn = table_->currentColumn();
    table_->setColumnCount(static_cast<int>(field.entries.size()));
    table_->setRowCount(static_cast<int>(field.rows.size()));
    QStringList headings;
    for (const std::string& heading : field.entries) headings << QStringFromUtf8(heading);
    table_->setHorizontalHeaderLabels(headings);
    for (std::size_t row = 0; row < field.rows.size(); ++row) {
        for (std::size_t column = 0; column < field.rows[row].size(); ++column) {
            auto* item = new QTableWidgetItem(QStringFromUtf8(field.rows[row][column]));
            // Enabled alone, without the selectable flag: the cells before the first place can be
            // read but not selected.
            if (static_cast<int>(column) < kFirstPlaceColumn) item->setFlags(Qt::ItemIsEnabled);
            // The table owns the item and deletes the one it replaces, so no pointer to an item
            // may be kept across a call of Show.
            table_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    if (waiting_) {
        // The action's value serves as the row number, so the model's rows must stand in the order
        // of those values. In a row the key places come first: pad place 0 lies kKeyPlaces columns
        // to the right of key place 0.
        const int row = static_cast<int>(waiting_->action);
        const int column = kFirstPlaceColumn + static_cast<int>(waiting_->index) +
                           (waiting_->button ? static_cast<int>(kKeyPlaces) : 0);
        table_->item(row, column)->setText(QString(QChar(0x2026)));  // waiting
    }
    table_->resizeColumnsToContents();
    // On the first call no cell is current and the row is -1; the constructor chooses the cell
    // afterwards.
    if (currentRow >= 0) table_->setCurrentCell(currentRow, currentColumn);
}

// Starting on another box while one waits moves the waiting there; nothing has been bound yet.
void KeyBindingsDialog::StartWaiting() {
    waiting_ = PlaceOfCell(table_->currentRow(), table_->currentColumn());
    Show();
}

bool KeyBindingsDialog::Press(std::string_view code) {
    if (!waiting_) return false;
    const BindingPlace place = *waiting_;
    // Cleared before any message box opens, since such a box runs its own event loop: a pad button
    // pressed meanwhile finds nothing waiting, and Press returns false for it.
    waiting_.reset();
    const BindResult result = BindInput(bindings_, place, code);
    switch (result.outcome) {
        case BindOutcome::Bound:
        case BindOutcome::Unchanged:
            bindings_ = result.after;
            break;
        case BindOutcome::Swap:
            if (ShowMessageBox(this, SwapQuestionModel(result, code, language_)).button == "yes")
                bindings_ = result.after;
            break;
        case BindOutcome::Refused:
            ShowMessageBox(this, RefusalModel(result.refusal, code, language_));
            break;
    }
    // Drawn again after every outcome, so that the waiting mark goes even when the bindings stay
    // as they were.
    Show();
    // True means that the input was used up, not that it was bound; a refused one returns it too.
    return true;
}

// While a box waits every key goes into it but Esc, which stops the waiting; otherwise
// Enter starts it and the other keys move about the table as usual.
bool KeyBindingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (waiting_) {
        // Tested before the key is looked up, so Esc is not bound from here; swallowing it also
        // keeps it from closing the dialog.
        if (key->key() == Qt::Key_Escape) {
            waiting_.reset();
            Show();
            return true;
        }
        const std::optional<std::string_view> code = KeyCodeOf(key->key(), key->modifiers(), key->nativeScanCode());
        // A key without a code is swallowed, and the box goes on waiting.
        if (!code) return true;
        // Learnt before Press, so that the table it draws at its end already shows the new label.
        RememberKeyLabel(*code, *key);
        Press(*code);
        return true;
    }
    // Return and the keypad's Enter are separate keys in Qt. Both are swallowed, or they could go
    // on to the dialog and press its default button.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        StartWaiting();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace brn
