#include "toolkit/table_selector.h"

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "toolkit/key_decoder.h"
#include "toolkit/row_window.h"

namespace toolkit {

namespace {

namespace graphics = platform::graphics_colour;
constexpr int frame_rule = graphics::white, header_band = graphics::blue, row_rule = graphics::grey;
constexpr int header_colour = platform::text_colour::white;

struct Column {
    int start = 0;           // screen column of the field
    bool is_text = false;
    std::string pattern;     // the format, or the text pattern of a text column
};

bool is_ending_key(const std::string& key) {
    static const char* const keys[] = {"RET", "ESC", "F1", "F2", "F3", "F4", "F5",
                                       "F8",  "F9",  "F10", "F11", "F12"};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

}  // namespace

const std::string& table_cell(const TextTable& cells, int row, int column) {
    static const std::string empty;
    if (row < 0 || static_cast<std::size_t>(row) >= cells.size()) return empty;
    const auto& r = cells[static_cast<std::size_t>(row)];
    if (column < 0 || static_cast<std::size_t>(column) >= r.size()) return empty;
    return r[static_cast<std::size_t>(column)];
}

void INP_COLUMS(int left, int top, int column_count, int visible_rows, int row_count, int colour,
                const std::vector<std::string>& headers, const std::vector<std::string>& formats,
                const TextTable& cells, int& current_row, std::string&) {
    const int n = column_count, P = visible_rows, R = row_count;
    if (n < 0 || headers.size() <= static_cast<std::size_t>(n) || formats.size() <= static_cast<std::size_t>(n))
        platform::fail("table selector without headers or formats for its columns");
    if (P < 1) platform::fail("table selector without visible rows");

    int r = current_row;
    if (r < 1 || r > R) r = 1;
    KEY_DEF(0, {});

    auto& s = platform::screen();
    const bool large = common::FONT_COVER_AREA == 2;
    const double cw = s.cell_size().width, ch = s.cell_size().height;
    std::vector<Column> columns(static_cast<std::size_t>(n) + 1);
    int W = 0;
    for (int i = 1; i <= n; ++i) {
        auto& c = columns[static_cast<std::size_t>(i)];
        const std::string& format = formats[static_cast<std::size_t>(i)];
        const int w = static_cast<int>(platform::char_length(format));
        c.start = left + 6 + W;
        c.is_text = format.find('&') != std::string::npos;
        c.pattern = !c.is_text ? format : w > 3 ? " &" + std::string(static_cast<std::size_t>(w - 3), ' ') + "&"
                                                : "&   &";
        W += w;
    }

    const double x_left = (left + 1) * cw, x_right = (left + 6 + W) * cw;
    const double y_top = top * ch - 4, y_bottom = (top + P + 1) * ch;
    s.box(x_left, y_top, x_right, y_bottom, frame_rule);
    s.line(x_left, (top + 1) * ch, x_right, (top + 1) * ch, frame_rule);
    s.filled_box(x_left + 1, top * ch - 3, x_right - 1, top * ch + (large ? 19 : 16), header_band);
    for (int k = 1; k <= P - 1; ++k) s.line(x_left, (top + 1 + k) * ch, x_right, (top + 1 + k) * ch, row_rule);

    s.color(header_colour);
    s.locate(left + 1, top, false);
    s.print(" NO.", false);
    for (int i = 1; i <= n; ++i) {
        const int x = columns[static_cast<std::size_t>(i)].start;
        s.line(x * cw, y_top, x * cw, y_bottom, frame_rule);
        s.locate(x + 1, top, false);
        s.print(headers[static_cast<std::size_t>(i)], false);
    }

    int line = r <= P && r + P - 1 <= R ? 1 : P;
    int first = first_shown_row(r, line);

    auto print_cells = [&](int row, int screen_row) {
        for (int i = 1; i <= n; ++i) {
            const auto& c = columns[static_cast<std::size_t>(i)];
            const std::string& cell = table_cell(cells, row, i);
            s.locate(c.start, screen_row, false);
            s.print(c.is_text ? platform::picture(c.pattern, cell) : platform::picture(c.pattern, platform::val(cell)),
                    false);
        }
    };
    auto display = [&] {
        s.color(colour);
        for (int k = 1; k <= P; ++k) {
            const int t = first + k - 1;
            s.locate(left + 1, top + k, false);
            s.print(platform::picture("####", t), false);
            print_cells(t, top + k);
        }
        s.color(colour + 8);
        print_cells(r, top + line);
    };

    display();
    for (;;) {
        std::string key = wait_raw_key();
        INP_V(key);
        int step = 0;
        if (key == "DOWN") step = 1;
        else if (key == "UP") step = -1;
        else if (key == "SUP") step = P - 1;
        else if (key == "SDOWN") step = -(P - 1);
        else if (is_ending_key(key)) break;
        else continue;

        line += step;
        r += step;
        first = scroll_and_clamp(r, line, P, R);
        display();
    }
    current_row = r;
}

}  // namespace toolkit
