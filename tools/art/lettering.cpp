/*
 * Turns text into one-bit masks by painting it black on white and thresholding the pixels, then
 * stamps them in one flat colour. The face is file-wide state that LetteringFace swaps for its own
 * lifetime, so one must be alive before the drawing calls it is meant to affect.
 */
#include "lettering.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <stdexcept>
#include <string>

namespace brn::art {
namespace {

constexpr int kTextHeight = 16;

Face currentFace = Face::Japanese;

QFont LoadFace(const char* path) {
    int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Checked before families.first(), which needs a non-empty list; a failed load gives id -1.
    if (id < 0 || families.isEmpty())
        throw std::runtime_error(std::string("cannot load the Unifont face from ") + path);
    QFont loaded(families.first());
    loaded.setPixelSize(kTextHeight);
    loaded.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    loaded.setHintingPreference(QFont::PreferNoHinting);
    return loaded;
}

const QFont& Unifont() {
    static const QFont japanese = LoadFace(BRN_UNIFONT_PATH);
    if (currentFace == Face::Japanese) return japanese;
    // Loaded on the first Chinese request only, though the Japanese file must load even then.
    static const QFont chinese = LoadFace(BRN_UNIFONT_CHINESE_PATH);
    return chinese;
}

}  // namespace

// Saves the previous face before replacing it, so nested scopes unwind in order.
LetteringFace::LetteringFace(Face face) : before_(currentFace) { currentFace = face; }

LetteringFace::~LetteringFace() { currentFace = before_; }

Mask TextMask(const QString& text) {
    const QFont& font = Unifont();
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(text);
    // The spare column keeps the canvas paintable when empty text gives width 0; the mask drops
    // it.
    QImage canvas(width + 1, kTextHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, hence the ascent.
        painter.drawText(0, metrics.ascent(), text);
    }
    Mask mask(width, kTextHeight);
    for (int y = 0; y < kTextHeight; ++y)
        for (int x = 0; x < width; ++x)
            if (qGray(canvas.pixel(x, y)) < 128) mask.Set(x, y);
    return mask;
}

void DrawText(QImage& image, int x, int y, const QString& text, QRgb colour) {
    Stamp(image, x, y, TextMask(text), colour);
}

void DrawTextCentred(QImage& image, const QRect& box, const QString& text, QRgb colour) {
    Mask mask = TextMask(text);
    // A 16-pixel mask in a 21-pixel box starts 5 / 2 = 2 pixels in.
    Stamp(image, box.left() + (box.width() - mask.width) / 2, box.top() + (box.height() - mask.height) / 2, mask,
          colour);
}

}  // namespace brn::art
