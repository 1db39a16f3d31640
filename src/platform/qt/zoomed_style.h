#pragma once
// The window's own parts at the zoom: the style the application runs with, whose check
// boxes' and radio buttons' indicators grow with the interface's face as the text beside
// them does (the style's own sizes are for the 16-pixel face of zoom 1), and whose menu
// items keep room for their whole text in a large face.

#include <QProxyStyle>

namespace brn {

class ZoomedStyle : public QProxyStyle {
    Q_OBJECT

  public:
    // Over the style the application has now.
    ZoomedStyle();

    // Puts a ZoomedStyle on the application, once.
    static void Apply();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

}  // namespace brn
