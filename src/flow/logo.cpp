// The opening graphic: a personal computer with an EKG on its screen, then up to 19 beeps that
// a key press cuts short. The first line drawn proves that graphics work.
#include "flow/logo.h"
#include "base/run_state.h"
#include "base/screens.h"
#include "platform/console.h"

#include <vector>

namespace vantrel {

namespace {

struct Segment {
    float x1, y1, x2, y2;
};

constexpr float kLogoX = 250, kLogoY = 55;

std::vector<Segment> logo_segments() {
    std::vector<Segment> s = {
        // monitor front and top
        {0, 0, 110, 0},
        {110, 0, 130, -10},
        {130, -10, 20, -10},
        {20, -10, 0, 0},
        {0, 0, 0, 35},
        {0, 35, 110, 35},
        {110, 35, 110, 0},
        {131, -10, 131, 20},
        // screen and stand
        {7, 3, 103, 3},
        {103, 3, 103, 32},
        {-10, 40, 100, 40},
        {103, 32, 7, 32},
        {7, 32, 7, 3},
        {112, 35, 112, 45},
        {185, 15, 185, 27},
        // keyboard body
        {0, 35, -10, 40},
        {-10, 40, -30, 54},
        {-30, 54, -30, 57},
        {-30, 57, 80, 57},
        {80, 57, 80, 54},
        {80, 54, -30, 54},
        {80, 54, 100, 40},
        {100, 40, 110, 35},
        {110, 45, 80, 57},
        // disk drive
        {114, 28, 114, 40},
        {114, 40, 160, 40},
        {160, 40, 160, 28},
        {160, 28, 114, 28},
        {114, 28, 140, 15},
        {140, 15, 184, 15},
        {183, 28, 160, 40},
        {184, 16, 160, 28},
        {120, 34, 154, 34},
        {133, 33, 141, 33},
        {133, 35, 141, 35},
        // key rows
        {-4, 43, 80, 43},
        {-8, 46, 78, 46},
        {-12, 49, 74, 49},
        {-16, 52, 70, 52},
    };
    for (int i = 0; i < 18; ++i) s.push_back({-4.0f + 5 * i, 43, -7.0f + 5 * i, 46});
    for (int i = 0; i < 18; ++i) s.push_back({-8.0f + 5 * i, 46, -11.0f + 5 * i, 49});
    for (int i = 0; i < 18; ++i) s.push_back({-13.0f + 5 * i, 49, -16.0f + 5 * i, 52});
    const Segment trace[] = {{9, 18, 14, 18},  {14, 18, 18, 16}, {19, 16, 22, 18}, {22, 18, 27, 18},
                             {27, 18, 30, 13}, {30, 13, 33, 28}, {33, 29, 36, 19}, {37, 19, 41, 18},
                             {41, 17, 44, 15}, {45, 15, 47, 15}, {48, 15, 53, 18}, {54, 18, 65, 18},
                             {66, 18, 69, 16}, {70, 16, 73, 18}, {73, 18, 78, 18}, {79, 18, 82, 12},
                             {82, 12, 85, 27}, {85, 28, 87, 18}, {87, 18, 93, 18}, {94, 18, 98, 15},
                             {99, 15, 101, 16}};
    s.insert(s.end(), std::begin(trace), std::end(trace));
    return s;
}

} // namespace

void draw_logo() {
    set_screen_mode(1);
    set_view(0, 0, 639, 199);
    draw_frame();
    bool first = true;
    for (const Segment& s : logo_segments()) {
        draw_line(s.x1 + kLogoX, s.y1 + kLogoY, s.x2 + kLogoX, s.y2 + kLogoY);
        // A line drawn shows the screen can draw: from now on the error trap speaks of a missing
        // file, no longer of a missing graphics card.
        if (first) run.graphics_ready = 1;
        first = false;
    }
    for (int beep = 0; beep < 19; ++beep) {
        if (!inkey().empty()) break;
        play_tune("L8 o3 g L4 P4");
    }
}

} // namespace vantrel
