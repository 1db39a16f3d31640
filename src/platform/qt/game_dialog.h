#pragma once
// The base of the game's three modal dialogs. Their layouts are given in dialog units,
// a quarter of the font's average character width across and an eighth of its height
// down, so a dialog keeps its proportions in the game's face at every zoom. A control
// that needs more room than the template gives it (a push button's least width in the
// style, a list that must hold the longest name) grows, and the dialog grows with it so
// that every control lies inside. A dialog closes only through its own button: Escape and
// the close box leave it open.

#include <QDialog>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

#include "shell/dialog_model.h"

class QLabel;

namespace brn {

// The widest horse names the game makes, 20 bytes (トウショウフォックス): ten full-width
// characters, or twenty half-width ones (at a display scale each rounds up on its own, and
// twenty of them can be wider than ten full-width ones). A name mixing both is no wider than
// the wider of the two. In English a name is its romanisation, at most 20 letters
// ("Machikane Kurashikku"), so the same two serve both languages.
inline constexpr int kWidestNameBytes = 20;
inline const QStringList kWidestNames = {QString(kWidestNameBytes / 2, QChar(0xFF37)),  // ＷＷＷ...
                                         QString(kWidestNameBytes, QLatin1Char('W'))};

struct DialogUnits {
    int baseX = 8;
    int baseY = 16;

    static DialogUnits Of(const QFont& font);
    QRect Rect(int x, int y, int width, int height) const;
};

class GameDialog : public QDialog {
    Q_OBJECT

  public:
    GameDialog(QWidget* parent, const QString& caption, int widthUnits, int heightUnits);
    // The dialog of a model: its caption and size.
    GameDialog(QWidget* parent, const DialogModel& model);

    // Escape and the close box end up here; the dialog stays open.
    void reject() override {}

  protected:
    void showEvent(QShowEvent* event) override;

    // Puts a control at its place in the template; a label or button whose text needs
    // more room than the template gives grows to the right. Controls with an id are found by it
    // (their object name is the id).
    void Place(QWidget* control, int x, int y, int width, int height, int id = 0);
    QLabel* AddLabel(const QString& text, int x, int y, int width, int height, int id = 0);
    void Place(QWidget* control, const DialogRect& place, int id = 0) {
        Place(control, place.x, place.y, place.width, place.height, id);
    }
    // Every label of the model at its place, in the model's order.
    std::vector<QLabel*> AddLabels(const DialogModel& model);
    // Widens a list or a field, if need be, so that each of `texts` shows whole in it;
    // returns by how many pixels it grew.
    int WidenToHold(QWidget* control, const QStringList& texts);
    // Grows the dialog to hold every control with the template's margin on the right and
    // below, once no control runs into another.
    void FitControls();
    void KeepControlsApart();

  private:
    DialogUnits units_;
    QSize templateSize_;
};

}  // namespace brn
