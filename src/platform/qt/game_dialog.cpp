#include "platform/qt/game_dialog.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace brn {
namespace {

// Rounds a * b / c to the nearest integer, as dialog units are converted.
int MulDiv(int a, int b, int c) { return (a * b * 2 + c) / (2 * c); }

// The template keeps its controls 7 units from the dialog's edges.
constexpr int kMarginUnits = 7;

// The width a list or a field needs so that `text` shows whole: the text, the item's or
// the field's own margins, the frame and a vertical scroll bar that is always there.
int WidthToHold(QWidget* control, const QString& text) {
    const int textWidth = control->fontMetrics().horizontalAdvance(text);
    QStyle* style = control->style();
    const int focusMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, control) + 1;
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        const QMargins margins = field->textMargins();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
        // QLineEdit keeps two pixels of its own on each side of the text.
        return textWidth + margins.left() + margins.right() + 2 * frame + 2 * 2 + 2 * focusMargin;
    }
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    const int frame = area ? area->frameWidth() : 0;
    const int scrollBar = area && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                              ? area->verticalScrollBar()->sizeHint().width()
                              : 0;
    return textWidth + 2 * focusMargin + 2 * frame + scrollBar;
}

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
      units_(DialogUnits::Of(font())),
      templateSize_(units_.Rect(0, 0, widthUnits, heightUnits).size()) {
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(templateSize_);
}

GameDialog::GameDialog(QWidget* parent, const DialogModel& model)
    : GameDialog(parent, QString::fromUtf8(model.caption.data(), static_cast<qsizetype>(model.caption.size())),
                 model.widthUnits, model.heightUnits) {}

std::vector<QLabel*> GameDialog::AddLabels(const DialogModel& model) {
    std::vector<QLabel*> labels;
    for (const DialogField& field : model.fields) {
        if (field.kind != FieldKind::Label) continue;
        const QString text = QString::fromUtf8(field.text.data(), static_cast<qsizetype>(field.text.size()));
        labels.push_back(AddLabel(text, field.place.x, field.place.y, field.place.width, field.place.height, field.id));
    }
    return labels;
}

void GameDialog::showEvent(QShowEvent* event) {
    FitControls();
    QDialog::showEvent(event);
}

int GameDialog::WidenToHold(QWidget* control, const QStringList& texts) {
    int needed = 0;
    for (const QString& text : texts) needed = std::max(needed, WidthToHold(control, text));
    const int growth = std::max(0, needed - control->width());
    if (growth > 0) control->resize(needed, control->height());
    return growth;
}

namespace {

bool SideBySide(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// The first control that a control to its left has grown into, and by how much.
std::pair<QWidget*, int> FirstOverlap(const QList<QWidget*>& controls) {
    for (QWidget* left : controls) {
        for (QWidget* right : controls) {
            const QRect a = left->geometry();
            const QRect b = right->geometry();
            if (b.left() <= a.left() || !SideBySide(a, b) || a.right() < b.left()) continue;
            return {right, a.right() + 1 - b.left()};
        }
    }
    return {nullptr, 0};
}

}  // namespace

// A label or button that grew into a control to its right (the face, the zoom and the
// display scale round their widths each their own way) moves that control's column, every
// control from its left edge on, to the right.
void GameDialog::KeepControlsApart() {
    QList<QWidget*> controls;
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow()) controls << control;
    }
    for (auto [pushed, by] = FirstOverlap(controls); pushed; std::tie(pushed, by) = FirstOverlap(controls)) {
        const int column = pushed->x();
        for (QWidget* control : controls) {
            if (control->x() >= column) control->move(control->x() + by, control->y());
        }
    }
}

void GameDialog::FitControls() {
    KeepControlsApart();
    const QSize margin = units_.Rect(0, 0, kMarginUnits, kMarginUnits).size();
    QSize size = templateSize_;
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow()) continue;
        const QRect place = control->geometry();
        size = size.expandedTo(QSize(place.right() + 1 + margin.width(), place.bottom() + 1 + margin.height()));
    }
    setFixedSize(size);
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
