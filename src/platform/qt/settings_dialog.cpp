/*
 * Builds the settings dialog from the shell's model and turns its widgets back into settings when
 * the player presses OK. The public constructor makes the model and hands it to the private one,
 * which places, fills and connects the widgets. While the player types, the name field is cut to
 * what KeepPlayerName returns. Confirm gathers the widgets into a DialogAnswer, passes the
 * settings made from it through beforeClosing_ and keeps the result in choice_.
 */
#include "platform/qt/settings_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace brn {
namespace {

QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list << QStringFromUtf8(text);
    return list;
}

}  // namespace

SettingsDialog::SettingsDialog(const SettingsValues& shown, BeforeClosing beforeClosing, QWidget* parent,
                               Language language)
    : SettingsDialog(SettingsDialogModel(shown, language), shown, std::move(beforeClosing), parent) {}

SettingsDialog::SettingsDialog(const DialogModel& model, const SettingsValues& shown, BeforeClosing beforeClosing,
                               QWidget* parent)
    : GameDialog(parent, model), shown_(shown), beforeClosing_(std::move(beforeClosing)) {
    const DialogButton& okModel = model.buttons.front();
    auto* ok = new QPushButton(QStringFromUtf8(okModel.text));
    Place(ok, okModel.place, okModel.id);
    ok->setDefault(okModel.isDefault);
    // 騎手名, パスモード, 騎乗ルール, ゲームレベル.
    const std::vector<QLabel*> labels = AddLabels(model);
    // Field's result is used without a check here and below, so the model must have a field under
    // each of these four names.
    const DialogField& nameModel = *model.Field("playerName");
    name_ = new QLineEdit;
    Place(name_, nameModel.place, nameModel.id);
    const DialogField& pass = *model.Field("passMode");
    passOn_ = new QRadioButton(QStringFromUtf8(pass.entries[0]));
    Place(passOn_, pass.entryPlaces[0], pass.entryIds[0]);
    auto* passOff = new QRadioButton(QStringFromUtf8(pass.entries[1]));
    Place(passOff, pass.entryPlaces[1], pass.entryIds[1]);
    const DialogField& rule = *model.Field("ridingRule");
    rules_ = new QComboBox;
    Place(rules_, rule.place, rule.id);
    rules_->addItems(Texts(rule.entries));
    WidenToHold(rules_, {QStringFromUtf8(rule.entries[1])});
    const DialogField& level = *model.Field("level");
    levels_ = new QListWidget;
    Place(levels_, level.place, level.id);
    levels_->setSelectionMode(QAbstractItemView::SingleSelection);
    levels_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    levels_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStringList levelTexts = Texts(level.entries);
    levels_->addItems(levelTexts);
    // The list holds every level whole ("Intermediate" in English); the column to its
    // right keeps its place beside it.
    const int grown = WidenToHold(levels_, levelTexts);
    // Labels 1 and 2 are the pass mode's and the riding rule's, by the order noted above. Moving
    // by the list's own growth keeps the gaps: a list 20 pixels wider moves each of these 20 to
    // the right.
    for (QWidget* beside : std::initializer_list<QWidget*>{labels[1], passOn_, passOff, labels[2], rules_})
        beside->move(beside->x() + grown, beside->y());
    levels_->setCurrentRow(level.selected);
    (pass.selected == 0 ? passOn_ : passOff)->setChecked(true);
    name_->setText(QStringFromUtf8(nameModel.text));
    rules_->setCurrentIndex(rule.selected);
    setTabOrder(name_, passOn_);
    setTabOrder(passOn_, passOff);
    setTabOrder(passOff, rules_);
    setTabOrder(rules_, levels_);
    setTabOrder(levels_, ok);

    // textEdited comes from the player's edits only, so the setText in the slot does not call the
    // slot again.
    connect(name_, &QLineEdit::textEdited, this, &SettingsDialog::KeepNameToWhatIsKept);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::Confirm);
}

// The field holds no more of the name than the game keeps, so the player sees the name
// the game will use.
void SettingsDialog::KeepNameToWhatIsKept(const QString& typed) {
    const QString kept = QStringFromUtf8(KeepPlayerName(typed.toStdString()).utf8);
    if (kept == typed) return;
    // setText puts the cursor at the end, so its place is read first and put back, no further than
    // the kept text reaches: 9 in a text cut to 8 becomes 8.
    const int cursor = std::min(name_->cursorPosition(), static_cast<int>(kept.size()));
    name_->setText(kept);
    name_->setCursorPosition(cursor);
}

void SettingsDialog::Confirm() {
    DialogAnswer answer;
    answer.button = "ok";
    answer.texts["playerName"] = name_->text().toStdString();
    const QList<QListWidgetItem*> selected = levels_->selectedItems();
    // -1 stands for no level selected.
    answer.selections["level"] = selected.isEmpty() ? -1 : levels_->row(selected.first());
    answer.selections["passMode"] = passOn_->isChecked() ? 0 : 1;
    answer.selections["ridingRule"] = rules_->currentIndex();
    // beforeClosing_ must hold a function, as calling an empty one throws. choice_ is set before
    // accept(), so a slot on the accepted signal already finds it.
    choice_ = beforeClosing_(SettingsFromAnswer(answer, shown_));
    accept();
}

}  // namespace brn
