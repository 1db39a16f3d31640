#include "platform/qt/mount_dialog.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/qt/qt_text.h"
#include "world/languages.h"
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

// Every text a following field may show, its trailing blanks left out: English names are
// proportional letters of any length up to their fields, and a field made for the widest
// would make the dialog wider than the game's window.
QStringList ShownTexts(const DialogField& field) {
    QStringList texts;
    for (const std::vector<std::string>& set : field.entrySets) {
        for (const std::string& text : set) {
            QString shown = QStringFromUtf8(text);
            while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
            texts << shown;
        }
    }
    return texts;
}

// The blanks of the face kept between an English result's label and its field, which it
// would otherwise touch.
const QString kLabelGap = QStringLiteral("  ");

}  // namespace

MountDialog::MountDialog(const Game& game, int32_t firstRunner, int32_t secondRunner, QWidget* parent)
    : MountDialog(game, MountDialogModel(game, firstRunner, secondRunner), parent) {}

MountDialog::MountDialog(const Game& game, const DialogModel& model, QWidget* parent) : GameDialog(parent, model) {
    const std::vector<QLabel*> labels = AddLabels(model);
    const DialogField& list = *model.Field("candidate");
    candidates_ = new QListWidget;
    Place(candidates_, list.place, list.id);
    candidates_->setSelectionMode(QAbstractItemView::SingleSelection);
    candidates_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    candidates_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WidenToHold(candidates_, kWidestNames);
    // The details and the three results, each filled from the candidate 前走結果 shows;
    // the button stands between the details and the results, in the focus order too.
    const auto addFollowing = [&](std::string_view name) {
        const DialogField& field = *model.Field(name);
        QLineEdit* edit = ReadOnlyField();
        Place(edit, field.place, field.id);
        edit->setText(QStringFromUtf8(field.text));
        following_.push_back({edit, field.entrySets});
        if (InLetters(game.language)) WidenToHold(edit, ShownTexts(field));
        return edit;
    };
    addFollowing("details");
    const DialogButton& showModel = *model.Button("showResults");
    auto* showResults = new QPushButton(QStringFromUtf8(showModel.text));
    Place(showResults, showModel.place, showModel.id);
    showResults->setDefault(showModel.isDefault);
    // English fields stand a blank or two clear of the longest of the labels before them;
    // Japanese keeps the template's places, the results made for the widest lines.
    const bool english = InLetters(game.language);
    int labelsEnd = 0;
    for (QLabel* label : labels) {
        if (english && label->y() > showResults->y() - label->height())
            labelsEnd =
                std::max(labelsEnd, label->x() + label->fontMetrics().horizontalAdvance(label->text() + kLabelGap));
    }
    for (const std::string_view name :
         {"lastRace", "lastRaceRest", "raceBeforeLast", "raceBeforeLastRest", "threeRacesBack", "threeRacesBackRest"}) {
        if (!model.Field(name)) continue;
        QLineEdit* edit = addFollowing(name);
        if (!english) WidenToHold(edit, WidestJapaneseResults());
        edit->move(std::max(edit->x(), labelsEnd), edit->y());
    }
    const DialogButton& rideModel = *model.Button("ride");
    auto* ride = new QPushButton(QStringFromUtf8(rideModel.text));
    Place(ride, rideModel.place, rideModel.id);
    ride->setAutoDefault(rideModel.isDefault);

    for (const std::string& horse : list.entries) candidates_->addItem(QStringFromUtf8(horse));
    candidates_->setCurrentRow(list.selected);

    connect(showResults, &QPushButton::clicked, this, &MountDialog::ShowSelectedHorse);
    connect(ride, &QPushButton::clicked, this, &MountDialog::Ride);
}

int32_t MountDialog::SelectedLine() const {
    const QList<QListWidgetItem*> selected = candidates_->selectedItems();
    return selected.isEmpty() ? -1 : candidates_->row(selected.first());
}

void MountDialog::ShowSelectedHorse() {
    const auto entry = static_cast<std::size_t>(MountDetailsEntry(SelectedLine()));
    for (const Following& field : following_) field.edit->setText(QStringFromUtf8(field.texts[entry].front()));
}

void MountDialog::Ride() {
    DialogAnswer answer;
    answer.button = "ride";
    answer.selections["candidate"] = SelectedLine();
    choice_ = MountChoiceFromAnswer(answer);
    accept();
}

}  // namespace brn
