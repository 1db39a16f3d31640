// The game's canvas at the pixel: pictures copied exactly and opaquely, text in white
// cells on the byte grid, black on white and nothing else, and the changed area.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/pixel_canvas.h"
#include "world/sjis.h"

namespace brn {
namespace {

constexpr uint32_t kBackground = 0xFF00FFu;  // a colour no picture or text of the tests uses
constexpr uint32_t kWhite = 0xFFFFFFu;
constexpr uint32_t kBlack = 0x000000u;

PixelImage Pattern(int32_t width, int32_t height, const std::function<uint32_t(int32_t, int32_t)>& colour) {
    PixelImage image(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) image.At(x, y) = colour(x, y);
    }
    return image;
}

PixelImage Blank(int32_t width = kPictureWidth, int32_t height = kPictureHeight) {
    return PixelImage(width, height, kBackground);
}

// Pictures whose every pixel tells where it comes from; BITMAP9 is missing.
class PixelCanvasTest : public ::testing::Test {
  protected:
    PixelCanvasTest() {
        bitmaps[1] =
            Pattern(70, 60, [](int32_t x, int32_t y) { return uint32_t(x * 3) << 16 | uint32_t(y * 4) << 8 | 77; });
        bitmaps[0] = Pattern(
            380, 401, [](int32_t x, int32_t y) { return uint32_t(x % 256) << 16 | uint32_t(y % 256) << 8 | 200; });
    }

    PixelArea Draw(PixelImage& image, const std::function<void(PixelCanvas&)>& paint) {
        PixelCanvas canvas(image, bitmaps);
        paint(canvas);
        return canvas.changed();
    }

