#include "platform/qt/qt_canvas.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <utility>
#include <vector>

#include "world/sjis.h"

namespace brn {
namespace {

constexpr int32_t kNarrowWidth = 8;  // one byte
constexpr int32_t kWideWidth = 16;   // two bytes

// Where the face comes from: the copy built into the program, else the Debian package's.
const char* const kFontFiles[] = {":/fonts/unifont_jp.otf", "/usr/share/fonts/opentype/unifont/unifont_jp.otf"};

QString GameFontFamily() {
    static const QString family = [] {
        for (const char* file : kFontFiles) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            if (id < 0) continue;
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) return families.first();
        }
        return QString();
    }();
    return family;
}

// One character of a text: its code point, and where its cell starts and how wide it is.
struct Cell {
    char32_t codePoint;
    int32_t x;
    int32_t width;
};

char32_t CodePointOf(std::string_view cp932Char) {
    const std::optional<std::string> utf8 = Utf8FromCp932(cp932Char);
    if (!utf8) return 0;
    const QString text = QString::fromUtf8(utf8->data(), static_cast<qsizetype>(utf8->size()));
    return text.isEmpty() ? 0 : text.toUcs4().value(0);
}

// Splits the bytes into characters on the byte grid. A byte that cannot be read, or a
// lead byte cut off at the end, keeps its white cell and draws no glyph.
std::vector<Cell> LayOut(std::string_view cp932) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t bytes = IsSjisLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
        characters.push_back(cp932.substr(i, bytes));
        i += bytes;
    }

    // Code page 932 gives one code point per character: convert the text in one go, and
    // only a text that does not convert character by character.
    QList<uint> codePoints;
    if (const std::optional<std::string> utf8 = Utf8FromCp932(cp932)) {
        codePoints = QString::fromUtf8(utf8->data(), static_cast<qsizetype>(utf8->size())).toUcs4();
    }
    const bool whole = codePoints.size() == static_cast<qsizetype>(characters.size());

    std::vector<Cell> cells;
    cells.reserve(characters.size());
    int32_t x = 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const int32_t width = characters[k].size() == 2 ? kWideWidth : kNarrowWidth;
        const char32_t codePoint =
            whole ? static_cast<char32_t>(codePoints[static_cast<qsizetype>(k)]) : CodePointOf(characters[k]);
        cells.push_back(Cell{codePoint, x, width});
        x += width;
    }
    return cells;
}

QString BitmapFile(const QString& folder, Bitmap bitmap) {
    return folder + QStringLiteral("/BITMAP") + QString::number(static_cast<int>(bitmap)) + QStringLiteral(".png");
}

// The pictures are decoded once for the run and kept in Qt's pixmap cache, so that
// loading them again at every repaint costs a look-up. A picture is copied without
// transparency, as a plain block of pixels.
QPixmap LoadPicture(const QString& file) {
    const QString key = QStringLiteral("brn:") + file;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    const QImage image(file);
    if (image.isNull()) return QPixmap();
    picture = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    QPixmapCache::insert(key, picture);
    return picture;
}

}  // namespace

QFont GameFont(int pixelSize) {
    QFont font(GameFontFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

QtCanvas::QtCanvas(QPainter& painter, QString bitmapFolder)
    : painter_(painter), bitmapFolder_(std::move(bitmapFolder)), font_(QRawFont::fromFont(GameFont())) {}

const QPixmap& QtCanvas::Picture(Bitmap bitmap) {
    std::optional<QPixmap>& picture = pictures_.at(static_cast<std::size_t>(bitmap));
    if (!picture) picture = LoadPicture(BitmapFile(bitmapFolder_, bitmap));
    return *picture;
}

void QtCanvas::Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
                    int32_t dstY) {
    if (static_cast<int32_t>(bitmap) < 0 || static_cast<std::size_t>(bitmap) >= pictures_.size()) return;
    const QPixmap& picture = Picture(bitmap);
    if (picture.isNull()) return;
    // Only the part of the region inside the picture is copied: the title's region, for
    // one, reaches past the picture's edge, outside the window.
    const QRect region = QRect(srcX, srcY, width, height).intersected(picture.rect());
    if (region.isEmpty()) return;
    painter_.drawPixmap(QPoint(dstX + region.x() - srcX, dstY + region.y() - srcY), picture, region);
}

void QtCanvas::Text(int32_t x, int32_t y, std::string_view cp932) {
    const std::vector<Cell> cells = LayOut(cp932);
    if (cells.empty()) return;
    const int32_t textWidth = cells.back().x + cells.back().width;
    painter_.fillRect(QRect(x, y, textWidth, kCellHeight), Qt::white);
    if (!font_.isValid()) return;

    QVector<quint32> glyphs;
    QVector<QPointF> positions;
    const qreal baseline = y + font_.ascent();
    for (const Cell& cell : cells) {
        // Code page 932 reaches no further than the basic plane.
        if (cell.codePoint == 0 || cell.codePoint > 0xFFFF) continue;
        const QChar character(static_cast<char16_t>(cell.codePoint));
        quint32 glyph = 0;
        int count = 1;
        if (!font_.glyphIndexesForChars(&character, 1, &glyph, &count) || count != 1 || glyph == 0) continue;
        glyphs.push_back(glyph);
        positions.push_back(QPointF(x + cell.x, baseline));
    }
    if (glyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter_.setPen(Qt::black);
    painter_.drawGlyphRun(QPointF(0, 0), run);
}

}  // namespace brn
