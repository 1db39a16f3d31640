#include "platform/qt/zoomed_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace brn {

ZoomedStyle::ZoomedStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ZoomedStyle::Apply(int zoom) {
    auto* style = qobject_cast<ZoomedStyle*>(QApplication::style());
    if (!style) {
        style = new ZoomedStyle;
        QApplication::setStyle(style);
    }
    style->zoom_ = zoom;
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
            return size * zoom_;
        default:
            return size;
    }
}

}  // namespace brn
