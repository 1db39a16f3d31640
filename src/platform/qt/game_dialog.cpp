#include "platform/qt/game_dialog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

namespace brn {
namespace {

// Rounds a * b / c to the nearest integer, as dialog units are converted.
int MulDiv(int a, int b, int c) { return (a * b * 2 + c) / (2 * c); }

}  // namespace

DialogUnits DialogUnits::Of(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    DialogUnits units;
    units.baseX = (alphabetWidth / 26 + 1) / 2;
    units.baseY = metrics.height();
    return units;
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    return QRect(MulDiv(x, baseX, 4), MulDiv(y, baseY, 8), MulDiv(width, baseX, 4), MulDiv(height, baseY, 8));
}

GameDialog::GameDialog(QWidget* parent, const QString& caption, int widthUnits, int heightUnits)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      units_(DialogUnits::Of(font())) {
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(units_.Rect(0, 0, widthUnits, heightUnits).size());
}

void GameDialog::Place(QWidget* control, int x, int y, int width, int height, int id) {
    control->setParent(this);
    QRect place = units_.Rect(x, y, width, height);
    if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control))
        place.setWidth(std::max(place.width(), control->sizeHint().width()));
    control->setGeometry(place);
    if (id != 0) control->setObjectName(QString::number(id));
}

QLabel* GameDialog::AddLabel(const QString& text, int x, int y, int width, int height, int id) {
    auto* label = new QLabel(text);
    Place(label, x, y, width, height, id);
    return label;
}

}  // namespace brn
