// The committed pictures and sound are exactly what the generator draws, and the regions
// the game's screens copy from them are where the screens expect them, in every set.

#include "artwork.h"
#include "palette.h"
#include "png.h"
#include "words.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace brn {

// The sets are named in the test names and messages.
void PrintTo(Language language, std::ostream* out) {
    *out << (language == Language::English             ? "English"
             : language == Language::ChineseSimplified ? "SimplifiedChinese"
                                                       : "Japanese");
}

namespace art {
namespace {

const Artwork& Drawn() {
    static const Artwork artwork = DrawArtwork();
    return artwork;
}

QByteArray Committed(const QString& relative) {
    QFile file(QStringLiteral(BRN_ART_RESOURCES "/") + relative);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool AllOf(const QImage& image, const QRect& box, QRgb colour) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (!image.valid(x, y) || (image.pixel(x, y) | 0xFF000000u) != colour) return false;
    return true;
}

bool AnyOf(const QImage& image, const QRect& box, QRgb colour) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.valid(x, y) && (image.pixel(x, y) | 0xFF000000u) == colour) return true;
    return false;
}

// The pixels on the one-pixel ring just outside `box`.
bool RingHasNo(const QImage& image, const QRect& box, QRgb colour) {
    QRect ring = box.adjusted(-1, -1, 1, 1);
    for (int x = ring.left(); x <= ring.right(); ++x)
        if (image.pixel(x, ring.top()) == colour || image.pixel(x, ring.bottom()) == colour) return false;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        if (image.pixel(ring.left(), y) == colour || image.pixel(ring.right(), y) == colour) return false;
    return true;
}

// The Japanese set, then the English one.
class EverySet : public testing::TestWithParam<Language> {
  protected:
    const BitmapSet& Set() const { return Drawn().bitmaps(GetParam()); }
};

std::string SetName(const testing::TestParamInfo<Language>& info) { return testing::PrintToString(info.param); }

INSTANTIATE_TEST_SUITE_P(Artwork, EverySet, testing::ValuesIn(kLanguages), SetName);

TEST_P(EverySet, CommittedFilesAreWhatTheGeneratorDraws) {
    for (int i = 0; i < kBitmapCount; ++i) {
        SCOPED_TRACE(BitmapFile(GetParam(), i).toStdString());
        QByteArray committed = Committed(BitmapFile(GetParam(), i));
        ASSERT_FALSE(committed.isEmpty());
        EXPECT_TRUE(committed == EncodePng(Set()[i]));
    }
}

TEST(Artwork, SetsLiveInTheBitmapFolderAndItsEnglishSubfolder) {
    EXPECT_EQ(BitmapFile(Language::Japanese, 0), QStringLiteral("bitmaps/BITMAP0.png"));
    EXPECT_EQ(BitmapFile(Language::English, 7), QStringLiteral("bitmaps/en/BITMAP7.png"));
    EXPECT_EQ(BitmapFile(Language::ChineseSimplified, 5), QStringLiteral("bitmaps/zh-Hans/BITMAP5.png"));
}

TEST(Artwork, CommittedSoundIsWhatTheGeneratorDraws) {
    QByteArray sound = Committed(QStringLiteral("sound/BRGATE2.WAV"));
    ASSERT_FALSE(sound.isEmpty());
    EXPECT_TRUE(sound == Drawn().startSound);
}

TEST(Artwork, DrawingTwiceGivesTheSameBytes) {
    Artwork again = DrawArtwork();
    for (Language language : kLanguages)
        for (int i = 0; i < kBitmapCount; ++i)
            EXPECT_TRUE(EncodePng(again.bitmaps(language)[i]) == EncodePng(Drawn().bitmaps(language)[i]));
    EXPECT_TRUE(again.startSound == Drawn().startSound);
}

TEST_P(EverySet, EveryBitmapHasItsSize) {
    const QSize sizes[kBitmapCount] = {{380, 401}, {70, 60},  {214, 356}, {374, 356}, {80, 480},
                                       {374, 356}, {330, 90}, {330, 267}, {120, 100}, {6, 6}};
    for (int i = 0; i < kBitmapCount; ++i) EXPECT_EQ(Set()[i].size(), sizes[i]) << "BITMAP" << i;
}

TEST_P(EverySet, CommittedPngsLoadWithTheirSizes) {
    for (int i = 0; i < kBitmapCount; ++i) {
        QImage loaded = QImage::fromData(Committed(BitmapFile(GetParam(), i)), "PNG");
        EXPECT_EQ(loaded.size(), Set()[i].size()) << "BITMAP" << i;
    }
}

