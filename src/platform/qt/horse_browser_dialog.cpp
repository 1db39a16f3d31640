/*
 * Builds the dialog from the shell's model, keeps the lines of names for each band, and refills
 * the one list when a band's button is clicked. OK turns the checked band and the selected row
 * into a DialogAnswer, which HorseBrowserFromAnswer reads against the game. The choice is stored
 * just before the dialog is accepted, so it stays empty when the dialog is closed in another way.
 */
#include "platform/qt/horse_browser_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/qt_text.h"

namespace brn {

HorseBrowserDialog::HorseBrowserDialog(const Game& game, QWidget* parent)
    : HorseBrowserDialog(game, HorseBrowserModel(game), parent) {}

HorseBrowserDialog::HorseBrowserDialog(const Game& game, const DialogModel& model, QWidget* parent)
    : GameDialog(parent, model), game_(game) {
    const DialogButton& okModel = model.buttons.front();
    auto* ok = new QPushButton(QStringFromUtf8(okModel.text));
    Place(ok, okModel.place, okModel.id);
    ok->setDefault(okModel.isDefault);
    const DialogField& list = *model.Field("horse");
    bandLines_ = list.entrySets;
    horses_ = new QListWidget;
    Place(horses_, list.place, list.id);
    horses_->setSelectionMode(QAbstractItemView::SingleSelection);
    horses_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horses_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list holds the longest name whole; OK keeps its place to the list's right.
    ok->move(ok->x() + WidenToHold(horses_, kWidestNames), ok->y());
    AddLabels(model);
    const DialogField& bands = *model.Field("band");
    for (int band = 0; band < kBands; ++band) {
        const auto k = static_cast<std::size_t>(band);
        bands_[k] = new QRadioButton(QStringFromUtf8(bands.entries[k]));
        Place(bands_[k], bands.entryPlaces[k], bands.entryIds[k]);
        connect(bands_[k], &QRadioButton::clicked, this, [this, band] { ShowBand(band, true); });
    }

    // setChecked does not emit clicked, so the first band's names are filled in by hand, with no
    // line selected.
    bands_[static_cast<std::size_t>(bands.selected)]->setChecked(true);
    ShowBand(bands.selected, false);
    connect(ok, &QPushButton::clicked, this, &HorseBrowserDialog::Confirm);
}

void HorseBrowserDialog::ShowBand(int band, bool selectFirst) {
    horses_->clear();
    for (const std::string& name : bandLines_[static_cast<std::size_t>(band)]) horses_->addItem(QStringFromUtf8(name));
    if (selectFirst && horses_->count() > 0) {
        horses_->setCurrentRow(0);
    } else {
        // Row -1 is no line at all; OK then answers -1 for the horse.
        horses_->setCurrentRow(-1);
    }
}

void HorseBrowserDialog::Confirm() {
    DialogAnswer answer;
    answer.button = "ok";
    for (int band = 0; band < kBands; ++band) {
        if (bands_[static_cast<std::size_t>(band)]->isChecked()) answer.selections["band"] = band;
    }
    const QList<QListWidgetItem*> selected = horses_->selectedItems();
    // The row counts within the checked band's lines, so it names a horse only together with the
    // band: band 2 and row 0 mean the first line of bandLines_[2].
    answer.selections["horse"] = selected.isEmpty() ? -1 : horses_->row(selected.first());
    choice_ = HorseBrowserFromAnswer(answer, game_);
    accept();
}

}  // namespace brn
