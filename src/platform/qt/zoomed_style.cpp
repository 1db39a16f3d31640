#include "platform/qt/zoomed_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace brn {
namespace {

// The zoom a face stands for: 16 device pixels a zoom step.
int ZoomOfFace(const QWidget* widget) {
    const QFont font = widget ? widget->font() : QApplication::font();
    const qreal scale = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
    if (font.pixelSize() <= 0) return 1;
    return std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale / 16.0)));
}

}  // namespace

ZoomedStyle::ZoomedStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ZoomedStyle::Apply() {
    if (!qobject_cast<ZoomedStyle*>(QApplication::style())) QApplication::setStyle(new ZoomedStyle);
}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return size * ZoomOfFace(widget);
        default:
            return size;
    }
}

// The style reckons a menu item's width a little short of what it then draws the text
// in, by more the larger the face: from zoom 3 on the longest items came out shortened
// (新規…ーム). A face's height more holds them whole.
QSize ZoomedStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const {
    QSize needed = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem && option) needed.rwidth() += option->fontMetrics.height();
    return needed;
}

}  // namespace brn
