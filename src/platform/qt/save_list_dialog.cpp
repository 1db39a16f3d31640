/*
 * Lists the saved games in a table and lets the player open one. The constructor fills the table
 * from SaveListModel and leaves each row's index in its item; the open button and an activated row
 * both lead to Open, which turns that index into choice_ through SaveChoiceFromAnswer. The dialog
 * is accepted only when a choice comes of it.
 */
#include "platform/qt/save_list_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "shell/dialog_model.h"

namespace brn {
namespace {

constexpr int kWinsColumn = 4;  // of kSaveListHeadings

}  // namespace

SaveListDialog::SaveListDialog(const std::vector<SaveListLine>& lines, QWidget* parent, Language language)
    : QDialog(parent), lines_(lines), table_(new QTreeWidget(this)) {
    const DialogModel model = SaveListModel(lines, language);
    setWindowTitle(QStringFromUtf8(model.caption));
    const DialogField& saves = *model.Field("save");
    table_->setObjectName(QStringLiteral("saveList"));
    table_->setRootIsDecorated(false);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headings;
    for (const std::string& heading : saves.entries) headings << QStringFromUtf8(heading);
    // This also sets the number of columns, which the width loops below go by.
    table_->setHeaderLabels(headings);
    for (std::size_t row = 0; row < saves.rows.size(); ++row) {
        auto* item = new QTreeWidgetItem(table_);
        for (std::size_t column = 0; column < saves.rows[row].size(); ++column)
            item->setText(static_cast<int>(column), QStringFromUtf8(saves.rows[row][column]));
        // Open reads the index back from this same column and role.
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(row));
        // A row the model does not enable is still listed but cannot be selected, so it never
        // turns the open button on.
        if (!saves.rowEnabled[row]) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    // The wins are a number, right-aligned; every column keeps a blank or two of the face
    // after its widest text, so that no column runs into the next.
    for (int row = 0; row < table_->topLevelItemCount(); ++row)
        table_->topLevelItem(row)->setTextAlignment(kWinsColumn, Qt::AlignRight | Qt::AlignVCenter);
    const int gap = table_->fontMetrics().horizontalAdvance(QStringLiteral("   "));
    for (int column = 0; column < table_->columnCount(); ++column) {
        // The columns are measured from the texts they hold, so headings and rows must be in place
        // by now.
        table_->resizeColumnToContents(column);
        table_->setColumnWidth(column, table_->columnWidth(column) + gap);
    }

    auto* buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(QStringFromUtf8(model.Button("open")->text), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("open"));
    buttons->addButton(QStringFromUtf8(model.Button("cancel")->text), QDialogButtonBox::RejectRole);
    // Nothing is selected yet; from here on the button follows the selection.
    open_->setEnabled(false);
    connect(table_, &QTreeWidget::itemSelectionChanged, this,
            [this] { open_->setEnabled(!table_->selectedItems().isEmpty()); });
    connect(table_, &QTreeWidget::itemActivated, this, [this] { Open(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &SaveListDialog::Open);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    int width = 0;
    for (int column = 0; column < table_->columnCount(); ++column) width += table_->columnWidth(column);
    // Wide enough for all the columns, the frames and some room to spare: columns of 300 in all
    // and a frame of 1 give 344. The height comes from the layout, which must be filled first.
    resize(width + 4 * table_->frameWidth() + 40, sizeHint().height());
}

void SaveListDialog::Open() {
    const QList<QTreeWidgetItem*> selected = table_->selectedItems();
    DialogAnswer answer;
    answer.button = "open";
    // With nothing selected the answer carries no "save" entry at all, rather than a row number
    // that would name a game.
    if (!selected.isEmpty())
        answer.selections["save"] = static_cast<int32_t>(selected.first()->data(0, Qt::UserRole).toULongLong());
    // Set before accept(), so that the choice is there once the dialog has closed.
    choice_ = SaveChoiceFromAnswer(answer, lines_);
    if (choice_) accept();
}

}  // namespace brn
