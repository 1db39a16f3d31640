// The review sheet of a set: every bitmap at 1:1 and at 4x, and the race menu, the race
// card and a race in progress put together from the bitmaps the way the game's screens
// copy them, with sample text in the set's language in black on white cells as the game
// writes it.

#include "artwork.h"
#include "lettering.h"
#include "palette.h"
#include "pixels.h"
#include "words.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace brn::art {
namespace {

constexpr QRgb kSheetGrey = 0xFF606870;
constexpr int kScreenWidth = 374;
constexpr int kScreenHeight = 356;

void Blit(QImage& screen, const QImage& bitmap, int srcX, int srcY, int width, int height, int dstX, int dstY) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (bitmap.valid(srcX + x, srcY + y)) Put(screen, dstX + x, dstY + y, bitmap.pixel(srcX + x, srcY + y));
}

// The game writes text black on white cells, 8 pixels a byte of code page 932, so a
// full-width character takes 16.
void WindowText(QImage& screen, int x, int y, const QString& text) {
    for (QChar c : text) {
        int width = c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 8 : 16;
        Fill(screen, QRect(x, y, width, 16), kWhite);
        DrawText(screen, x, y, QString(c), kBlack);
        x += width;
    }
}

// The race the mock-ups show, as each language's screens write it.
struct SampleRace {
    QString menuLine;
    QString menuConditions;
    QString cardLine;
    QString cardConditions;
};

SampleRace SampleOf(Language language) {
    // In the order of kLanguages.
    const std::array<SampleRace, kLanguages.size()> samples = {{
        {QStringLiteral("11Ｒ ジャパンカップ  25000万円"), QStringLiteral("混合戦  距離 芝2400m"),
         QStringLiteral("12Ｒ 若葉ステークスオープン  "), QStringLiteral("混 ダ1800m")},
        {QStringLiteral("11R Japan Cup  250,000,000 yen"), QStringLiteral("Open  Turf 2400m"),
         QStringLiteral("12R Wakaba Stakes (Open)"), QStringLiteral("Mx D1800m")},
        {QStringLiteral("11Ｒ 日本杯  25000万円"), QStringLiteral("混合赛  距离 草2400m"),
         QStringLiteral("12Ｒ 若叶锦标公开赛  "), QStringLiteral("混 泥1800m")},
    }};
    return samples[ArtIndex(language)];
}

QImage MockTitle(const BitmapSet& art) {
    QImage screen = NewImage(kScreenWidth, kScreenHeight, kWhite);
    Blit(screen, art[0], 5, 40, 380, 400, 0, 0);
    return screen;
}

// A background with a column of buttons, the one under the cursor highlighted.
QImage MockButtonScreen(const QImage& background, const QImage& buttons, int count, QPoint first, int spacing,
                        int cursor) {
    QImage screen = NewImage(kScreenWidth, kScreenHeight, kWhite);
    Blit(screen, background, 0, 0, 373, 355, 0, 0);
    for (int i = 0; i < count; ++i) Blit(screen, buttons, 0, 30 * i, 165, 30, first.x(), first.y() + spacing * i);
    Blit(screen, buttons, 165, 30 * cursor, 165, 30, first.x(), first.y() + spacing * cursor);
    return screen;
}

QImage MockRaceMenu(const BitmapSet& art, const SampleRace& race, int cursor) {
    QImage screen = MockButtonScreen(art[3], art[7], 5, {105, 120}, 40, cursor);
    WindowText(screen, 40, 60, race.menuLine);
    WindowText(screen, 100, 80, race.menuConditions);
    return screen;
}

QImage MockRaceCard(const BitmapSet& art, const SampleRace& race, int cursor) {
    QImage screen = MockButtonScreen(art[5], art[6], 3, {110, 130}, 60, cursor);
    WindowText(screen, 11, 22, race.cardLine);
    WindowText(screen, 250, 22, race.cardConditions);
    return screen;
}

