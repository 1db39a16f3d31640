#include "raceday/course_layout.h"

#include <array>

namespace brn {
namespace {

struct CourseLayout {
    int32_t distance;
    const char* layout;
};

// Character i covers the positions from i * 200 m up to (i + 1) * 200 m; the finish line
// closes the last character, so a race of d metres runs over the last d / 200 of them.
constexpr std::array<CourseLayout, 12> kCourseLayouts = {{
    {1000, "000000000000000000043210"},
    {1200, "000000000000000000543210"},
    {1400, "000000000000000008543210"},
    {1600, "0000000000000000C8543210"},
    {1800, "000000000000000076543210"},
    {2000, "000000000000001076543210"},
    {2200, "00000000000000BA98543210"},
    {2400, "00000000000010BA98543210"},
    {2500, "000000000004321076543210"},
    {3000, "00000000043210BA98543210"},
    {3200, "00000000543210BA98543210"},
    {3600, "000000C8543210BA98543210"},
}};

}  // namespace

const char* CourseLayoutFor(int32_t raceDistance) {
    for (const CourseLayout& entry : kCourseLayouts) {
        if (entry.distance == raceDistance) return entry.layout;
    }
    return nullptr;
}

}  // namespace brn
