#include "platform/qt/game_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qt_canvas.h"
#include "screens/paint.h"
#include "shell/window.h"

namespace brn {
namespace {

// The X11 key code of the 8 of the main row, whatever Shift turns it into ("*" on a US
// keyboard, "(" on a Japanese one).
constexpr quint32 kX11MainRowEight = 17;

}  // namespace

std::optional<GameKey> GameKeyOf(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode) {
    if (modifiers & Qt::KeypadModifier) return std::nullopt;
    switch (qtKey) {
        case Qt::Key_8:
            return GameKey::Eight;
        case Qt::Key_K:
            return GameKey::K;
        case Qt::Key_I:
            return GameKey::I;
        case Qt::Key_U:
            return GameKey::U;
        case Qt::Key_O:
            return GameKey::O;
        case Qt::Key_R:
            return GameKey::R;
        default:
            break;
    }
    if ((modifiers & Qt::ShiftModifier) && nativeScanCode == kX11MainRowEight) return GameKey::Eight;
    return std::nullopt;
}

GameView::GameView(Game& game, Shell& shell, QWidget* parent)
    : QWidget(parent), game_(game), shell_(shell), picture_(kClientWidth, kClientHeight, QImage::Format_RGB32) {
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    picture_.fill(Qt::white);
}

void GameView::RequestRepaint(Repaint kind) {
    repaintPending_ = true;
    if (kind == Repaint::Erase) erasePending_ = true;
    update();
}

void GameView::paintEvent(QPaintEvent*) {
    if (repaintPending_) {
        if (erasePending_) picture_.fill(Qt::white);
        repaintPending_ = false;
        erasePending_ = false;
        QPainter onPicture(&picture_);
        QtCanvas canvas(onPicture);
        PaintScreen(game_, shell_.screen(), shell_.raceView(), canvas);
    }
    QPainter(this).drawImage(0, 0, picture_);
}

void GameView::keyPressEvent(QKeyEvent* event) {
    const std::optional<GameKey> key = GameKeyOf(event->key(), event->modifiers(), event->nativeScanCode());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    shell_.KeyDown(*key);
}

void GameView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    shell_.MouseMove(at.x(), at.y());
}

void GameView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    shell_.LeftClick(at.x(), at.y());
}

}  // namespace brn