// Where a translated set may differ from the Japanese one: inside the plates and buttons
// that carry words, clear of their frames, bevels and pointers. Everything else (every
// place the screens copy or click) is the same pixel for pixel.
struct LetteredBitmap {
    int bitmap;
    std::vector<QRect> lettering;
};

std::vector<QRect> ButtonFaces(int buttons) {
    // Inside the bevel, five pixels clear of the highlighted plate's pointers (8 to 12
    // pixels from each end), so the words never crowd them.
    std::vector<QRect> faces;
    for (int i = 0; i < buttons; ++i)
        for (int half = 0; half < 2; ++half) faces.push_back(QRect(165 * half + 18, 30 * i + 2, 129, 26));
    return faces;
}

const std::vector<LetteredBitmap>& LetteredBitmaps() {
    static const std::vector<LetteredBitmap> bitmaps{
        // The line under the name and the plate of how to begin, within the shown part.
        {0, {QRect(5, 108, 374, 20), QRect(27, 341, 330, 42)}},
        // The captions over the clock and the plan, the riding keys' title plate, what the keys do.
        {2, {QRect(4, 40, 82, 18), QRect(90, 20, 122, 18), QRect(8, 160, 198, 22), QRect(41, 194, 172, 122)}},
        {3, {QRect(107, 10, 160, 26)}},  // the title plate
        {5, {QRect(127, 70, 120, 26)}},
        {6, ButtonFaces(3)},
        {7, ButtonFaces(5)},
    };
    return bitmaps;
}

bool Within(QPoint at, const std::vector<QRect>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [at](const QRect& box) { return box.contains(at); });
}

// The first pixel where the two pictures differ outside `boxes`, as "x,y"; "" when none.
std::string DifferenceOutside(const QImage& a, const QImage& b, const std::vector<QRect>& boxes) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !Within(QPoint(x, y), boxes))
                return std::to_string(x) + "," + std::to_string(y);
    return "";
}

bool DiffersWithin(const QImage& a, const QImage& b, const QRect& box) { return a.copy(box) != b.copy(box); }

// A translated bitmap differs from the Japanese only inside the lettering's boxes, and
// inside each of them it has lettering of its own.
void ExpectLetteringOnlyInItsBoxes(const QImage& ja, const QImage& other, const LetteredBitmap& lettered) {
    ASSERT_EQ(ja.size(), other.size());
    EXPECT_EQ(DifferenceOutside(ja, other, lettered.lettering), "");
    for (const QRect& box : lettered.lettering)
        EXPECT_TRUE(DiffersWithin(ja, other, box)) << "no lettering of its own at " << box.x() << "," << box.y();
}

TEST(Sets, TranslatedLetteringStaysOnThePlatesAndButtonsOfTheJapanese) {
    const BitmapSet& japanese = Drawn().bitmaps(Language::Japanese);
    for (Language language : {Language::English, Language::ChineseSimplified}) {
        const BitmapSet& translated = Drawn().bitmaps(language);
        for (const LetteredBitmap& lettered : LetteredBitmaps()) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(language) << " BITMAP" << lettered.bitmap);
            ExpectLetteringOnlyInItsBoxes(japanese[lettered.bitmap], translated[lettered.bitmap], lettered);
        }
    }
}

TEST(Sets, UnletteredBitmapsAreTheSameInEverySet) {
    for (Language language : {Language::English, Language::ChineseSimplified})
        for (int i : {1, 4, 8, 9})
            EXPECT_TRUE(EncodePng(Drawn().bitmaps(Language::Japanese)[i]) == EncodePng(Drawn().bitmaps(language)[i]))
                << testing::PrintToString(language) << " BITMAP" << i;
}

// Whether two 16 x 16 cells of lettering differ in any pixel.
bool CellsDiffer(const Mask& a, const Mask& b) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (a.At(x, y) != b.At(x, y)) return true;
    return false;
}

