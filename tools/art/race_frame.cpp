// BITMAP2, the frame beside the running race, and BITMAP4, its stopwatch. The frame is a
// navy panel with the white clock box and the white course-plan box at the places the
// race view copies the clock strip and the plan into, and a card of the five riding keys.
// The clock strips are a stopwatch's liquid-crystal face reading 0:00.00 to 3:50.00.

#include "artwork.h"
#include "lettering.h"
#include "palette.h"
#include "panels.h"
#include "words.h"

#include <QStringList>

namespace brn::art {
namespace {

constexpr int kFrameWidth = 214;
constexpr int kFrameHeight = 356;
constexpr int kClockStrips = 24;
constexpr int kStripWidth = 80;
constexpr int kStripHeight = 20;

constexpr PanelColours kFramePanel{kNavy, kNavyLight, kNavyDark};

constexpr QRgb kLcd = 0xFFC4D0A4;
constexpr QRgb kLcdGhost = 0xFFB4C094;  // the unlit segments, just visible
constexpr QRgb kLcdInk = 0xFF182014;
constexpr QRgb kCase = 0xFF303438;
constexpr QRgb kCaseLight = 0xFF6C7478;

// A key cap with its letter, then what the key does.
void KeyLine(QImage& image, int y, const QString& key, const QString& action) {
    QRect cap(12, y, 20, 18);
    Fill(image, cap, kCream);
    Outline(image, cap, kInk);
    Bevel(image, cap.adjusted(1, 1, -1, -1), kWhite, 0xFFC8B888);
    DrawTextCentred(image, cap.adjusted(0, 0, 1, 0), key, kBrownText);
    Caption(image, 42, y + 1, action, kCream, kInk);
}

// Seven segments, 7 x 13: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle.
void Digit(QImage& image, int x, int y, int digit, QRgb ink) {
    static const char* const kSegments[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                              "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    auto segment = [&](char s, QRgb colour) {
        switch (s) {
            case 'a':
                Fill(image, QRect(x + 1, y, 5, 2), colour);
                break;
            case 'b':
                Fill(image, QRect(x + 5, y + 1, 2, 5), colour);
                break;
            case 'c':
                Fill(image, QRect(x + 5, y + 7, 2, 5), colour);
                break;
            case 'd':
                Fill(image, QRect(x + 1, y + 11, 5, 2), colour);
                break;
            case 'e':
                Fill(image, QRect(x, y + 7, 2, 5), colour);
                break;
            case 'f':
                Fill(image, QRect(x, y + 1, 2, 5), colour);
                break;
            case 'g':
                Fill(image, QRect(x + 1, y + 6, 5, 1), colour);
                break;
        }
    };
    for (char s : QByteArray("abcdefg")) segment(s, kLcdGhost);
    for (const char* s = kSegments[digit]; *s; ++s) segment(*s, ink);
}

void ClockStrip(QImage& image, int top, int seconds) {
    QRect face(0, top, kStripWidth, kStripHeight);
    Fill(image, face, kCase);
    Bevel(image, face, kCaseLight, kInk);
    QRect lcd = face.adjusted(3, 2, -3, -2);
    Fill(image, lcd, kLcd);
    Outline(image, lcd, 0xFF8C9870);
    const int y = top + 4;
    int x = 12;
    auto digit = [&](int d) {
        Digit(image, x, y, d, kLcdInk);
        x += 9;
    };
    digit(seconds / 60);
    Fill(image, QRect(x, y + 3, 2, 2), kLcdInk);
    Fill(image, QRect(x, y + 9, 2, 2), kLcdInk);
    x += 4;
    digit(seconds % 60 / 10);
    digit(seconds % 10);
    Fill(image, QRect(x, y + 11, 2, 2), kLcdInk);
    x += 4;
    digit(0);
    digit(0);
}

}  // namespace

QImage DrawRaceFrame(const Words& words) {
    QImage image = NewImage(kFrameWidth, kFrameHeight, kNavy);
    DrawPanel(image, image.rect(), kFramePanel);
    // A gold edge where the frame meets the track.
    Fill(image, QRect(0, 0, 2, kFrameHeight), kGold);
    Fill(image, QRect(2, 0, 1, kFrameHeight), kGoldDark);

    Caption(image, kClockBox.left(), kClockBox.top() - 20, words.timeCaption, kCream, kInk);
    Caption(image, kPlanBox.left(), kPlanBox.top() - 20, words.courseCaption, kCream, kInk);
    WhiteBox(image, kClockBox);
    WhiteBox(image, kPlanBox);

    TitlePlate(image, QRect(8, 160, 198, 22), words.ridingKeysTitle, kFramePanel);
    const QStringList keys{"8", "K", "I", "U", "O"};
    for (int i = 0; i < keys.size(); ++i) KeyLine(image, 194 + 26 * i, keys[i], words.keyActions[i]);
    return image;
}

QImage DrawRaceClock() {
    QImage image = NewImage(kStripWidth, kStripHeight * kClockStrips, kCase);
    for (int n = 0; n < kClockStrips; ++n) ClockStrip(image, kStripHeight * n, 10 * n);
    return image;
}

}  // namespace brn::art
