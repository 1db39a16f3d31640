// The Qt canvas at the pixel: pictures copied exactly and opaquely, text in white cells
// on the byte grid, black on white without shades of grey.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "platform/qt/qt_canvas.h"
#include "world/sjis.h"

namespace brn {
namespace {

constexpr QRgb kBackground = 0xffff00ff;  // a colour no picture or text of the tests uses
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

// Pictures whose every pixel tells where it comes from. BITMAP8 is half transparent;
// BITMAP9 is missing.
class QtCanvasTest : public ::testing::Test {
  protected:
    QtCanvasTest() {
        tiles = Pattern(70, 60, [](int x, int y) { return qRgb(x * 3, y * 4, 77); });
        title = Pattern(380, 401, [](int x, int y) { return qRgb(x % 256, y % 256, 200); });
        QImage plan(120, 100, QImage::Format_ARGB32);
        for (int y = 0; y < plan.height(); ++y) {
            for (int x = 0; x < plan.width(); ++x) plan.setPixel(x, y, qRgba(200, x, y, 128));
        }
        EXPECT_TRUE(tiles.save(folder.filePath("BITMAP1.png")));
        EXPECT_TRUE(title.save(folder.filePath("BITMAP0.png")));
        EXPECT_TRUE(plan.save(folder.filePath("BITMAP8.png")));
    }

    static QImage Pattern(int width, int height, const std::function<QRgb(int, int)>& colour) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.setPixel(x, y, colour(x, y));
        }
        return image;
    }

    static QImage Blank(int width = 374, int height = 356) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(kBackground);
        return image;
    }

    // Paints with a canvas of its own, as one repaint does.
    void Draw(QImage& image, const std::function<void(QtCanvas&)>& paint) {
        QPainter painter(&image);
        QtCanvas canvas(painter, folder.path());
        paint(canvas);
    }

    QTemporaryDir folder;
    QImage tiles;
    QImage title;
};

TEST_F(QtCanvasTest, BlitCopiesTheRegionPixelForPixel) {
    QImage image = Blank();
    Draw(image, [](QtCanvas& canvas) { canvas.Blit(Bitmap::RaceTiles, 20, 15, 10, 15, 100, 50); });
    for (int dy = 0; dy < 15; ++dy) {
        for (int dx = 0; dx < 10; ++dx) {
            ASSERT_EQ(image.pixel(100 + dx, 50 + dy), tiles.pixel(20 + dx, 15 + dy)) << dx << "," << dy;
        }
    }
    for (QPoint outside : {QPoint(99, 50), QPoint(110, 50), QPoint(100, 49), QPoint(100, 65), QPoint(109, 65)}) {
        EXPECT_EQ(image.pixel(outside), kBackground) << outside.x() << "," << outside.y();
    }
}

// The title's region reaches past the picture's right and bottom edges: what lies
// inside the picture is copied, the rest is left alone.
TEST_F(QtCanvasTest, ARegionPastThePicturesEdgeCopiesWhatThePictureHas) {
    QImage image = Blank(400, 420);
    Draw(image, [](QtCanvas& canvas) { canvas.Blit(Bitmap::Title, 5, 40, 380, 400, 0, 0); });
    for (int y = 0; y < 420; y += 7) {
        for (int x = 0; x < 400; x += 3) {
            const bool inside = x < 375 && y < 361;
            ASSERT_EQ(image.pixel(x, y), inside ? title.pixel(x + 5, y + 40) : kBackground) << x << "," << y;
        }
    }
    EXPECT_EQ(image.pixel(374, 360), title.pixel(379, 400));
    EXPECT_EQ(image.pixel(375, 360), kBackground);
    EXPECT_EQ(image.pixel(374, 361), kBackground);
}

TEST_F(QtCanvasTest, PicturesAreCopiedOpaque) {
    QImage image = Blank();
    Draw(image, [](QtCanvas& canvas) { canvas.Blit(Bitmap::CoursePlan, 0, 0, 120, 100, 251, 41); });
    EXPECT_EQ(image.pixel(251, 41), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(251 + 119, 41 + 99), qRgb(200, 119, 99));
}

