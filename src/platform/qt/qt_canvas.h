#pragma once
// The screens' canvas on a QPainter: opaque copies of regions of the game's pictures,
// and code page 932 text in GNU Unifont's Japanese face at 16 pixels, black on white
// cells, laid out by bytes (8 pixels for a one-byte character, 16 for a two-byte one)
// so that every screen's columns hold whatever the glyphs' own widths.

#include <QFont>
#include <QPixmap>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "screens/canvas.h"

class QPainter;

namespace brn {

// The embedded face (`:/fonts/unifont_jp.otf`), or the installed one when the program
// was built without it; 16 pixels unless told, no antialiasing.
QFont GameFont(int pixelSize = 16);

class QtCanvas : public Canvas {
  public:
    static constexpr int32_t kCellHeight = 16;

    // One canvas serves one repaint: the pictures a screen uses are loaded on their first
    // copy and let go with the canvas. They are read from `bitmapFolder` as BITMAPn.png.
    explicit QtCanvas(QPainter& painter, QString bitmapFolder = QStringLiteral(":/bitmaps"));

    void Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
              int32_t dstY) override;
    void Text(int32_t x, int32_t y, std::string_view cp932) override;

  private:
    // Null when the picture cannot be loaded: its copies then draw nothing.
    const QPixmap& Picture(Bitmap bitmap);

    QPainter& painter_;
    QString bitmapFolder_;
    std::array<std::optional<QPixmap>, 10> pictures_;
    QRawFont font_;
};

}  // namespace brn
