// The game's picture on the Qt side: the pictures decoded opaque, the picture shown in
// whole zoom x zoom blocks, and the game's glyphs against the face as Qt draws it, for
// every character of the code page.

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/qt/qt_canvas.h"
#include "screens/glyphs.h"
#include "world/sjis.h"

namespace brn {
namespace {

TEST(LoadGameBitmapsTest, DecodesOpaqueAndLeavesMissingPicturesEmpty) {
    QTemporaryDir folder;
    QImage plan(120, 100, QImage::Format_ARGB32);
    for (int y = 0; y < plan.height(); ++y) {
        for (int x = 0; x < plan.width(); ++x) plan.setPixel(x, y, qRgba(200, x, y, 128));
    }
    ASSERT_TRUE(plan.save(folder.filePath("BITMAP8.png")));
    const GameBitmaps bitmaps = LoadGameBitmaps(folder.path());
    ASSERT_EQ(bitmaps[8].width, 120);
    ASSERT_EQ(bitmaps[8].height, 100);
    EXPECT_EQ(bitmaps[8].At(0, 0), 0xC80000u);
    EXPECT_EQ(bitmaps[8].At(119, 99), 0xC87763u);
    EXPECT_EQ(bitmaps[9].width, 0);
    EXPECT_TRUE(bitmaps[9].pixels.empty());
}

TEST(EmbeddedBitmapsTest, HoldEveryPicture) {
    for (Language language : {Language::Japanese, Language::English}) {
        for (const PixelImage& bitmap : EmbeddedBitmaps(language)) EXPECT_GT(bitmap.width, 0);
        EXPECT_EQ(EmbeddedBitmaps(language)[3].width, kPictureWidth);
        EXPECT_EQ(EmbeddedBitmaps(language)[3].height, kPictureHeight);
    }
}

// Both sets are built in, each the committed folder's, with the same sizes; the lettered
// pictures differ between them, the others do not.
TEST(EmbeddedBitmapsTest, EachLanguageHasItsCommittedSet) {
    const GameBitmaps& japanese = EmbeddedBitmaps(Language::Japanese);
    const GameBitmaps& english = EmbeddedBitmaps(Language::English);
    EXPECT_EQ(EmbeddedBitmapFolder(Language::Japanese), QStringLiteral(":/bitmaps"));
    EXPECT_EQ(EmbeddedBitmapFolder(Language::English), QStringLiteral(":/bitmaps/en"));
    EXPECT_TRUE(japanese == LoadGameBitmaps(QStringLiteral(BRN_SOURCE_DIR "/resources/bitmaps")));
    EXPECT_TRUE(english == LoadGameBitmaps(QStringLiteral(BRN_SOURCE_DIR "/resources/bitmaps/en")));
    for (std::size_t n = 0; n < japanese.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(english[n].width, japanese[n].width);
        EXPECT_EQ(english[n].height, japanese[n].height);
        const bool lettered = n == 0 || n == 2 || n == 3 || n == 5 || n == 6 || n == 7;
        EXPECT_EQ(english[n] == japanese[n], !lettered);
    }
}

// Every pixel of the area as a whole zoom x zoom block; nothing outside the area moves.
TEST(ShowPictureTest, CopiesTheAreaInWholeBlocks) {
    PixelImage picture(10, 8);
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x)
            picture.At(x, y) = static_cast<uint32_t>(x * 20) << 8 | static_cast<uint32_t>(y * 30);
    }
    for (int zoom : {1, 2, 3, 4}) {
        SCOPED_TRACE(zoom);
        QImage shown(10 * zoom, 8 * zoom, QImage::Format_RGB32);
        shown.fill(qRgb(255, 0, 255));
        const PixelArea area{3, 2, 4, 5};
        ShowPicture(picture, area, zoom, shown);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const int px = x / zoom;
                const int py = y / zoom;
                const bool inside = px >= 3 && px < 7 && py >= 2 && py < 7;
                ASSERT_EQ(shown.pixel(x, y), inside ? 0xFF000000u | picture.At(px, py) : qRgb(255, 0, 255))
                    << x << "," << y;
            }
        }
    }
    EXPECT_EQ(ImageOf(picture).pixel(9, 7), 0xFF000000u | picture.At(9, 7));
    EXPECT_EQ(ImageOf(picture).format(), QImage::Format_RGB32);
}

TEST(GameFontTest, IsUnifontAtSixteenPixelsWithoutAntialiasing) {
    const QFont font = GameFont();
    EXPECT_TRUE(font.family().contains(QStringLiteral("Unifont"))) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
}

// One character as the window drew text before the game drew its own: a white cell of
// the character's bytes, then the face's glyph through QPainter, black, at the cell's left
// on the face's baseline.
QImage DrawnByQt(const QRawFont& face, const std::string& bytes, int cellWidth) {
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, cellWidth, 16), Qt::white);
    const std::optional<std::string> utf8 = Utf8FromCp932(bytes);
    const QList<uint> points =
        utf8 ? QString::fromUtf8(utf8->data(), static_cast<qsizetype>(utf8->size())).toUcs4() : QList<uint>();
    if (points.size() != 1 || points[0] == 0 || points[0] > 0xFFFF) return image;
    const QChar character(static_cast<char16_t>(points[0]));
    quint32 glyph = 0;
    int count = 1;
    if (!face.glyphIndexesForChars(&character, 1, &glyph, &count) || count != 1 || glyph == 0) return image;
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, face.ascent())});
    painter.setPen(Qt::black);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return image;
}

// Every code of the code page, one byte and pairs: the game's glyph is the face's as Qt
// draws it, pixel for pixel, and a character the game's table lacks the face lacks too
// (the game draws it as a box).
TEST(GameGlyphsTest, EqualTheFaceAsQtDrawsIt) {
    const QRawFont face = QRawFont::fromFont(GameFont());
    ASSERT_TRUE(face.isValid());
    std::vector<std::string> codes;
    for (int byte = 0; byte < 0x100; ++byte) {
        if (!IsSjisLeadByte(static_cast<unsigned char>(byte))) codes.emplace_back(1, static_cast<char>(byte));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsSjisLeadByte(static_cast<unsigned char>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail)
            codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
    const GameBitmaps none;
    int differing = 0;
    for (const std::string& bytes : codes) {
        const std::optional<std::string> utf8 = Utf8FromCp932(bytes);
        if (!utf8) continue;  // no character
        const QImage qt = DrawnByQt(face, bytes, 8 * static_cast<int>(bytes.size()));
        std::size_t at = 0;
        const std::optional<char32_t> character = NextUtf8CodePoint(*utf8, at);
        QImage ours;
        if (character && !GlyphOfCharacter(*character)) {
            ours = DrawnByQt(face, {}, 8 * static_cast<int>(bytes.size()));  // a white cell
        } else {
            PixelImage picture(32, 16, 0xFF00FFu);
            PixelCanvas canvas(picture, none);
            canvas.Text(0, 0, *utf8);
            ours = ImageOf(picture);
        }
        if (ours == qt) continue;
        ++differing;
        ADD_FAILURE() << "code " << std::hex
                      << (bytes.size() == 1 ? static_cast<uint8_t>(bytes[0])
                                            : (static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1])));
        if (differing > 20) break;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace brn
