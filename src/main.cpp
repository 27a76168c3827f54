#include <cstdio>
#include <exception>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"

namespace {

// A first look at the window until the shell's start-up takes its place:
// Tab switches the cell size, F11 prints a hard copy, Esc ends.
void show(platform::Screen& s, int area) {
    s.set_cell_size(area);
    s.cls();
    const double k = area == 2 ? 1.27 : 1.0;
    s.filled_box(0, 0, 664 * k, 434 * k, 15);
    s.filled_box(2 * k, 2 * k + (area == 2 ? 0.5 : 0), 664 * k, 432 * k, 0);
    s.color(6);
    s.locate(4, 2, false);
    s.print("地下水検層　解析システム　ＴＡＶＲＯ", true);
    s.color(7);
    s.locate(4, 4, false);
    s.print(area == 2 ? "画面サイズ：大（10 × 22）" : "画面サイズ：小（8 × 18）", true);
    s.locate(4, 6, false);
    s.color(14);
    s.print(" ─ ○ → × ① ｱｲｳｴｵ ", false);
    s.circle(400 * k, 250 * k, 60 * k, 11, 1, 0.5, 1);
    s.line(300 * k, 250 * k, 500 * k, 250 * k, 13, 1);
    s.filled_box(38 * k, 396 * k, 86 * k, 414 * k, 13);
    s.graphic_text(40 * k, 397 * k, "前頁", 0);
    s.color(7);
    s.locate(4, 8, true);
    s.print("Tab: 画面サイズ  F11: ハードコピー  Esc: 終了", false);
}

}  // namespace

int main() {
    try {
        platform::Screen& s = platform::open_window();
        s.set_window_title("TAVRO");
        s.grow_window();
        s.set_key(11, "\x05");
        int area = 1;
        show(s, area);
        for (;;) {
            std::string key = s.poll_key();
            if (key == "\x1B") break;
            if (key == "\t") show(s, area = 3 - area);
            if (key == "\x05") s.hard_copy();
        }
        return 0;
    } catch (const platform::WindowClosed&) {
        return 0;
    } catch (const platform::Failure& f) {
        std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(f.what()).c_str());
        return 1;
    }
}
