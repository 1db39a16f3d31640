/*
 * Supplies the game's face and pictures to the Qt side and carries pixels between QImage and the
 * game's PixelImage. Loading clears the top byte of each pixel and ShowPicture sets it again, so
 * the game's own pictures hold plain colour values. The face's family and the decoded picture sets
 * are kept in function statics, filled on first use.
 */
#include "platform/qt/qt_canvas.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "screens/bitmap_sets.h"

namespace brn {
namespace {

// Where the face comes from: the copy built into the program, else the Debian package's.
const char* const kFontFiles[] = {":/fonts/unifont_jp.otf", "/usr/share/fonts/opentype/unifont/unifont_jp.otf"};

// Takes the first listed file that Qt loads and finds a family in. The result is kept for the run,
// even an empty one, which leaves the face to Qt; so the first call must come after the
// application object exists.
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

// The top byte, which Format_RGB32 expects to be 0xFF: 0x00112233 in a PixelImage is 0xFF112233 in
// a QImage.
constexpr quint32 kOpaque = 0xFF000000u;

}  // namespace

QFont GameFont(int pixelSize) {
    QFont font(GameFontFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

// A picture is copied without transparency, as a plain block of pixels.
GameBitmaps LoadGameBitmaps(const QString& folder) {
    GameBitmaps bitmaps;
    for (std::size_t n = 0; n < bitmaps.size(); ++n) {
        const QImage image = QImage(folder + QStringLiteral("/BITMAP%1.png").arg(static_cast<int>(n)))
                                 .convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) continue;
        PixelImage& pixels = bitmaps[n];
        pixels = PixelImage(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y) {
            const auto* from = reinterpret_cast<const quint32*>(image.constScanLine(y));
            std::transform(from, from + image.width(), pixels.Row(y), [](quint32 rgb) { return rgb & ~kOpaque; });
        }
    }
    return bitmaps;
}

QString EmbeddedBitmapFolder(Language language) {
    const std::string_view subfolder = BitmapSetSubfolder(language);
    const QString folder = QStringLiteral(":/bitmaps");
    return subfolder.empty() ? folder
                             : folder + QLatin1Char('/') +
                                   QString::fromLatin1(subfolder.data(), static_cast<qsizetype>(subfolder.size()));
}

// The replay's worker thread reads a set through a pointer taken here, so a set once filled must
// stay as it is.
const GameBitmaps& EmbeddedBitmaps(Language language) {
    // Each language's set, decoded on its first use; a language whose set is not built in
    // yet shows its fallback's.
    static std::array<std::optional<GameBitmaps>, kLanguageCount> sets;
    std::optional<GameBitmaps>& set = sets[LanguageIndex(language)];
    if (!set) {
        const QString folder = EmbeddedBitmapFolder(language);
        // Only BITMAP0.png is looked for. The fallback's set is returned from its own slot and
        // this language's stays empty, so nothing is decoded twice. A language that is its own
        // fallback skips the check, which ends the recursion.
        const Language fallback = RowOf(language).fallback;
        if (fallback != language && !QFile::exists(folder + QStringLiteral("/BITMAP0.png")))
            return EmbeddedBitmaps(fallback);
        set = LoadGameBitmaps(folder);
    }
    return *set;
}

void ShowPicture(const PixelImage& picture, const PixelArea& area, int zoom, QImage& shown) {
    // The far edges are taken from the area's unclipped corner, so clipping at the left or top
    // does not move them: left -2 and width 5 show columns 0 to 2.
    const int right = std::min(area.left + area.width, picture.width);
    const int bottom = std::min(area.top + area.height, picture.height);
    const int left = std::max(area.left, 0);
    // Each picture row is widened once, into the first of its zoom lines, and that line is copied
    // to the others. At zoom 2, columns 3 and 4 start at pixel 6 and fill 4 pixels, so 16 bytes
    // are copied.
    const auto lineBytes = static_cast<std::size_t>(right - left) * static_cast<std::size_t>(zoom) * sizeof(quint32);
    for (int y = std::max(area.top, 0); y < bottom; ++y) {
        const uint32_t* from = picture.Row(y);
        auto* row = reinterpret_cast<quint32*>(shown.scanLine(y * zoom)) + left * zoom;
        for (int x = left; x < right; ++x) {
            const quint32 pixel = from[x] | kOpaque;
            for (int k = 0; k < zoom; ++k) *row++ = pixel;
        }
        const uchar* first = shown.constScanLine(y * zoom) + static_cast<std::size_t>(left * zoom) * sizeof(quint32);
        for (int k = 1; k < zoom; ++k) {
            std::memcpy(shown.scanLine(y * zoom + k) + static_cast<std::size_t>(left * zoom) * sizeof(quint32), first,
                        lineBytes);
        }
    }
}

QImage ImageOf(const PixelImage& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    ShowPicture(picture, PixelArea{0, 0, picture.width, picture.height}, 1, image);
    return image;
}

}  // namespace brn
