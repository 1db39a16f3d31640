#include "platform/qt/mount_dialog.h"

#include <algorithm>
#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/qt_text.h"
#include "raceday/mount_offer.h"
#include "shell/dialog_texts.h"
#include "world/names_en.h"

namespace brn {
namespace {

QLineEdit* ReadOnlyField() {
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    return field;
}

// A Japanese result line holds the race's name whole, as long as its field holds (24
// bytes, full- or half-width), with the course, the widest jockey and the place.
QStringList WidestJapaneseResults() {
    const QStringList races = {QString(kRaceNameBytes / 2 - 1, QChar(0xFF37)),
                               QString(kRaceNameBytes - 1, QLatin1Char('W'))};
    QStringList lines;
    for (const QString& race : races)
        lines << race + QStringLiteral(" ダ3600m ＷＷＷ 18位") << race + QStringLiteral(" ダ3600m WWWWWW 18位");
    return lines;
}

// The lines of these two horses as they are, for the fields to hold whole: English names
// are proportional letters of any length up to their fields, and a field made for the
// widest would make the dialog wider than the game's window. Japanese keeps its widest
// lines.
QStringList ShownDetails(const Game& game, const std::array<int32_t, 2>& horses) {
    QStringList lines;
    for (int32_t horse : horses) lines << QStringFromCp932(MountDetailsText(game, horse));
    return lines;
}

QStringList ShownParts(const Game& game, const std::array<int32_t, 2>& horses, int32_t entry, bool rest) {
    QStringList lines;
    for (int32_t horse : horses) {
        const MountResultParts parts = MountResultPartsOf(game, horse, entry);
        lines << QStringFromCp932(rest ? parts.rest : parts.race);
    }
    return lines;
}

// Where the past races stand, in dialog units: Japanese one line each, as the template has
// them; English two lines each (the race's name, then the course, the jockey and the
// place), so that the longest names keep the dialog within the game's window.
struct ResultRows {
    int resultY[3];
    int labelY[3];
    int restY[3];  // -1: no second line
};
constexpr ResultRows kResultRows[2] = {
    {{55, 70, 83}, {58, 72, 85}, {-1, -1, -1}},
    {{55, 83, 111}, {58, 86, 114}, {68, 96, 124}},
};

// The blanks of the face kept between a result's label and its field: the English labels
// are set in proportional letters that would otherwise touch their fields.
constexpr int kLabelGapBlanks[2] = {0, 2};

int LabelExtent(QLabel* label, Language language) {
    const QString gap(kLabelGapBlanks[language == Language::English ? 1 : 0], QLatin1Char(' '));
    return label->x() + label->fontMetrics().horizontalAdvance(label->text() + gap);
}

}  // namespace

MountDialog::MountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner, QWidget* parent)
    : GameDialog(parent, QStringFromCp932(MountCaptionText(game)), 255, 107),
      game_(game),
      horses_{game.race.field[firstRunner].horse, game.race.field[secondRunner].horse} {
    AddLabel(UiText(kMountCandidatesLabel), 7, 7, 37, 9, 1015);
    candidates_ = new QListWidget;
    Place(candidates_, 7, 17, 127, 21, Candidates);
    candidates_->setSelectionMode(QAbstractItemView::SingleSelection);
    candidates_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    candidates_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WidenToHold(candidates_, kWidestNames);
    AddLabel(UiText(kMountDetailsLabel), 145, 16, 23, 9, 1017);
    details_ = ReadOnlyField();
    Place(details_, 145, 25, 64, 14, Details);
    WidenToHold(details_, ShownDetails(game, horses_));
    auto* showResults = new QPushButton(UiText(kShowResultsText, kShowResultsContext));
    Place(showResults, 7, 55, 42, 14, ShowResults);
    showResults->setDefault(true);
    const bool english = game.language == Language::English;
    const ResultRows& rows = kResultRows[english ? 1 : 0];
    QLabel* labels[3] = {AddLabel(UiText(kLastRaceLabel), 65, rows.labelY[0], 28, 8, 1016),
                         AddLabel(UiText(kRaceBeforeLastLabel), 65, rows.labelY[1], 22, 8),
                         AddLabel(UiText(kThreeRacesBackLabel), 66, rows.labelY[2], 19, 8)};
    constexpr int kResultIds[3] = {LastRace, RaceBeforeLast, ThreeRacesBack};
    constexpr int kRestIds[3] = {LastRaceRest, RaceBeforeLastRest, ThreeRacesBackRest};
    for (int32_t entry = 0; entry < 3; ++entry) {
        results_[entry] = ReadOnlyField();
        Place(results_[entry], 93, rows.resultY[entry], 153, entry == 0 ? 14 : 13, kResultIds[entry]);
        if (rows.restY[entry] < 0) {
            WidenToHold(results_[entry], WidestJapaneseResults());
            continue;
        }
        WidenToHold(results_[entry], ShownParts(game, horses_, entry, false));
        rests_[entry] = ReadOnlyField();
        Place(rests_[entry], 93, rows.restY[entry], 153, 13, kRestIds[entry]);
        WidenToHold(rests_[entry], ShownParts(game, horses_, entry, true));
    }
    // The fields stand clear of the longest of their labels.
    int labelsEnd = 0;
    for (QLabel* label : labels) labelsEnd = std::max(labelsEnd, LabelExtent(label, game.language));
    for (QLineEdit* field : results_) field->move(std::max(field->x(), labelsEnd), field->y());
    for (QLineEdit* field : rests_) {
        if (field) field->move(std::max(field->x(), labelsEnd), field->y());
    }
    auto* ride = new QPushButton(UiText(kRideText));
    Place(ride, 7, 82, 42, 14, 1);
    ride->setAutoDefault(false);

    for (int32_t horse : horses_)
        candidates_->addItem(QStringFromCp932(ShownHorseName(game_, Text(game_.world.horseNames[horse]))));
    candidates_->setCurrentRow(0);

    connect(showResults, &QPushButton::clicked, this, &MountDialog::ShowSelectedHorse);
    connect(ride, &QPushButton::clicked, this, &MountDialog::Ride);
}

// Entry 0 is the first candidate; anything else, no selection included, the second.
int32_t MountDialog::SelectedEntry() const {
    const QList<QListWidgetItem*> selected = candidates_->selectedItems();
    return !selected.isEmpty() && candidates_->row(selected.first()) == 0 ? 0 : 1;
}

void MountDialog::ShowSelectedHorse() {
    const int32_t horse = horses_[SelectedEntry()];
    details_->setText(QStringFromCp932(MountDetailsText(game_, horse)));
    for (int32_t entry = 0; entry < 3; ++entry) {
        if (!rests_[entry]) {
            results_[entry]->setText(QStringFromCp932(MountResultText(game_, horse, entry)));
            continue;
        }
        const MountResultParts parts = MountResultPartsOf(game_, horse, entry);
        results_[entry]->setText(QStringFromCp932(parts.race));
        rests_[entry]->setText(QStringFromCp932(parts.rest));
    }
}

// A list without a selection keeps the first candidate, which the dialog opened with.
void MountDialog::Ride() {
    const QList<QListWidgetItem*> selected = candidates_->selectedItems();
    choice_ = !selected.isEmpty() && candidates_->row(selected.first()) == 1 ? 1 : 0;
    accept();
}

}  // namespace brn
