/*
 * Holds back a picture's drawing until all its texts are known, then shortens those that would run
 * into a neighbour or past the right edge. Blit and Text only record their calls, with order_
 * keeping how the two kinds were interleaved. Flush fits the texts, replays everything on the
 * target and empties the lists, so nothing appears before it is called.
 */
#include "screens/fitted_texts.h"

#include <algorithm>

#include "screens/glyphs.h"
#include "screens/shown_names.h"

namespace brn {
namespace {

constexpr int32_t kCellWidth = 8;
constexpr int32_t kLineHeight = 16;

// The first inked column of a text: its leading spaces are white cells over white.
int32_t InkLeft(const PlacedText& text) {
    // A blank or empty text reports the picture's edge and so takes no room from its neighbours.
    const std::size_t first = text.utf8.find_first_not_of(' ');
    if (first == std::string::npos) return kPictureWidth;
    return text.x + kCellWidth * TextCells(std::string_view(text.utf8).substr(0, first));
}

std::string WithoutTrailingSpaces(const std::string& utf8) {
    const std::size_t last = utf8.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : utf8.substr(0, last + 1);
}

// A heading "*** words ***" with one asterisk fewer on each side; false when it has no
// frame left to give.
bool GiveUpAnAsterisk(std::string& text) {
    const std::size_t leftRun = text.find_first_not_of('*');
    const std::size_t lastStar = text.find_last_of('*');
    if (leftRun == 0 || leftRun == std::string::npos) return false;
    // The right one goes first, since erasing at the front would shift lastStar. A last star
    // inside the left run means there is no right one to take.
    if (lastStar >= leftRun) text.erase(lastStar, 1);
    text.erase(0, 1);
    return true;
}

}  // namespace

void FitTexts(std::vector<PlacedText>& texts) {
    for (PlacedText& text : texts) {
        int32_t roomRight = kPictureWidth;
        for (const PlacedText& other : texts) {
            const bool sameLines = text.y < other.y + kLineHeight && other.y < text.y + kLineHeight;
            const int32_t otherLeft = InkLeft(other);
            if (&other != &text && sameLines && other.x > text.x && otherLeft < roomRight) roomRight = otherLeft;
        }
        // Only whole cells count: from x 20 to the edge at 374 are 354 pixels, hence 44 cells.
        const int32_t room = (roomRight - text.x) / kCellWidth;
        std::string inked = WithoutTrailingSpaces(text.utf8);
        if (TextCells(inked) <= room) continue;
        const int32_t lead = static_cast<int32_t>(inked.find_first_not_of(' '));
        std::string letters = inked.substr(static_cast<std::size_t>(lead));
        // With room for 10 cells and no lead, "*** words ***" shrinks from 13 cells to 11 to 9 and
        // keeps its letters.
        while (lead + TextCells(letters) > room && GiveUpAnAsterisk(letters)) {}
        text.utf8 = inked.substr(0, static_cast<std::size_t>(lead)) + FitToField(letters, room - lead);
    }
}

void FittingCanvas::Blit(Bitmap bitmap, int32_t srcX, int32_t srcY, int32_t width, int32_t height, int32_t dstX,
                         int32_t dstY) {
    order_.push_back(static_cast<int32_t>(blits_.size()));
    blits_.push_back({bitmap, srcX, srcY, width, height, dstX, dstY});
}

void FittingCanvas::Text(int32_t x, int32_t y, std::string_view utf8) {
    order_.push_back(-1 - static_cast<int32_t>(texts_.size()));
    // Copied, because the caller's view may be gone by the time of Flush.
    texts_.push_back({x, y, std::string(utf8)});
}

void FittingCanvas::Flush() {
    FitTexts(texts_);
    for (const int32_t at : order_) {
        if (at >= 0) {
            const BlitCall& b = blits_[static_cast<std::size_t>(at)];
            target_.Blit(b.bitmap, b.srcX, b.srcY, b.width, b.height, b.dstX, b.dstY);
        } else {
            const PlacedText& t = texts_[static_cast<std::size_t>(-1 - at)];
            target_.Text(t.x, t.y, t.utf8);
        }
    }
    blits_.clear();
    texts_.clear();
    order_.clear();
}

}  // namespace brn
