#pragma once
// What every dialog of the game keeps at any zoom and in any style: each control inside
// the dialog and clear of the others, and every name shown whole in its list or field.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <string>

namespace brn::testing {

inline std::string Describe(const QWidget* control) {
    std::string text = control->objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text += " " + button->text().toStdString();
    return text + " at (" + std::to_string(control->x()) + ", " + std::to_string(control->y()) + ", " +
           std::to_string(control->width()) + " x " + std::to_string(control->height()) + ")";
}

// Inside the dialog, none running into another, and a check or radio button's indicator
// at least half as tall as its text.
inline void ExpectControlsInside(QDialog& dialog) {
    QList<QWidget*> controls;
    for (QWidget* control : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || !control->isVisible()) continue;
        controls << control;
        EXPECT_TRUE(dialog.rect().contains(control->geometry()))
            << dialog.windowTitle().toStdString() << ": control " << Describe(control) << " outside " << dialog.width()
            << " x " << dialog.height();
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, radio);
            EXPECT_GE(2 * indicator, radio->fontMetrics().height()) << Describe(radio) << ": indicator " << indicator;
            EXPECT_GE(radio->width(), radio->sizeHint().width()) << Describe(radio);
        }
    }
    // A control beside another, to its right on the same rows, starts where the other ends.
    for (QWidget* a : controls) {
        for (QWidget* b : controls) {
            const QRect left = a->geometry();
            const QRect right = b->geometry();
            const bool sideBySide = left.top() <= right.bottom() && right.top() <= left.bottom();
            if (!sideBySide || right.left() <= left.left()) continue;
            EXPECT_LT(left.right(), right.left())
                << dialog.windowTitle().toStdString() << ": " << Describe(a) << " runs into " << Describe(b);
        }
    }
}

// A list line is drawn in the list's viewport less the style's text margin on each side;
// a line wider than that is elided (or cut off at the viewport's edge).
inline void ExpectLinesWhole(QListWidget* list) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QFontMetrics metrics(list->font());
    const int room = list->viewport()->width() - 2 * margin;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        EXPECT_EQ(metrics.elidedText(text, Qt::ElideRight, room), text)
            << "row " << row << " (" << text.toStdString() << ") needs " << metrics.horizontalAdvance(text)
            << " pixels, has " << room;
    }
}

// A field shows its text whole when the text fits between its margins and frame.
inline void ExpectFieldWhole(QLineEdit* field) {
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    const QMargins margins = field->textMargins();
    const int room = field->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), room) << field->text().toStdString();
}

}  // namespace brn::testing