    GameBitmaps bitmaps;
};

TEST_F(PixelCanvasTest, BlitCopiesTheRegionPixelForPixel) {
    PixelImage image = Blank();
    const PixelArea changed =
        Draw(image, [](PixelCanvas& canvas) { canvas.Blit(Bitmap::RaceTiles, 20, 15, 10, 15, 100, 50); });
    for (int32_t dy = 0; dy < 15; ++dy) {
        for (int32_t dx = 0; dx < 10; ++dx) {
            ASSERT_EQ(image.At(100 + dx, 50 + dy), bitmaps[1].At(20 + dx, 15 + dy)) << dx << "," << dy;
        }
    }
    for (auto [x, y] : {std::pair{99, 50}, {110, 50}, {100, 49}, {100, 65}, {109, 65}}) {
        EXPECT_EQ(image.At(x, y), kBackground) << x << "," << y;
    }
    EXPECT_EQ(changed, (PixelArea{100, 50, 10, 15}));
}

// The title's region reaches past the picture's right and bottom edges: what lies
// inside the picture is copied, the rest is left alone.
TEST_F(PixelCanvasTest, ARegionPastThePicturesEdgeCopiesWhatThePictureHas) {
    PixelImage image = Blank(400, 420);
    const PixelArea changed =
        Draw(image, [](PixelCanvas& canvas) { canvas.Blit(Bitmap::Title, 5, 40, 380, 400, 0, 0); });
    for (int32_t y = 0; y < 420; y += 7) {
        for (int32_t x = 0; x < 400; x += 3) {
            const bool inside = x < 375 && y < 361;
            ASSERT_EQ(image.At(x, y), inside ? bitmaps[0].At(x + 5, y + 40) : kBackground) << x << "," << y;
        }
    }
    EXPECT_EQ(image.At(374, 360), bitmaps[0].At(379, 400));
    EXPECT_EQ(image.At(375, 360), kBackground);
    EXPECT_EQ(image.At(374, 361), kBackground);
    EXPECT_EQ(changed, (PixelArea{0, 0, 375, 361}));
}

// Regions that start left of or above the picture, or reach out of the target.
TEST_F(PixelCanvasTest, ARegionIsClippedOnEverySide) {
    PixelImage image = Blank(40, 30);
    const PixelArea changed = Draw(image, [](PixelCanvas& canvas) {
        canvas.Blit(Bitmap::RaceTiles, -3, -2, 10, 10, 5, 5);  // starts before the picture
        canvas.Blit(Bitmap::RaceTiles, 0, 0, 10, 10, -4, 25);  // out of the target's left and bottom
    });
    EXPECT_EQ(image.At(7, 6), kBackground);
    EXPECT_EQ(image.At(8, 7), bitmaps[1].At(0, 0));
    EXPECT_EQ(image.At(14, 14), bitmaps[1].At(6, 7));
    EXPECT_EQ(image.At(15, 15), kBackground);
    EXPECT_EQ(image.At(0, 25), bitmaps[1].At(4, 0));
    EXPECT_EQ(image.At(5, 29), bitmaps[1].At(9, 4));
    EXPECT_EQ(image.At(6, 29), kBackground);
    EXPECT_EQ(changed, (PixelArea{0, 7, 15, 23}));
}

TEST_F(PixelCanvasTest, AMissingPictureDrawsNothing) {
    PixelImage image = Blank();
    const PixelArea changed = Draw(image, [](PixelCanvas& canvas) {
        canvas.Blit(Bitmap::Marker, 0, 0, 6, 6, 10, 10);
        canvas.Blit(static_cast<Bitmap>(10), 0, 0, 10, 10, 0, 0);
        canvas.Blit(static_cast<Bitmap>(-1), 0, 0, 10, 10, 0, 0);
    });
    EXPECT_EQ(image, Blank());
    EXPECT_TRUE(changed.empty());
}

// Text stands in white cells 16 pixels high, 8 wide per byte, and has no grey.
// A character takes the cells of its code page 932 form, one for each byte, or for one
// code page 932 lacks the cells of its glyph.
TEST_F(PixelCanvasTest, TextFillsOneCellPerByteInBlackAndWhite) {
    const std::pair<std::string, int32_t> texts[] = {
        {"A", 1},
        {"あ", 2},
        {"1Ｒ a", 5},
        {"※※※※※※※　騎手一覧　※※※※※※※", 40},
        {"[Ｉ]キーを押すか、左クリックをしてください。", 44},
        {"ｱｲｳ", 3},  // half-width katakana are one byte each
        {"Ŧĥé", 3},
        {"赛马", 4},
    };
    for (const auto& [text, cells] : texts) {
        const int32_t width = 8 * cells;
        SCOPED_TRACE(text);
        if (const std::optional<std::string> cp932 = Cp932FromUtf8(text)) {
            EXPECT_EQ(static_cast<int32_t>(cp932->size()), cells);
        }
        PixelImage image = Blank();
        const PixelArea changed = Draw(image, [&](PixelCanvas& canvas) { canvas.Text(8, 20, text); });
        int32_t black = 0;
        for (int32_t y = 0; y < image.height; ++y) {
            for (int32_t x = 0; x < image.width; ++x) {
                const uint32_t pixel = image.At(x, y);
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
        EXPECT_EQ(changed, (PixelArea{8, 20, width, 16}));
    }
}

// A text drawn whole looks exactly like its characters drawn one by one at their byte
// columns.
TEST_F(PixelCanvasTest, EachCharacterLandsOnItsByteColumn) {
    PixelImage whole = Blank();
    Draw(whole, [](PixelCanvas& canvas) { canvas.Text(10, 30, "1Ｒ 安田記念  1500万円"); });
    PixelImage apart = Blank();
    Draw(apart, [](PixelCanvas& canvas) {
        int32_t x = 10;
        for (const char* piece : {"1", "Ｒ", " ", "安", "田", "記", "念", " ", " ", "1", "5", "0", "0", "万", "円"}) {
            canvas.Text(x, 30, piece);
            x += 8 * static_cast<int32_t>(Cp932FromOwnText(piece).size());
        }
    });
    EXPECT_EQ(whole, apart);
    EXPECT_NE(whole, Blank());
}

TEST_F(PixelCanvasTest, TextCoversWhatWasUnderIt) {
    PixelImage image = Blank();
    Draw(image, [](PixelCanvas& canvas) {
        canvas.Blit(Bitmap::Title, 0, 0, 374, 356, 0, 0);
        canvas.Text(0, 0, " ");
    });
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 8; ++x) ASSERT_EQ(image.At(x, y), kWhite) << x << "," << y;
    }
    EXPECT_EQ(image.At(8, 0), bitmaps[0].At(8, 0));
    EXPECT_EQ(image.At(0, 16), bitmaps[0].At(0, 16));
}

// Bytes that are no character of the code page, and a lead byte cut off at the end,
// keep their cells white and draw nothing; the readable characters still land in place.
// A byte that starts no UTF-8 character takes a cell of its own, drawn as the box of a
// character without a glyph (Thai's first letter, which no text of the game uses).
TEST_F(PixelCanvasTest, UnreadableBytesKeepTheirCells) {
    PixelImage image = Blank();
    Draw(image, [](PixelCanvas& canvas) {
        canvas.Text(0, 0,
                    std::string("\xFF"
                                "A\x82",
                                3));
        canvas.Text(0, 20,
                    std::string("\x81\x20"
                                "A",
                                3));  // code page 932 bytes given as UTF-8
    });
    PixelImage alone = Blank();
    Draw(alone, [](PixelCanvas& canvas) {
        canvas.Text(0, 0, "\u0E01");
        canvas.Text(8, 0, "A");
        canvas.Text(16, 0, "\u0E01");
        canvas.Text(0, 20, "\u0E01 A");
    });
    EXPECT_EQ(image, alone);
    EXPECT_NE(image, Blank(image.width, image.height));

    PixelImage empty = Blank();
    EXPECT_TRUE(Draw(empty, [](PixelCanvas& canvas) { canvas.Text(0, 0, ""); }).empty());
    EXPECT_EQ(empty, Blank());
}

// Text at the picture's edges draws what falls inside.
TEST_F(PixelCanvasTest, TextIsClippedAtTheEdges) {
    PixelImage image = Blank(20, 10);
    const PixelArea changed = Draw(image, [](PixelCanvas& canvas) { canvas.Text(-4, -8, "あい"); });
    EXPECT_EQ(changed, (PixelArea{0, 0, 20, 8}));
    EXPECT_EQ(image.At(0, 8), kBackground);
    PixelImage reference = Blank(40, 30);
    Draw(reference, [](PixelCanvas& canvas) { canvas.Text(0, 0, "あい"); });
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(image.At(x, y), reference.At(x + 4, y + 8)) << x << "," << y;
    }
}

