// Draws a chart-like plot on the screen preview: frame, grid, dashed lines, arcs, marks
// and a spline. `plot_preview FILE.png` opens the window, draws, saves its image and
// ends; without an argument it stays open until Esc.
#include <cmath>
#include <string>

#include "plot/device.h"
#include "plot/marks.h"
#include "plot/primitives.h"
#include "preview_main.h"

namespace {

using namespace plot;

void chart() {
    P_OPEN("CONS:");
    PP_CHANGEXY(0);
    P_BOX(2, 2, 288, 188, 0, 7);

    // Left: three logging curves over a depth grid.
    const float left = 20, right = 190, bottom = 20, top = 175;
    for (float x = left + 17; x < right; x += 17) P_LINE(x, bottom, x, top, 2, 3);
    for (float y = bottom + 15.5f; y < top; y += 15.5f) P_LINE(left, y, right, y, 1, 1);
    P_BOX(left, bottom, right, top, 0, 0);

    // A smooth curve through its data points, a dash-dot polyline, a scatter.
    Singles x{0}, y{0};
    for (int i = 0; i <= 9; ++i) {
        x.push_back(left + 8 + i * 17.5f);
        y.push_back(110 + 45 * std::sin(i * 0.62f) * std::exp(-0.08f * i));
    }
    Singles mx = x, my = y;
    int n = 10;
    P_SPLINE(x, y, n, 0, 4);
    for (int i = 1; i <= 10; ++i) P_MARK(mx[i], my[i], 1.6f, 1, 4);
    for (int i = 0; i <= 9; ++i) {
        const float x0 = left + 8 + i * 17.5f, y0 = 60 + 22 * std::cos(i * 0.5f);
        if (i < 9) P_LINE(x0, y0, x0 + 17.5f, 60 + 22 * std::cos((i + 1) * 0.5f), 3, 2);
        P_MARK(x0, y0, 1.6f, 2, 2);
        if (i < 9) P_MARK(x0 + 8, 35 + 12 * std::sin(i * 1.1f), 2.0f, 8, 6);
    }

    // Right: a columnar strip with dotted layer lines, arcs and the legend of marks.
    P_BOX2(205, 20, 225, 175, 0, 5);
    for (float y = 40; y < 175; y += 27) P_LINE(205, y, 225, y, 5, 5);
    P_CIRCLE(215, 60, 6, 0, 360, 0, 3);
    P_CIRCLE(215, 100, 6, 0, 180, 0, 6);
    P_CIRCLE(215, 100, 4, 180, 360, 0, 2);
    P_CIRCLE(215, 140, 7, 45, 315, 0, 1);
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22, 33};
    int k = 0;
    for (int type : types) {
        const float x = 243 + (k % 3) * 16, y = 165 - (k / 3) * 20;
        P_MARK(x, y, type == 12 ? 1.2f : 2.8f, type, 1 + k % 7);
        ++k;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return preview_main(argc, argv, [&] {
        platform::Screen& s = platform::open_window();
        s.set_window_title("TAVRO plot preview");
        s.grow_window();
        chart();
        save_or_show(s, argc > 1 ? argv[1] : "");
    });
}
