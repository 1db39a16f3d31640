#include "platform/qt/horse_browser_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/qt_text.h"
#include "shell/dialog_texts.h"
#include "shell/horse_browser.h"

namespace brn {
namespace {

// The band buttons stand one under the other, the last two rows a little closer.
constexpr std::array<int, kBands> kBandButtonY = {20, 32, 44, 55, 67};

}  // namespace

HorseBrowserDialog::HorseBrowserDialog(const Game& game, QWidget* parent)
    : GameDialog(parent, UiText(kHorseBrowserCaption), 158, 85), game_(game) {
    auto* ok = new QPushButton(UiText(kOkText));
    Place(ok, 119, 37, 31, 14, 1);
    ok->setDefault(true);
    horses_ = new QListWidget;
    Place(horses_, 42, 20, 74, 58, HorseList);
    horses_->setSelectionMode(QAbstractItemView::SingleSelection);
    horses_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horses_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list holds the longest name whole; OK keeps its place to the list's right.
    ok->move(ok->x() + WidenToHold(horses_, kWidestNames), ok->y());
    AddLabel(UiText(kHorseListLabel), 60, 6, 36, 9);
    AddLabel(UiText(kAgeBandLabel), 7, 6, 30, 10);
    for (int band = 0; band < kBands; ++band) {
        bands_[band] = new QRadioButton(UiText(kBandNames[band]));
        Place(bands_[band], 7, kBandButtonY[band], 32, 11, FirstBandButton + band);
        connect(bands_[band], &QRadioButton::clicked, this, [this, band] { ShowBand(band, true); });
    }

    bands_[0]->setChecked(true);
    ShowBand(0, false);
    connect(ok, &QPushButton::clicked, this, &HorseBrowserDialog::Confirm);
}

void HorseBrowserDialog::ShowBand(int band, bool selectFirst) {
    horses_->clear();
    for (const std::string& name : HorseBrowserLines(game_, band)) horses_->addItem(QStringFromCp932(name));
    if (selectFirst && horses_->count() > 0) {
        horses_->setCurrentRow(0);
    } else {
        horses_->setCurrentRow(-1);
    }
}

void HorseBrowserDialog::Confirm() {
    int band = 0;
    while (band < kBands - 1 && !bands_[band]->isChecked()) ++band;
    const QList<QListWidgetItem*> selected = horses_->selectedItems();
    choice_ = HorseBrowserChoice{band, selected.isEmpty() ? -1 : horses_->row(selected.first())};
    accept();
}

}  // namespace brn
