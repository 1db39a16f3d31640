#pragma once
// The drawing area below the menu bar: 374 x 356 pixels on which the screens draw, and
// where the keys and the mouse reach the game.
//
// The picture is kept in an image of its own, like a window's face: a requested repaint
// draws the current screen into it, over a cleared image or over what it showed before,
// and the widget only ever shows the image.

#include <QImage>
#include <QWidget>
#include <optional>

#include "shell/shell.h"

namespace brn {

// The game key of a key press: the 8 of the main row and the letters K, I, U and O,
// with or without Shift; the keypad and every other key give none.
std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);

class GameView : public QWidget {
    Q_OBJECT

  public:
    GameView(Game& game, Shell& shell, QWidget* parent = nullptr);

    void RequestRepaint(Repaint kind);
    // What the player sees now.
    const QImage& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    Game& game_;
    Shell& shell_;
    QImage picture_;
    bool repaintPending_ = true;
    bool erasePending_ = true;
};

}  // namespace brn
