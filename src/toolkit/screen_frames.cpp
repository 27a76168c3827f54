#include "toolkit/screen_frames.h"

#include "common/globals.h"
#include "platform/palette.h"
#include "platform/screen.h"

namespace toolkit {

namespace {

namespace graphics = platform::graphics_colour;
constexpr int black = graphics::black, blue = graphics::blue, silver = graphics::silver, white = graphics::white;

}  // namespace

void COVERSCREEN() {
    auto& s = platform::screen();
    if (common::FONT_COVER_AREA == 2) {
        const double k = 1.27;
        s.filled_box(0, 0, 664 * k, 434 * k, white);
        s.filled_box(2 * k, 2 * k + 0.5, 664 * k, 432 * k, black);
    } else {
        s.filled_box(0, 0, 664, 434, white);
        s.filled_box(2, 2, 664, 432, black);
    }
}

void MENUSCREEN(float left, float right, float top, float bottom) {
    auto& s = platform::screen();
    s.color(7);
    COVERSCREEN();
    const int shadow = common::MENU_SHADOW_COLOR == 0 ? 11 : common::MENU_SHADOW_COLOR;

    float a, t, r, b;
    if (common::FONT_COVER_AREA == 2) {
        const float k = 1.23f;
        a = (left - 3) * k;
        t = (top - 0.5f) * k;
        r = (right + 4.5f) * k;
        b = (bottom + 2.5f) * k - 1;
    } else {
        a = left - 3;
        t = top - 1.5f;
        r = right + 4.5f;
        b = bottom + 1;
    }
    // One cell unit is 8 x 18 pixels in both layouts.
    s.filled_box(8.0 * (a + 1), 18.0 * (t + 0.5), 8.0 * (r + 1), 18.0 * (b + 0.5), shadow);
    s.filled_box(8.0 * a, 18.0 * t, 8.0 * r - 1, 18.0 * b - 2, silver);
    s.filled_box(8.0 * a + 2, 18.0 * t + 2, 8.0 * r - 3, 18.0 * b - 4, blue);
}

}  // namespace toolkit
