#pragma once
// The drawing area below the menu bar: 374 x 356 pixels on which the screens draw, and
// where the keys and the mouse reach the game.
//
// The picture is the game's own (a PixelCanvas, text included), kept like a window's
// face: a requested repaint draws the current screen into it, over a cleared picture or
// over what it showed before, and the widget only ever shows it. Only what a repaint
// changed is copied into the images shown. At zoom N the widget shows every pixel of it
// as an N x N block of device pixels, painted in device pixels so that a display scale of
// 1.25 or 1.5 still puts each block on whole pixels; mouse positions are mapped back to
// the picture's pixels. In full screen the picture stands in the middle at the largest
// zoom that fits, with black around it.

#include <QImage>
#include <QRect>
#include <QWidget>
#include <optional>

#include "platform/qt/game_keys.h"
#include "screens/pixel_canvas.h"
#include "shell/shell.h"

namespace brn {

class GameView : public QWidget {
    Q_OBJECT

  public:
    GameView(const Game& game, Shell& shell, QWidget* parent = nullptr);

    void RequestRepaint(Repaint kind);
    // What the player sees now, one pixel a game pixel.
    const QImage& picture() const { return picture_; }

    // In a window the widget is just large enough for the picture at `zoom`; in full
    // screen (`fill`) it takes the room it is given.
    void SetZoom(int zoom);
    void SetFill(bool fill);
    // The zoom shown now, and where the picture lies, in the widget's device pixels.
    int shownZoom() const;
    QRect PicturePlace() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QSize DeviceSize() const;
    void DrawPicture(int zoom);
    // The picture's pixel under a point of the widget; none outside the picture.
    std::optional<QPoint> GamePixelAt(QPointF position) const;

    const Game& game_;  // only painted: the shell changes it
    Shell& shell_;
    PixelImage pixels_;  // the game's picture
    QImage picture_;     // the same at zoom 1
    bool repaintPending_ = true;
    bool erasePending_ = true;
    int zoom_ = 1;
    bool fill_ = false;
    QImage enlarged_;  // the picture at the zoom shown, above 1; remade at a change of zoom
};

}  // namespace brn