// A race a little before the line: the followed runner (the player's, index 4) in row
// 12, the field strung out around it, the winning post ahead.
QImage MockRaceView(const BitmapSet& art, int surface, int frameShift) {
    QImage screen = NewImage(kScreenWidth, kScreenHeight, kWhite);
    const QImage& tiles = art[1];
    auto tile = [&](int column, int row, int x, int y) { Blit(screen, tiles, 10 * column, 15 * row, 10, 15, x, y); };
    for (int q = 0; q < 24; ++q) {
        tile(kPlainTrack, surface + 2, 0, 15 * q);
        tile(kInnerRail, surface + 2, 10, 15 * q);
        tile(kOuterRail, surface + 2, 150, 15 * q);
        for (int x = 20; x <= 140; x += 10) tile(kPlainTrack, surface + 2, x, 15 * q);
    }
    Blit(screen, art[2], 0, 0, 214, 356, 160, 0);
    const int player = 4;
    const int followed = 478600;
    const std::vector<std::pair<int, int>> field{{479100, 2},   {478950, 1}, {478700, 3}, {478420, 2},
                                                 {followed, 4}, {478300, 1}, {478120, 5}, {477900, 3},
                                                 {477700, 6},   {477500, 2}, {477350, 4}, {477100, 1}};
    for (size_t i = 0; i < field.size(); ++i) {
        int d = (followed - field[i].first) / 100;
        if (std::abs(d) >= 12) continue;
        int frame = (static_cast<int>(i) * 5 + frameShift) % 3;
        tile(frame + (static_cast<int>(i) == player ? kPlayerFrames : 0), surface, (field[i].second + 2) * 10,
             (d + 12) * 15);
    }
    Blit(screen, art[4], 0, 14 * 20, 80, 20, 165, 61);
    Blit(screen, art[8], 0, 0, 120, 100, 251, 41);
    Blit(screen, art[9], 0, 0, 6, 6, 251 + 63, 41 + 73);
    for (auto [target, column] : {std::pair{480000, kWinningPost}, {470000, kPost100m}, {440000, kPost400m}}) {
        int y = (target - followed) / 100 + (followed <= target ? 1 : 0);
        if (std::abs(y) < 12) tile(column, surface + 2, 0, (12 - y) * 15);
    }
    return screen;
}

// The course plan with the marker at every place a race can show it.
QImage MarkerTour(const BitmapSet& art) {
    QImage plan = art[8].copy();
    for (const MarkerPlace& place : kMarkerPlaces) Blit(plan, art[9], 0, 0, 6, 6, place.dx, place.dy);
    return plan;
}

QImage Enlarge(const QImage& image, int factor) {
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

struct Item {
    QString label;
    QImage image;
};

// Lays items out in rows no wider than `width`, each under its label; returns the height used.
int Shelf(QImage* sheet, int top, int width, const std::vector<Item>& items) {
    int x = 8;
    int y = top;
    int rowHeight = 0;
    for (const Item& item : items) {
        if (x > 8 && x + item.image.width() > width) {
            x = 8;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        if (sheet) {
            DrawText(*sheet, x, y, item.label, kWhite);
            Blit(*sheet, item.image, 0, 0, item.image.width(), item.image.height(), x, y + 18);
        }
        rowHeight = std::max(rowHeight, item.image.height() + 18);
        x += item.image.width() + 8;
    }
    return y + rowHeight + 16 - top;
}

}  // namespace

QImage ContactSheet(const Artwork& artwork, Language language) {
    const LetteringFace face(WordsOf(language).face);
    const BitmapSet& art = artwork.bitmaps(language);
    const SampleRace race = SampleOf(language);
    std::vector<Item> actual;
    std::vector<Item> large;
    for (int i = 0; i < kBitmapCount; ++i) {
        actual.push_back({QStringLiteral("BITMAP%1").arg(i), art[i]});
        large.push_back({QStringLiteral("BITMAP%1 x4").arg(i), Enlarge(art[i], 4)});
    }
    actual.push_back({QStringLiteral("markers"), MarkerTour(art)});
    large.push_back({QStringLiteral("markers x4"), Enlarge(MarkerTour(art), 4)});
    std::vector<Item> screens{{QStringLiteral("title"), MockTitle(art)},
                              {QStringLiteral("race menu"), MockRaceMenu(art, race, 2)},
                              {QStringLiteral("race card"), MockRaceCard(art, race, 0)},
                              {QStringLiteral("race, turf"), MockRaceView(art, 0, 0)},
                              {QStringLiteral("race, dirt"), MockRaceView(art, 1, 1)}};
    std::vector<Item> screensLarge{{QStringLiteral("race, turf x2"), Enlarge(MockRaceView(art, 0, 2), 2)},
                                   {QStringLiteral("race menu x2"), Enlarge(MockRaceMenu(art, race, 4), 2)},
                                   {QStringLiteral("race card x2"), Enlarge(MockRaceCard(art, race, 1), 2)}};

    const int width = 1960;
    const std::vector<const std::vector<Item>*> sections{&actual, &screens, &screensLarge, &large};
    int height = 8;
    for (const auto* section : sections) height += Shelf(nullptr, 0, width, *section);
    QImage sheet = NewImage(width, height, kSheetGrey);
    int y = 8;
    for (const auto* section : sections) y += Shelf(&sheet, y, width, *section);
    return sheet;
}

}  // namespace brn::art
