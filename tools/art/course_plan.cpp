// BITMAP8, the plan of the course, and BITMAP9, the marker that shows on it where the
// race is. The course is an oval run left-handed with a second, longer loop on its
// right: both share the top and bottom straights, the inner loop turns at its right
// bend, the outer loop runs on round a wider one. The race view sets the marker at fixed
// places of this plan, so the track is laid along them.

#include "artwork.h"
#include "palette.h"
#include "pixels.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace brn::art {
namespace {

constexpr int kPlanWidth = 120;
constexpr int kPlanHeight = 100;

constexpr double kTop = 38.0;     // the top straight
constexpr double kBottom = 76.0;  // the bottom straight, with the winning post
constexpr double kLeft = 11.0;    // the far end of the left bend
constexpr double kInnerRight = 86.0;
constexpr double kOuterRight = 110.0;
constexpr double kBendRadius = 13.0;
constexpr double kOuterCornerRadius = 4.0;
constexpr double kHalfWidth = 3.5;
constexpr double kFinishX = 69.0;

constexpr QRgb kPaper = 0xFFF4F0DC;
constexpr QRgb kInfield = 0xFFA8D890;
constexpr QRgb kTrackEdge = 0xFF1E6428;
constexpr QRgb kStandRoof = 0xFF6878A0;
constexpr QRgb kStandFace = 0xFFD8DCE4;

struct Point {
    double x;
    double y;
};

void Line(std::vector<Point>& path, Point from, Point to) {
    const int steps = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) * 4) + 1;
    for (int i = 0; i <= steps; ++i)
        path.push_back({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
}

// A quarter or half turn around `centre`, angles in degrees (0 to the right, 90 down).
void Arc(std::vector<Point>& path, Point centre, double radius, double fromDegrees, double toDegrees) {
    const int steps = static_cast<int>(std::abs(toDegrees - fromDegrees) * radius / 10) + 4;
    for (int i = 0; i <= steps; ++i) {
        double a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * std::numbers::pi / 180.0;
        path.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

// The centre line of both loops.
std::vector<Point> CourseLine() {
    std::vector<Point> path;
    const double leftCentre = kLeft + kBendRadius;
    const double innerCentre = kInnerRight - kBendRadius;
    const double upper = kTop + kBendRadius;
    const double lower = kBottom - kBendRadius;
    Line(path, {leftCentre, kTop}, {kOuterRight - kOuterCornerRadius, kTop});
    Line(path, {leftCentre, kBottom}, {kOuterRight - kOuterCornerRadius, kBottom});
    Arc(path, {leftCentre, upper}, kBendRadius, 180, 270);
    Line(path, {kLeft, upper}, {kLeft, lower});
    Arc(path, {leftCentre, lower}, kBendRadius, 90, 180);
    Arc(path, {innerCentre, upper}, kBendRadius, -90, 0);
    Line(path, {kInnerRight, upper}, {kInnerRight, lower});
    Arc(path, {innerCentre, lower}, kBendRadius, 0, 90);
    const double outerCentre = kOuterRight - kOuterCornerRadius;
    Arc(path, {outerCentre, kTop + kOuterCornerRadius}, kOuterCornerRadius, -90, 0);
    Line(path, {kOuterRight, kTop + kOuterCornerRadius}, {kOuterRight, kBottom - kOuterCornerRadius});
    Arc(path, {outerCentre, kBottom - kOuterCornerRadius}, kOuterCornerRadius, 0, 90);
    return path;
}

Mask TrackMask() {
    const std::vector<Point> line = CourseLine();
    Mask track(kPlanWidth, kPlanHeight);
    for (int y = 0; y < kPlanHeight; ++y)
        for (int x = 0; x < kPlanWidth; ++x)
            for (const Point& p : line)
                if (std::hypot(x - p.x, y - p.y) <= kHalfWidth) {
                    track.Set(x, y);
                    break;
                }
    return track;
}

// The pixels reached from the plan's corner without crossing the course.
Mask Outside(const Mask& track) {
    Mask outside(track.width, track.height);
    std::vector<std::pair<int, int>> open{{0, 0}};
    outside.Set(0, 0);
    while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            if (nx < 0 || ny < 0 || nx >= track.width || ny >= track.height) continue;
            if (track.At(nx, ny) || outside.At(nx, ny)) continue;
            outside.Set(nx, ny);
            open.push_back({nx, ny});
        }
    }
    return outside;
}

}  // namespace

QImage DrawCoursePlan() {
    QImage image = NewImage(kPlanWidth, kPlanHeight, kPaper);
    Mask track = TrackMask();
    Mask outside = Outside(track);
    for (int y = 0; y < kPlanHeight; ++y)
        for (int x = 0; x < kPlanWidth; ++x)
            if (!track.At(x, y) && !outside.At(x, y)) Put(image, x, y, kInfield);
    Stamp(image, 0, 0, Ring(track, false), kTrackEdge);
    Stamp(image, 0, 0, track, kTurf);
    // Mowing stripes across the track and the winning post on the bottom straight.
    for (int y = 0; y < kPlanHeight; ++y)
        for (int x = 0; x < kPlanWidth; ++x)
            if (track.At(x, y) && (x / 3 + y / 3) % 2 == 0) Put(image, x, y, kTurfLight);
    for (int y = static_cast<int>(kBottom - kHalfWidth); y <= static_cast<int>(kBottom + kHalfWidth); ++y)
        Put(image, static_cast<int>(kFinishX), y, y % 2 ? kRed : kWhite);
    // The grandstand facing the home straight.
    Fill(image, QRect(48, 85, 40, 3), kStandRoof);
    Fill(image, QRect(48, 88, 40, 5), kStandFace);
    for (int x = 50; x < 88; x += 4) Fill(image, QRect(x, 89, 2, 3), kNavyLine);
    Outline(image, QRect(47, 84, 42, 10), kInk);
    Outline(image, image.rect(), kTrackEdge);
    return image;
}

QImage DrawMarker() {
    QImage image = NewImage(6, 6, kInk);
    DrawRows(image, 0, 0, {"kkkkkk", "kWRRRk", "kRRRRk", "kRRRrk", "kRRrrk", "kkkkkk"},
             {{'k', kInk}, {'W', kWhite}, {'R', kRed}, {'r', kRedDark}});
    return image;
}

}  // namespace brn::art
