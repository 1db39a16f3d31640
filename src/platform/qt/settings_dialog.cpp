#include "platform/qt/settings_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "shell/dialog_texts.h"
#include "shell/settings.h"
#include "world/sjis.h"
#include "world/text_field.h"

namespace brn {

SettingsDialog::SettingsDialog(const SettingsValues& shown, BeforeClosing beforeClosing, QWidget* parent)
    : GameDialog(parent, UiText(kSettingsCaption), 113, 91), beforeClosing_(std::move(beforeClosing)) {
    auto* ok = new QPushButton(UiText(kOkText));
    Place(ok, 55, 70, 50, 14, 1);
    ok->setDefault(true);
    AddLabel(UiText(kPlayerNameLabel), 7, 7, 36, 8);
    name_ = new QLineEdit;
    Place(name_, 7, 15, 43, 12, NameField);
    QLabel* passLabel = AddLabel(UiText(kPassModeLabel), 58, 7, 39, 10);
    passOn_ = new QRadioButton(UiText(kPassModeOnText));
    Place(passOn_, 58, 19, 31, 12, PassModeOn);
    auto* passOff = new QRadioButton(UiText(kPassModeOffText));
    Place(passOff, 58, 29, 32, 14, PassModeOff);
    // The riding rule, below pass mode and next in the focus order.
    QLabel* ruleLabel = AddLabel(UiText(kRidingRuleLabel), 58, 44, 45, 8);
    rules_ = new QComboBox;
    Place(rules_, 58, 53, 47, 13, RidingRuleList);
    for (std::string_view rule : kRidingRuleNames) rules_->addItem(UiText(rule));
    WidenToHold(rules_, {UiText(kRidingRuleNames[1])});
    AddLabel(UiText(kGameLevelLabel), 7, 31, 43, 8);
    levels_ = new QListWidget;
    Place(levels_, 7, 39, 43, 29, LevelList);
    levels_->setSelectionMode(QAbstractItemView::SingleSelection);
    levels_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    levels_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QStringList levelTexts;
    for (std::string_view level : kLevelNames) levelTexts << UiText(level);
    levels_->addItems(levelTexts);
    // The list holds every level whole ("Intermediate" in English); the column to its
    // right keeps its place beside it.
    const int grown = WidenToHold(levels_, levelTexts);
    for (QWidget* beside : std::initializer_list<QWidget*>{passLabel, passOn_, passOff, ruleLabel, rules_})
        beside->move(beside->x() + grown, beside->y());
    levels_->setCurrentRow(shown.levelEntry);
    (shown.passModeOn ? passOn_ : passOff)->setChecked(true);
    name_->setText(QStringFromCp932(shown.playerName));
    rules_->setCurrentIndex(shown.ridingRule == RidingRule::New ? 1 : 0);
    setTabOrder(name_, passOn_);
    setTabOrder(passOn_, passOff);
    setTabOrder(passOff, rules_);
    setTabOrder(rules_, levels_);
    setTabOrder(levels_, ok);

    connect(name_, &QLineEdit::textEdited, this, &SettingsDialog::KeepNameToWhatIsKept);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::Confirm);
}

// The game keeps the first kPlayerNameBytes bytes of the name in code page 932, never
// half a character, and none it cannot write: the field holds no more than that, so the
// player sees the name the game will use.
void SettingsDialog::KeepNameToWhatIsKept(const QString& typed) {
    const QString kept = QStringFromCp932(SjisPrefix(Cp932FromQString(typed), kPlayerNameBytes));
    if (kept == typed) return;
    const int cursor = std::min(name_->cursorPosition(), static_cast<int>(kept.size()));
    name_->setText(kept);
    name_->setCursorPosition(cursor);
}

void SettingsDialog::Confirm() {
    SettingsValues chosen;
    const QList<QListWidgetItem*> selected = levels_->selectedItems();
    chosen.levelEntry = selected.isEmpty() ? -1 : levels_->row(selected.first());
    chosen.playerName = Cp932FromQString(name_->text());
    chosen.passModeOn = passOn_->isChecked();
    chosen.ridingRule = rules_->currentIndex() == 1 ? RidingRule::New : RidingRule::Original;
    choice_ = beforeClosing_(chosen);
    accept();
}

}  // namespace brn
