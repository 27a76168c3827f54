#include "toolkit/vertical_menu.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "toolkit/key_decoder.h"
#include "toolkit/screen_frames.h"

namespace toolkit {

namespace {

namespace text = platform::text_colour;
constexpr int item_colour = text::yellow, cursor_colour = text::reversed(text::yellow), title_colour = text::green,
              hint_colour = text::white;

}  // namespace

void INP_MENU(int count, int& choice, int& colour, const std::vector<std::string>& items,
              const std::vector<int>& columns, const std::vector<int>& rows, const std::string& title) {
    const auto n = static_cast<std::size_t>(count);
    if (count < 1 || items.size() <= n || columns.size() <= n || rows.size() <= n)
        platform::fail("menu without items");
    auto& s = platform::screen();
    const bool large = common::FONT_COVER_AREA == 2;
    const int row_shift = large ? 0 : -1;

    auto show = [&](int i, bool cursor) {
        auto k = static_cast<std::size_t>(i);
        s.locate(columns[k] - 1, rows[k] + row_shift, false);
        s.color(cursor ? cursor_colour : item_colour);
        s.print((cursor ? "★" : "  ") + items[k], false);
    };

    KEY_DEF(0, {});
    colour = item_colour;
    s.color(item_colour);
    if (large) s.cls();

    // The frame's right side follows the last item of the rightmost column.
    int left = 100000, top = 100000, bottom = -100000, rightmost = -100000, width = 0;
    for (int i = 1; i <= count; ++i) {
        auto k = static_cast<std::size_t>(i);
        show(i, false);
        left = std::min(left, columns[k]);
        top = std::min(top, rows[k]);
        bottom = std::max(bottom, rows[k]);
        if (columns[k] >= rightmost) {
            rightmost = columns[k];
            width = static_cast<int>(items[k].size());
        }
    }
    const int right = rightmost + width;
    const double middle = (right + 7 - left) / 2.0;

    const int title_column =
        left + static_cast<int>(std::floor(middle - (4 + static_cast<double>(title.size())) / 2.0)) - 3;
    MENUSCREEN(static_cast<float>(left), static_cast<float>(right), static_cast<float>(top),
               static_cast<float>(bottom));
    s.locate(title_column, top + (large ? -2 : -3), false);
    s.color(title_colour);
    s.print("【 ", false);
    s.color(item_colour);
    s.print(title, false);
    s.color(title_colour);
    s.print(" 】", false);

    s.locate(left + static_cast<int>(std::floor(middle - 9)) - (large ? 7 : 2), bottom + (large ? 4 : 3), false);
    s.color(hint_colour);
    s.print(" ↑↓　選択（Ret）", false);

    for (int i = 1; i <= count; ++i) show(i, false);

    int cursor = 1;
    for (;;) {
        show(cursor, true);
        std::string key = wait_raw_key();
        show(cursor, false);
        INP_V(key);
        if (key == "DOWN" || key == "SUP") {
            show(cursor, false);
            ++cursor;
        } else if (key == "UP" || key == "SDOWN") {
            show(cursor, false);
            --cursor;
        } else if (key == "RET") {
            break;
        } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
            if (key[0] - '0' <= count) {
                cursor = key[0] - '0';
                break;
            }
        }
        if (cursor < 1) cursor = count;
        if (cursor > count) cursor = 1;
    }
    choice = cursor;
}

}  // namespace toolkit
