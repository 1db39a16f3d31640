#include "platform/qt/game_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/qt/game_keys.h"
#include "platform/qt/key_bindings_dialog.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/view_settings.h"
#include "screens/paint.h"
#include "shell/window.h"

namespace brn {
namespace {

constexpr uint32_t kBackground = 0xFFFFFFu;  // white, as a cleared window

// The logical length that covers `devicePixels` at a display scale.
int LogicalLength(int devicePixels, qreal devicePixelRatio) {
    return static_cast<int>(std::ceil(devicePixels / devicePixelRatio - 1e-9));
}

}  // namespace

GameView::GameView(const Game& game, Shell& shell, QWidget* parent)
    : QWidget(parent), game_(game), shell_(shell), pixels_(kClientWidth, kClientHeight), picture_(ImageOf(pixels_)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    SetZoom(1);
}

void GameView::SetZoom(int zoom) {
    zoom_ = zoom;
    if (!fill_) {
        const qreal scale = devicePixelRatioF();
        setFixedSize(LogicalLength(kClientWidth * zoom, scale), LogicalLength(kClientHeight * zoom, scale));
    }
    update();
}

void GameView::SetFill(bool fill) {
    fill_ = fill;
    if (fill) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        update();
    } else {
        SetZoom(zoom_);
    }
}

// The device pixels the widget covers, a part-covered one included (the paint device
// and a grab count it too), so that the picture stands in the middle of what is shown.
QSize GameView::DeviceSize() const {
    const qreal scale = devicePixelRatioF();
    return QSize(static_cast<int>(std::ceil(width() * scale - 1e-9)),
                 static_cast<int>(std::ceil(height() * scale - 1e-9)));
}

int GameView::shownZoom() const { return fill_ ? LargestPictureZoom(DeviceSize()) : zoom_; }

QRect GameView::PicturePlace() const {
    const int zoom = shownZoom();
    QRect place(0, 0, kClientWidth * zoom, kClientHeight * zoom);
    if (fill_) {
        const QSize device = DeviceSize();
        place.moveTo(std::max(0, (device.width() - place.width()) / 2),
                     std::max(0, (device.height() - place.height()) / 2));
    }
    return place;
}

void GameView::RequestRepaint(Repaint kind) {
    repaintPending_ = true;
    if (kind == Repaint::Erase) erasePending_ = true;
    update();
}

void GameView::paintEvent(QPaintEvent*) {
    const int zoom = shownZoom();
    if (repaintPending_) DrawPicture(zoom);
    if (zoom > 1 && enlarged_.width() != kClientWidth * zoom) {
        enlarged_ = QImage(kClientWidth * zoom, kClientHeight * zoom, QImage::Format_RGB32);
        ShowPicture(pixels_, PixelArea{0, 0, kClientWidth, kClientHeight}, zoom, enlarged_);
    }
    const QRect place = PicturePlace();
    // From here on the painter counts device pixels, so that every block of the picture
    // starts on a whole pixel whatever the display scale.
    QPainter painter(this);
    const qreal scale = devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    const QRect device(QPoint(0, 0), DeviceSize());
    if (!place.contains(device)) painter.fillRect(device, Qt::black);
    painter.drawImage(place.topLeft(), zoom > 1 ? enlarged_ : picture_);
}

// Draws the screen into the game's picture and copies what changed into the images shown.
void GameView::DrawPicture(int zoom) {
    PixelArea changed;
    if (erasePending_) {
        std::fill(pixels_.pixels.begin(), pixels_.pixels.end(), kBackground);
        changed = PixelArea{0, 0, kClientWidth, kClientHeight};
    }
    repaintPending_ = false;
    erasePending_ = false;
    PixelCanvas canvas(pixels_, EmbeddedBitmaps(game_.language));
    PaintScreen(game_, shell_.screen(), shell_.raceView(), canvas);
    changed = changed.United(canvas.changed());
    ShowPicture(pixels_, changed, 1, picture_);
    if (zoom > 1 && enlarged_.width() == kClientWidth * zoom) {
        ShowPicture(pixels_, changed, zoom, enlarged_);
    } else {
        enlarged_ = QImage();  // made again whole when a zoom above 1 is shown
    }
}

void GameView::keyPressEvent(QKeyEvent* event) {
    // The key by its place; the player's bindings make a game key of it in the shell.
    const std::optional<std::string_view> code = KeyCodeOf(event->key(), event->modifiers(), event->nativeScanCode());
    if (code) RememberKeyLabel(*code, *event);
    if (!code || !shell_.InputDown(*code)) QWidget::keyPressEvent(event);
}

std::optional<QPoint> GameView::GamePixelAt(QPointF position) const {
    const qreal scale = devicePixelRatioF();
    const QRect place = PicturePlace();
    const int zoom = shownZoom();
    // A position a hair's breadth short of a pixel's edge (display scales round) is on it.
    constexpr double kHair = 1e-3;
    const int x = static_cast<int>(std::floor((position.x() * scale - place.x()) / zoom + kHair));
    const int y = static_cast<int>(std::floor((position.y() * scale - place.y()) / zoom + kHair));
    if (x < 0 || y < 0 || x >= kClientWidth || y >= kClientHeight) return std::nullopt;
    return QPoint(x, y);
}

void GameView::mouseMoveEvent(QMouseEvent* event) {
    if (const std::optional<QPoint> at = GamePixelAt(event->position())) shell_.MouseMove(at->x(), at->y());
}

void GameView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const std::optional<QPoint> at = GamePixelAt(event->position())) shell_.LeftClick(at->x(), at->y());
}

}  // namespace brn
