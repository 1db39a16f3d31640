#pragma once
// The column of buttons on the race menu and the race card: drawn by the screens from a
// tile sheet that holds each button plain on the left and highlighted on the right, and
// hit-tested by the shell against the same places.

#include <array>
#include <cstdint>
#include <span>

#include "screens/canvas.h"

namespace brn {

inline constexpr int32_t kButtonWidth = 165;
inline constexpr int32_t kButtonHeight = 30;

struct ButtonColumn {
    Bitmap sheet;
    int32_t left;
    int32_t firstTop;  // the first button's top row
    int32_t pitch;     // from one button's top to the next one's
    // Per button: the pointer is on it from its top row to top + hitHeight, both included.
    std::span<const int32_t> hitHeights;

    int32_t count() const { return static_cast<int32_t>(hitHeights.size()); }
    int32_t Top(int32_t button) const { return firstTop + pitch * button; }
    // Both edges included: the column answers one pixel wider than its buttons.
    bool InColumn(int32_t x) const { return x >= left && x <= left + kButtonWidth; }
    // The button under the pointer, or -1.
    int32_t ButtonAt(int32_t x, int32_t y) const {
        if (!InColumn(x)) return -1;
        for (int32_t button = 0; button < count(); ++button) {
            if (y >= Top(button) && y <= Top(button) + hitHeights[button]) return button;
        }
        return -1;
    }
};

// Last week's results, jockey list, horse record, settings, race.
inline constexpr std::array<int32_t, 5> kRaceMenuHitHeights = {30, 30, 30, 30, 30};
inline constexpr ButtonColumn kRaceMenuButtons{Bitmap::MenuButtons, 105, 120, 40, kRaceMenuHitHeights};
// Odds table, entries with prize money, start: the lower two answer over their top 21 rows.
inline constexpr std::array<int32_t, 3> kRaceCardHitHeights = {30, 20, 20};
inline constexpr ButtonColumn kRaceCardButtons{Bitmap::CardButtons, 110, 130, 60, kRaceCardHitHeights};

// Every button plain, then the one under the cursor highlighted.
inline void DrawButtonColumn(const ButtonColumn& column, int32_t cursor, Canvas& canvas) {
    for (int32_t button = 0; button < column.count(); ++button) {
        canvas.Blit(column.sheet, 0, kButtonHeight * button, kButtonWidth, kButtonHeight, column.left,
                    column.Top(button));
    }
    canvas.Blit(column.sheet, kButtonWidth, kButtonHeight * cursor, kButtonWidth, kButtonHeight, column.left,
                column.Top(cursor));
}

}  // namespace brn