TEST_F(QtCanvasTest, AMissingPictureDrawsNothing) {
    QImage image = Blank();
    Draw(image, [](QtCanvas& canvas) {
        canvas.Blit(Bitmap::Marker, 0, 0, 6, 6, 10, 10);
        canvas.Blit(Bitmap::RaceMenu, 0, 0, 373, 355, 0, 0);
        canvas.Blit(static_cast<Bitmap>(10), 0, 0, 10, 10, 0, 0);
        canvas.Blit(static_cast<Bitmap>(-1), 0, 0, 10, 10, 0, 0);
    });
    EXPECT_EQ(image, Blank());

    QPainter painter(&image);
    QtCanvas nowhere(painter, folder.filePath("no-such-folder"));
    nowhere.Blit(Bitmap::RaceTiles, 0, 0, 10, 15, 0, 0);
    painter.end();
    EXPECT_EQ(image, Blank());
}

// Text stands in white cells 16 pixels high, 8 wide per byte, and has no grey.
TEST_F(QtCanvasTest, TextFillsOneCellPerByteInBlackAndWhite) {
    const std::string texts[] = {
        "A",
        Sjis("あ"),
        Sjis("1Ｒ a"),
        Sjis("※※※※※※※　騎手一覧　※※※※※※※"),
        Sjis("[Ｉ]キーを押すか、左クリックをしてください。"),
        Sjis("ｱｲｳ"),  // half-width katakana are one byte each
    };
    for (const std::string& text : texts) {
        const int width = 8 * static_cast<int>(text.size());
        SCOPED_TRACE(Utf8FromCp932(text).value_or("?"));
        QImage image = Blank();
        Draw(image, [&](QtCanvas& canvas) { canvas.Text(8, 20, text); });
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool inCell = x >= 8 && x < 8 + width && y >= 20 && y < 36;
                if (!inCell) {
                    ASSERT_EQ(pixel, kBackground) << x << "," << y;
                } else {
                    ASSERT_TRUE(pixel == kWhite || pixel == kBlack) << x << "," << y << " " << std::hex << pixel;
                    black += pixel == kBlack ? 1 : 0;
                }
            }
        }
        EXPECT_GT(black, 4 * width / 8);
    }
}

// A text drawn whole looks exactly like its characters drawn one by one at their byte
// columns, whatever the face's own advances.
TEST_F(QtCanvasTest, EachCharacterLandsOnItsByteColumn) {
    QImage whole = Blank();
    Draw(whole, [](QtCanvas& canvas) { canvas.Text(10, 30, Sjis("1Ｒ 安田記念  1500万円")); });
    QImage apart = Blank();
    Draw(apart, [](QtCanvas& canvas) {
        int x = 10;
        for (const char* piece : {"1", "Ｒ", " ", "安", "田", "記", "念", " ", " ", "1", "5", "0", "0", "万", "円"}) {
            const std::string bytes = Sjis(piece);
            canvas.Text(x, 30, bytes);
            x += 8 * static_cast<int>(bytes.size());
        }
    });
    EXPECT_EQ(whole, apart);
    EXPECT_NE(whole, Blank());
}

TEST_F(QtCanvasTest, TextCoversWhatWasUnderIt) {
    QImage image = Blank();
    Draw(image, [](QtCanvas& canvas) {
        canvas.Blit(Bitmap::Title, 0, 0, 374, 356, 0, 0);
        canvas.Text(0, 0, " ");
    });
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) ASSERT_EQ(image.pixel(x, y), kWhite) << x << "," << y;
    }
    EXPECT_EQ(image.pixel(8, 0), title.pixel(8, 0));
    EXPECT_EQ(image.pixel(0, 16), title.pixel(0, 16));
}

// Bytes that are no character of the code page, and a lead byte cut off at the end,
// keep their cells white and draw nothing; the readable characters still land in place.
TEST_F(QtCanvasTest, UnreadableBytesKeepTheirCells) {
    QImage image = Blank();
    Draw(image, [](QtCanvas& canvas) {
        canvas.Text(0, 0,
                    std::string("\xFF"
                                "A\x82",
                                3));
    });
    QImage alone = Blank();
    Draw(alone, [](QtCanvas& canvas) {
        canvas.Text(0, 0, " ");
        canvas.Text(8, 0, "A");
        canvas.Text(16, 0, " ");
    });
    EXPECT_EQ(image, alone);

    QImage empty = Blank();
    Draw(empty, [](QtCanvas& canvas) { canvas.Text(0, 0, ""); });
    EXPECT_EQ(empty, Blank());
}

TEST(GameFontTest, IsUnifontAtSixteenPixelsWithoutAntialiasing) {
    const QFont font = GameFont();
    EXPECT_TRUE(font.family().contains(QStringLiteral("Unifont"))) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
}

}  // namespace
}  // namespace brn