TEST(PixelAreaTest, UnitesRectangles) {
    EXPECT_EQ((PixelArea{1, 2, 3, 4}.United(PixelArea{10, 0, 2, 2})), (PixelArea{1, 0, 11, 6}));
    EXPECT_EQ((PixelArea{10, 0, 2, 2}.United(PixelArea{1, 2, 3, 4})), (PixelArea{1, 0, 11, 6}));
    EXPECT_EQ((PixelArea{}.United(PixelArea{5, 5, 1, 1})), (PixelArea{5, 5, 1, 1}));
    EXPECT_EQ((PixelArea{5, 5, 1, 1}.United(PixelArea{})), (PixelArea{5, 5, 1, 1}));
}

TEST(ZoomedTest, MakesEveryPixelASquare) {
    PixelImage image(2, 1);
    image.At(0, 0) = 0x123456u;
    image.At(1, 0) = 0xABCDEFu;
    const PixelImage zoomed = Zoomed(image, 3);
    ASSERT_EQ(zoomed.width, 6);
    ASSERT_EQ(zoomed.height, 3);
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(zoomed.At(x, y), x < 3 ? 0x123456u : 0xABCDEFu) << x << "," << y;
    }
    EXPECT_EQ(Zoomed(image, 1), image);
}

}  // namespace
}  // namespace brn