bool AllFullWidth(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

// The Chinese set is lettered in Unifont's Chinese face, where the ideographs take their
// Chinese forms: 内 of 内移 differs from the Japanese face's, and the words are full-width,
// in the 16-pixel cells of the Japanese.
TEST(Sets, ChineseWordsAreFullWidthInTheChineseFace) {
    Mask japaneseForm = TextMask(QStringLiteral("内"));
    Mask chineseForm = [] {
        const LetteringFace face(Face::Chinese);
        return TextMask(QStringLiteral("内"));
    }();
    EXPECT_EQ(chineseForm.width, 16);
    EXPECT_TRUE(CellsDiffer(japaneseForm, chineseForm)) << "the Chinese face drew 内 as the Japanese one does";
    const Words& words = WordsOf(Language::ChineseSimplified);
    EXPECT_EQ(words.face, Face::Chinese);
    for (const QString& text : {words.raceMenuTitle, words.raceCardTitle, words.ridingKeysTitle}) {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(AllFullWidth(text)) << text.toStdString();
    }
}

// English is lettered in Unifont's one-byte letters, 8 pixels wide: plain ASCII.
TEST(Sets, EnglishWordsAreOneByteLetters) {
    const Words& words = WordsOf(Language::English);
    std::vector<QString> all{words.tagline,       words.startHint[0],    words.startHint[1],  words.timeCaption,
                             words.courseCaption, words.ridingKeysTitle, words.raceMenuTitle, words.raceCardTitle};
    all.insert(all.end(), words.keyActions.begin(), words.keyActions.end());
    all.insert(all.end(), words.menuButtons.begin(), words.menuButtons.end());
    all.insert(all.end(), words.cardButtons.begin(), words.cardButtons.end());
    for (const QString& text : all) {
        EXPECT_FALSE(text.isEmpty());
        for (QChar c : text) EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << text.toStdString();
    }
}

// The race view copies the clock strip to (165, 61) and the course plan to (251, 41) of
// the window, the frame itself standing at x = 160.
TEST_P(EverySet, ClockAndPlanBoxesAreWhiteAndExactlyThere) {
    const QImage& frame = Set()[2];
    const QRect clock(165 - 160, 61, 80, 20);
    const QRect plan(251 - 160, 41, 120, 100);
    EXPECT_EQ(kClockBox, clock);
    EXPECT_EQ(kPlanBox, plan);
    for (const QRect& box : {clock, plan}) {
        EXPECT_TRUE(AllOf(frame, box, kWhite));
        EXPECT_TRUE(RingHasNo(frame, box, kWhite)) << "the white box is larger than the picture covering it";
    }
}

// The race card writes its race line at (11, 22) and the conditions at (250, 22), 16
// pixels high, black on white.
TEST_P(EverySet, RaceCardInformationBoxHoldsTheRaceLine) {
    const QImage& card = Set()[5];
    EXPECT_TRUE(AllOf(card, QRect(11, 22, 360 - 11, 16), kWhite));
    EXPECT_TRUE(AllOf(card, QRect(5, 14, 366, 32), kWhite));
    EXPECT_FALSE(AnyOf(card, QRect(0, 60, 374, 296), kWhite)) << "no white below the box to show through";
}

// The race menu writes the race at (40, 60) and its conditions at (100, 80).
TEST_P(EverySet, RaceMenuBoardHoldsTheRaceLines) {
    const QImage& menu = Set()[3];
    EXPECT_TRUE(AllOf(menu, QRect(40, 60, 320, 16), kWhite));
    EXPECT_TRUE(AllOf(menu, QRect(100, 80, 200, 16), kWhite));
}

struct ButtonSheetCase {
    int bitmap;
    int buttons;
};

double Brightness(const QImage& image, const QRect& box) {
    double sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (box.width() * box.height());
}

TEST_P(EverySet, HighlightedButtonIsClearlyBrighterAndEveryButtonDiffers) {
    for (ButtonSheetCase c : {ButtonSheetCase{6, 3}, ButtonSheetCase{7, 5}}) {
        const QImage& sheet = Set()[c.bitmap];
        std::set<QByteArray> faces;
        for (int i = 0; i < c.buttons; ++i) {
            SCOPED_TRACE(testing::Message() << "BITMAP" << c.bitmap << " button " << i);
            QImage normal = sheet.copy(0, 30 * i, 165, 30);
            QImage lit = sheet.copy(165, 30 * i, 165, 30);
            EXPECT_NE(normal, lit);
            EXPECT_GT(Brightness(lit, lit.rect()), Brightness(normal, normal.rect()) + 3);
            faces.insert(EncodePng(normal));
        }
        EXPECT_EQ(faces.size(), static_cast<size_t>(c.buttons)) << "two buttons carry the same picture";
    }
}

TEST(RaceClock, TwentyFourDistinctStrips) {
    const QImage& clock = Drawn().bitmaps(Language::Japanese)[4];
    std::set<QByteArray> strips;
    for (int n = 0; n < 24; ++n) strips.insert(EncodePng(clock.copy(0, 20 * n, 80, 20)));
    EXPECT_EQ(strips.size(), 24u);
}

// Tile (n, m) of the sheet is the 10 x 15 rectangle at (10 n, 15 m).
QImage Tile(int column, int row) { return Drawn().bitmaps(Language::Japanese)[1].copy(10 * column, 15 * row, 10, 15); }

TEST(TileSheet, OnlyThePlayersRunnerWearsTheWhiteSaddleCloth) {
    for (int surface = 0; surface < 2; ++surface)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(AnyOf(Tile(column, surface), QRect(0, 0, 10, 15), kWhite), column >= 3)
                << "column " << column << " row " << surface;
}

TEST(TileSheet, ThreeDifferentGaitFrames) {
    for (int surface = 0; surface < 2; ++surface) {
        EXPECT_NE(Tile(0, surface), Tile(1, surface));
        EXPECT_NE(Tile(1, surface), Tile(2, surface));
        EXPECT_NE(Tile(0, surface), Tile(2, surface));
    }
}

TEST(TileSheet, DistinctTracks) {
    for (int column = 0; column < 7; ++column) EXPECT_NE(Tile(column, 2), Tile(column, 3)) << column;
}

// Runners are drawn over the plain track of their surface, posts and rails too, so the
// pixels at the tile's top corners (where no sprite reaches) are the plain track's.
TEST(TileSheet, SpritesAndPostsStandOnThePlainTrackOfTheirSurface) {
    for (int surface = 0; surface < 2; ++surface) {
        QImage plain = Tile(3, surface + 2);
        for (int column = 0; column < 6; ++column) {
            QImage sprite = Tile(column, surface);
            EXPECT_EQ(sprite.pixel(0, 0), plain.pixel(0, 0)) << column;
            EXPECT_EQ(sprite.pixel(9, 0), plain.pixel(9, 0)) << column;
        }
    }
}

TEST(TileSheet, InnerRailOnTheLeftOuterRailOnTheRight) {
    for (int row = 2; row < 4; ++row) {
        EXPECT_TRUE(AnyOf(Tile(4, row), QRect(0, 0, 5, 15), kRail));
        EXPECT_FALSE(AnyOf(Tile(4, row), QRect(5, 0, 5, 15), kRail));
        EXPECT_TRUE(AnyOf(Tile(5, row), QRect(5, 0, 5, 15), kRail));
        EXPECT_FALSE(AnyOf(Tile(5, row), QRect(0, 0, 5, 15), kRail));
    }
}

TEST(TileSheet, WinningPostIsRedAndWhite) {
    for (int row = 2; row < 4; ++row) {
        EXPECT_TRUE(AnyOf(Tile(2, row), QRect(0, 0, 10, 15), kRed));
        EXPECT_FALSE(AnyOf(Tile(0, row), QRect(0, 0, 10, 15), kRed));
        EXPECT_FALSE(AnyOf(Tile(1, row), QRect(0, 0, 10, 15), kRed));
    }
}

// Where the race view sets the 6 x 6 marker for each course character.
struct MarkerCase {
    char segment;
    int dx;
    int dy;
};
constexpr MarkerCase kMarkers[] = {{'0', 63, 73},  {'1', 36, 73}, {'2', 8, 66},  {'3', 8, 41},  {'4', 36, 35},
                                   {'5', 63, 35},  {'6', 83, 41}, {'7', 83, 66}, {'8', 87, 35}, {'9', 106, 41},
                                   {'A', 106, 66}, {'B', 87, 73}, {'C', 108, 35}};

bool OnTrack(QRgb pixel) { return pixel == kTurf || pixel == kTurfLight || pixel == kRed || pixel == kWhite; }

TEST(CoursePlan, EveryMarkerPlaceLiesOnTheCourse) {
    const QImage& plan = Drawn().bitmaps(Language::Japanese)[8];
    for (MarkerCase m : kMarkers) {
        int onTrack = 0;
        for (int y = m.dy + 2; y <= m.dy + 3; ++y)
            for (int x = m.dx + 2; x <= m.dx + 3; ++x) onTrack += OnTrack(plan.pixel(x, y));
        EXPECT_GE(onTrack, 3) << "marker " << m.segment;
    }
}

TEST(CoursePlan, TableOfPlacesMatchesTheRaceView) {
    ASSERT_EQ(std::size(kMarkers), kMarkerPlaces.size());
    for (size_t i = 0; i < kMarkerPlaces.size(); ++i) {
        EXPECT_EQ(kMarkerPlaces[i].segment, kMarkers[i].segment);
        EXPECT_EQ(kMarkerPlaces[i].dx, kMarkers[i].dx);
        EXPECT_EQ(kMarkerPlaces[i].dy, kMarkers[i].dy);
    }
}

// The outer loop stretches the course to the right: there is track right of x = 100
// on the middle row, and track both at the inner bend and at the outer one.
TEST(CoursePlan, LongerOuterLoopOnTheRight) {
    const QImage& plan = Drawn().bitmaps(Language::Japanese)[8];
    auto trackOnRow = [&](int y, int from, int to) {
        for (int x = from; x <= to; ++x)
            if (OnTrack(plan.pixel(x, y))) return true;
        return false;
    };
    EXPECT_TRUE(trackOnRow(57, 0, 20));     // left bend
    EXPECT_TRUE(trackOnRow(57, 80, 92));    // inner right bend
    EXPECT_TRUE(trackOnRow(57, 100, 119));  // outer right bend
    EXPECT_FALSE(trackOnRow(57, 25, 75));   // infield
}

uint32_t Le32(const QByteArray& bytes, int at) { return qFromLittleEndian<uint32_t>(bytes.constData() + at); }
uint16_t Le16(const QByteArray& bytes, int at) { return qFromLittleEndian<uint16_t>(bytes.constData() + at); }

TEST(StartSound, IsAShortSixteenBitPcmWave) {
    const QByteArray& wav = Drawn().startSound;
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(Le32(wav, 4), static_cast<uint32_t>(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le16(wav, 20), 1);   // PCM
    EXPECT_EQ(Le16(wav, 22), 1);   // mono
    EXPECT_EQ(Le16(wav, 34), 16);  // bits per sample
    const uint32_t rate = Le32(wav, 24);
    EXPECT_EQ(Le32(wav, 28), rate * 2);
    EXPECT_EQ(wav.mid(36, 4), "data");
    const uint32_t data = Le32(wav, 40);
    EXPECT_EQ(data, static_cast<uint32_t>(wav.size() - 44));
    const double seconds = static_cast<double>(data) / 2 / rate;
    EXPECT_GT(seconds, 0.8);
    EXPECT_LT(seconds, 3.0);
}

// The bell rings first and the gates bang open after it: the loudest moment comes in
// the second half, but the first half is not silent.
TEST(StartSound, BellThenGates) {
    const QByteArray& wav = Drawn().startSound;
    const int samples = (wav.size() - 44) / 2;
    auto peak = [&](int from, int to) {
        int loudest = 0;
        for (int i = from; i < to; ++i)
            loudest =
                std::max(loudest, std::abs(static_cast<int>(qFromLittleEndian<int16_t>(wav.constData() + 44 + 2 * i))));
        return loudest;
    };
    const int firstHalf = peak(0, samples / 2);
    const int secondHalf = peak(samples / 2, samples);
    EXPECT_GT(firstHalf, 4000);
    EXPECT_GT(secondHalf, firstHalf);
    EXPECT_LT(peak(samples - 100, samples), 1500) << "the sound ends in a click";
}

TEST(PngEncoder, RoundTripsPaletteAndTrueColourPictures) {
    QImage few(7, 5, QImage::Format_RGB32);
    few.fill(kNavy);
    few.setPixel(3, 2, kRed);
    few.setPixel(6, 4, kWhite);
    QImage many(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) many.setPixel(x, y, qRgb(x * 6, y * 12, (x * y) % 256));
    for (const QImage& image : {few, many}) {
        QImage loaded = QImage::fromData(EncodePng(image), "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(loaded.size(), image.size());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ASSERT_EQ(loaded.pixel(x, y), image.pixel(x, y)) << x << "," << y;
    }
}

// Where two pictures of `size` first differ, as "x,y", or "" where they agree.
template <typename PixelA, typename PixelB>
std::string FirstDifference(QSize size, PixelA a, PixelB b) {
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (a(QPoint(x, y)) != b(QPoint(x, y))) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

// What keeps `icon` from being `master` with each pixel a square block: "" when nothing.
std::string EnlargementDifference(const QImage& icon, const QImage& master) {
    const int factor = icon.width() / master.width();
    if (icon.width() != icon.height() || factor * master.width() != icon.width()) return "not a whole-number size";
    auto enlarged = [&master, factor](QPoint at) { return master.pixel(at.x() / factor, at.y() / factor); };
    const std::string at = FirstDifference(
        icon.size(), [&icon](QPoint p) { return icon.pixel(p); }, enlarged);
    return at.empty() ? "" : "differs at " + at;
}

void ExpectBadge(const QImage& icon) {
    SCOPED_TRACE(icon.width());
    const int last = icon.width() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(last / 2, last / 2)), 255);
    EXPECT_TRUE(AnyOf(icon, icon.rect(), kBay.base));
    EXPECT_TRUE(AnyOf(icon, icon.rect(), kTurf));
    EXPECT_TRUE(AnyOf(icon, icon.rect(), kWhite)) << "the blaze";
}

// Transparent pixels come back transparent and every other pixel keeps its colour and
// alpha, in a palette picture and in one of too many colours for a palette.
TEST(PngEncoder, RoundTripsTransparentPictures) {
    QImage few(9, 6, QImage::Format_ARGB32);
    few.fill(Qt::transparent);
    few.setPixel(4, 2, kRed);
    few.setPixel(8, 5, qRgba(10, 20, 30, 128));
    QImage many(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) many.setPixel(x, y, (x + y) % 5 == 0 ? 0u : qRgb(x * 6, y * 12, (x * y) % 256));
    for (const QImage& image : {few, many}) {
        const QByteArray png = EncodePng(image);
        QImage loaded = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(loaded.size(), image.size());
        // Any fully transparent pixel counts as the same, whatever colour it hides.
        auto visible = [](const QImage& picture) {
            return [&picture](QPoint at) { return qAlpha(picture.pixel(at)) == 0 ? 0u : picture.pixel(at); };
        };
        EXPECT_EQ(FirstDifference(image.size(), visible(image), visible(loaded)), "");
    }
}

// An opaque picture is written without an alpha channel, however it is held in memory.
TEST(PngEncoder, OpaquePicturesCarryNoAlpha) {
    QImage opaque(5, 5, QImage::Format_ARGB32);
    opaque.fill(kTurf);
    QImage plain = opaque.convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(EncodePng(opaque) == EncodePng(plain));
    EXPECT_FALSE(EncodePng(opaque).contains("tRNS"));
}

TEST(Icons, CommittedFilesAreWhatTheGeneratorDraws) {
    for (int i = 0; i < kIconCount; ++i) {
        SCOPED_TRACE(kIconSizes[i]);
        QByteArray committed = Committed(QStringLiteral("icons/icon-%1.png").arg(kIconSizes[i]));
        ASSERT_FALSE(committed.isEmpty());
        EXPECT_TRUE(committed == EncodePng(Drawn().icons[i]));
        QImage loaded = QImage::fromData(committed, "PNG");
        EXPECT_EQ(loaded.size(), QSize(kIconSizes[i], kIconSizes[i]));
        EXPECT_TRUE(loaded.hasAlphaChannel());
    }
}

// 16 and 24 are drawn; every larger size is one of them with each pixel a square block.
TEST(Icons, LargerSizesAreWholeNumberEnlargementsOfAMaster) {
    const QImage& drawn16 = Drawn().icons[0];
    const QImage& drawn24 = Drawn().icons[1];
    ASSERT_EQ(drawn16.size(), QSize(16, 16));
    ASSERT_EQ(drawn24.size(), QSize(24, 24));
    EXPECT_FALSE(EnlargeIcon(drawn16, 3) == EnlargeIcon(drawn24, 2)) << "the 24-pixel master is a drawing of its own";
    for (int i = 2; i < kIconCount; ++i) {
        const QImage& master = kIconSizes[i] % 24 == 0 ? drawn24 : drawn16;
        EXPECT_EQ(EnlargementDifference(Drawn().icons[i], master), "") << kIconSizes[i];
    }
}

// The badge fills the icon but its rounded corners let the panel show through; the head
// sits on the badge in the bay coat.
TEST(Icons, BadgeWithRoundedCornersAndABayHead) {
    for (int i = 0; i < 2; ++i) ExpectBadge(Drawn().icons[i]);
}

}  // namespace
}  // namespace art
}  // namespace brn
