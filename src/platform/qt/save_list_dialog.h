#pragma once
// ほかのセーブを開く: every save of the save folder in a table, one line each, with the
// player's name, level, game date, wins, when the file was written and, for a file that
// cannot be opened, why. Such a line is shown greyed and cannot be chosen.

#include <QDialog>
#include <optional>
#include <vector>

#include "shell/platform.h"

class QPushButton;
class QTreeWidget;

namespace brn {

class SaveListDialog : public QDialog {
    Q_OBJECT

  public:
    SaveListDialog(const std::vector<SaveListLine>& lines, QWidget* parent, Language language = Language::Japanese);

    QTreeWidget* table() const { return table_; }
    QPushButton* openButton() const { return open_; }
    // The line the player opened; empty until then, and when cancelled.
    const std::optional<std::size_t>& choice() const { return choice_; }

  private:
    void Open();

    std::vector<SaveListLine> lines_;
    QTreeWidget* table_;
    QPushButton* open_;
    std::optional<std::size_t> choice_;
};

}  // namespace brn
