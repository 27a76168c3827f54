#include "toolkit/grid_engine.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "toolkit/cell_editor.h"
#include "toolkit/grid_limits.h"
#include "toolkit/key_decoder.h"
#include "toolkit/row_window.h"
#include "toolkit/screen_frames.h"

namespace toolkit {

namespace {

constexpr int max_columns = 20;  // the row clipboard has room for 20
constexpr int row_clipboard_size = 20;
namespace text = platform::text_colour;
namespace graphics = platform::graphics_colour;
constexpr int plain_text = text::white, title_brackets = text::green, header_text = text::yellow;
constexpr int caption_ink = graphics::black, row_rule = graphics::grey, header_band = graphics::blue,
              down_box = graphics::cyan, key_box = graphics::yellow, frame_rule = graphics::white;

struct Column {
    std::string format;
    int width = 0;        // characters of the format
    std::string blanks;   // text field pattern; prints blanks for an empty cell
    float limit = 0;
    bool text = false;
    int start = 0;        // screen column of the cell's display
    int field = 0;        // cell editor width, narrowed to end at column 79
};

std::string field_pattern(int width, bool numeric_grid) {
    if (width > 3) return (numeric_grid ? "& " : " &") + std::string(static_cast<std::size_t>(width - 3), ' ') + "&";
    return numeric_grid ? "&   &" : " &  &";
}

// What each kind of cell shows, opens with and accepts.
std::string entry_text(const std::string& cell) { return platform::trim_left(cell); }
std::string entry_text(float cell) { return cell == 0 ? std::string() : platform::trim_left(platform::single_text(cell)); }

bool is_empty(const std::string& cell) { return platform::trim(cell).empty(); }
bool is_empty(float cell) { return cell == 0; }

std::string shown(const std::string& cell, const Column& col) {
    if (col.text || cell.empty()) return platform::picture(col.blanks, cell);
    return number_text_picture(col.format, cell);
}
std::string shown(float cell, const Column& col) {
    if (cell == 0) return platform::picture(col.blanks, std::string());
    return platform::picture(col.format, cell);
}

bool accept(std::string& cell, const std::string& text, const Column& col) {
    if (!col.text && reaches_limit(text, col.limit)) return false;
    cell = text;
    return true;
}
bool accept(float& cell, const std::string& text, const Column& col) {
    if (reaches_limit(text, col.limit)) return false;
    const float v = platform::val_single(text);
    cell = v == 0 ? 0.0f : v;
    return true;
}

template <class Cell>
class GridRun {
public:
    GridRun(const GridOptions& options, int& direction, int left, int top, int& first_editable, int column_count,
            int& visible_rows, int row_count, int colour, const std::vector<int>& exit_flags, GridCells<Cell>& cells,
            std::vector<std::string>& captions)
        : opt_(options), direction_(direction), left_(left), top_(top), first_(first_editable), n_(column_count),
          visible_(visible_rows), rows_(row_count), colour_(colour), flags_(exit_flags), cells_(cells),
          captions_(captions) {}

    void enter(const std::string& title, const std::vector<std::string>& guide_lines,
               const std::vector<std::string>& headers, const std::vector<std::string>& formats);
    std::string key_loop();

private:
    void build_screen();
    std::string title_;
    std::vector<std::string> guide_lines_, headers_;
    bool large() const { return common::FONT_COVER_AREA == 2; }
    int flag(int n) const { return n >= 0 && static_cast<std::size_t>(n) < flags_.size() ? flags_[n] : 0; }
    std::string row_number(int r) const;
    void print_at(int column, int row, const std::string& text) const;
    void draw_grid(const std::vector<std::string>& headers);
    void redraw_rows();
    void move(const std::string& key);
    void limit_cursor();
    void switch_direction();
    void column_command(const std::string& key);
    void row_command(const std::string& key);
    Cell& cell(int r, int c) { return cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

    const GridOptions& opt_;
    int& direction_;
    const int left_, top_;
    int& first_;
    const int n_;
    int& visible_;
    const int rows_, colour_;
    const std::vector<int>& flags_;
    GridCells<Cell>& cells_;
    std::vector<std::string>& captions_;

    std::vector<Column> columns_;  // 1..n
    bool mark_ = false;
    int page_step_ = 0;
    std::string row_pattern_;
    int row_ = 1, col_ = 1, line_ = 1, first_shown_ = 1;
    std::vector<Cell> column_clip_;
    bool column_clip_filled_ = false;
    std::vector<Cell> row_clip_;
};

template <class Cell>
std::string GridRun<Cell>::row_number(int r) const {
    return platform::picture(row_pattern_, r);
}

// The caller keeps cells within the screen; a cell running past column 79 is cut there
// rather than wrapping onto the next row.
template <class Cell>
void GridRun<Cell>::print_at(int column, int row, const std::string& text) const {
    auto& s = platform::screen();
    s.locate(column, row, false);
    const std::size_t room = static_cast<std::size_t>(std::max(0, 80 - column));
    s.print(text.size() <= room ? text : platform::left_whole(text, room), false);
}

template <class Cell>
void GridRun<Cell>::enter(const std::string& title, const std::vector<std::string>& guide_lines,
                          const std::vector<std::string>& headers, const std::vector<std::string>& formats) {
    if (n_ < 1 || n_ > max_columns) platform::fail("grid: column count " + std::to_string(n_) + " outside 1 to 20");
    if (rows_ < 1 || visible_ < 1) platform::fail("grid: no rows to show");
    if (headers.size() <= static_cast<std::size_t>(n_) || formats.size() <= static_cast<std::size_t>(n_))
        platform::fail("grid: fewer headers or formats than columns");
    if (cells_.size() <= static_cast<std::size_t>(rows_)) platform::fail("grid: fewer cell rows than the row count");
    for (int r = 1; r <= rows_; ++r)
        if (cells_[static_cast<std::size_t>(r)].size() <= static_cast<std::size_t>(n_))
            platform::fail("grid: row " + std::to_string(r) + " has fewer cells than columns");

    title_ = title;
    guide_lines_ = guide_lines;
    headers_ = headers;
    if (captions_.size() < 12) captions_.resize(12);
    if (opt_.plain_direction_caption) captions_[3] = "Inp";
    else captions_[3] = direction_ == 0 ? "Inp→" : "Inp↓";
    captions_[4] = "Rcopy";
    captions_[5] = "Rpste";
    captions_[6] = "Rcut";
    captions_[7] = " CUT";
    captions_[8] = "COPY";
    captions_[9] = "PASTE";
    captions_[10] = " INS";
    for (const auto& [k, caption] : opt_.captions) captions_[static_cast<std::size_t>(k)] = caption;

    mark_ = opt_.single_column_mark && n_ - first_ == 0;

    if (visible_ > rows_) visible_ = rows_;
    if (first_ > n_ || first_ < 1) first_ = 1;
    page_step_ = visible_ - 1;

    const bool numeric_grid = !std::is_same_v<Cell, std::string>;
    columns_.assign(static_cast<std::size_t>(n_) + 1, Column{});
    int start = left_ + 6;
    for (int k = 1; k <= n_; ++k) {
        Column& col = columns_[static_cast<std::size_t>(k)];
        col.format = formats[static_cast<std::size_t>(k)];
        col.width = static_cast<int>(platform::char_length(col.format));
        col.blanks = field_pattern(col.width, numeric_grid);
        float scale = 0;
        INP_FORMXX(col.format, scale, col.limit);
        col.text = !numeric_grid && col.format.find('&') != std::string::npos;
        col.start = start;
        // Narrowed here so that the cell editor never refuses the field with "-2".
        col.field = std::min(col.width, 80 - start);
        if (k >= first_ && (start < 0 || col.field < 1))
            platform::fail("grid: column " + std::to_string(k) + " starts outside the screen");
        start += col.width;
    }

    switch (opt_.row_numbers) {
        case RowNumbers::widening: row_pattern_ = rows_ <= 10000 ? "#### " : "##### "; break;
        case RowNumbers::four_with_blank: row_pattern_ = "#### "; break;
        case RowNumbers::four: row_pattern_ = "####"; break;
    }

    column_clip_.assign(static_cast<std::size_t>(rows_) + 1, Cell{});
    row_clip_.assign(row_clipboard_size + 1, Cell{});
    build_screen();
}

template <class Cell>
void GridRun<Cell>::build_screen() {
    auto& s = platform::screen();
    COVERSCREEN();
    KEY_DEF(opt_.key_def_mode, captions_);
    if (opt_.on_build) opt_.on_build();

    // A long title is cut at column 79, closing bracket and all, rather than wrapping.
    int title_column = large() ? 8 : 15;
    for (const auto& [text, colour] : {std::pair<std::string, int>{"【", title_brackets}, {" " + title_, plain_text},
                                       {" 】", title_brackets}}) {
        s.color(colour);
        if (title_column < 80) print_at(title_column, 1, text);
        title_column += static_cast<int>(text.size());
    }
    s.color(plain_text);
    const int guide_top = 21 - static_cast<int>(guide_lines_.size());
    for (std::size_t i = 0; i < guide_lines_.size(); ++i)
        print_at(19, guide_top + static_cast<int>(i), guide_lines_[i]);

    draw_grid(headers_);
    s.color(plain_text);
    row_ = 1;
    col_ = first_;
    line_ = 1;
    first_shown_ = 1;
}

template <class Cell>
void GridRun<Cell>::draw_grid(const std::vector<std::string>& headers) {
    auto& s = platform::screen();
    const double cw = s.cell_size().width, ch = s.cell_size().height;
    int total = 0;
    for (int k = 1; k <= n_; ++k) total += columns_[static_cast<std::size_t>(k)].width;
    const bool wide = opt_.row_numbers == RowNumbers::widening && rows_ > 10000;
    const double L = left_, T = top_, V = visible_;
    const double right = cw * (left_ + (wide ? 8 : 6) + total);
    const double x1 = cw * (L + 1) - 3, y1 = ch * T - 2, bottom = ch * (T + V + 1);

    s.box(x1, y1, right, bottom, frame_rule);
    s.line(x1, ch * (T + 1), right, ch * (T + 1), frame_rule);
    s.filled_box(x1 + 1, y1 + 1, right - 1, ch * (T + 1) - 1, header_band);
    for (int i = 1; i <= visible_ - 1; ++i) s.line(x1, ch * (T + 1 + i), right, ch * (T + 1 + i), row_rule);
    s.color(header_text);
    print_at(left_ + 1, top_, " NO.");
    for (int k = 1; k <= n_; ++k) {
        const double x = cw * columns_[static_cast<std::size_t>(k)].start;
        s.line(x, y1, x, bottom, frame_rule);
        print_at(columns_[static_cast<std::size_t>(k)].start + 1, top_, headers[static_cast<std::size_t>(k)]);
    }
}

template <class Cell>
void GridRun<Cell>::redraw_rows() {
    platform::screen().color(plain_text);
    for (int i = 1; i <= visible_; ++i) {
        const int r = first_shown_ + i - 1;
        print_at(left_ + 1, top_ + i, row_number(r));
        for (int k = 1; k <= n_; ++k) {
            const Column& col = columns_[static_cast<std::size_t>(k)];
            print_at(col.start, top_ + i, shown(cell(r, k), col));
        }
    }
}

template <class Cell>
void GridRun<Cell>::move(const std::string& key) {
    std::string k = key;
    if (k == "RET") k = direction_ == 0 ? "RIGHT" : "DOWN";
    if (k == "RIGHT") {
        if (col_ == n_ && row_ == rows_) {
            row_ = 1;
            col_ = first_;
            line_ = 1;
        } else if (col_ == n_) {
            col_ = first_;
            ++row_;
            ++line_;
        } else {
            ++col_;
        }
    } else if (k == "LEFT") {
        if (col_ == 1) {
            col_ = n_;
            --row_;
            --line_;
        } else {
            --col_;
        }
    } else if (k == "DOWN") {
        ++row_;
        ++line_;
    } else if (k == "UP") {
        --row_;
        --line_;
    } else if (k == "SUP") {
        row_ += page_step_;
        line_ += page_step_;
    } else if (k == "SDOWN") {
        row_ -= page_step_;
        line_ -= page_step_;
    }
}

template <class Cell>
void GridRun<Cell>::limit_cursor() {
    auto& s = platform::screen();
    if (col_ > n_) {
        col_ = n_;
        s.beep();
    }
    if (col_ < first_) {
        col_ = first_;
        s.beep();
    }
    first_shown_ = scroll_and_clamp(row_, line_, visible_, rows_);
}

template <class Cell>
void GridRun<Cell>::switch_direction() {
    auto& s = platform::screen();
    // A direction other than 0 or 1 has run as "down": it becomes 0 and the box keeps its look.
    if (direction_ != 0 && direction_ != 1) {
        direction_ = 0;
        return;
    }
    const double x = large() ? 215 : 150, y = large() ? 469 : 396, w = large() ? 52 : 48;
    const bool down = direction_ == 0;
    const char* arrow = down ? "↓" : "→";
    const std::string caption = (opt_.plain_direction_caption ? captions_[3] : std::string("Inp")) + arrow;
    s.filled_box(x, y, x + w, y + 18, down ? down_box : key_box);
    s.graphic_text(x + 2, y + 1, caption, caption_ink);
    direction_ = down ? 1 : 0;
}

template <class Cell>
void GridRun<Cell>::column_command(const std::string& key) {
    const int c = col_;
    if (key == "F5") {
        if (!column_clip_filled_) {
            platform::screen().beep();
            return;
        }
        for (int r = 1; r <= rows_; ++r) cell(r, c) = column_clip_[static_cast<std::size_t>(r)];
        return;
    }
    for (int r = 1; r <= rows_; ++r) {
        column_clip_[static_cast<std::size_t>(r)] = cell(r, c);
        if (key == "F6") cell(r, c) = Cell{};
    }
    column_clip_filled_ = true;
}

template <class Cell>
void GridRun<Cell>::row_command(const std::string& key) {
    int from = first_;
    if (opt_.row_span == RowSpan::all) from = 1;
    if (opt_.row_span == RowSpan::all_when_first_is_one) {
        if (first_ != 1) return;
        from = 1;
    }
    const int cur = row_;
    auto clip = [&](int c) -> Cell& { return row_clip_[static_cast<std::size_t>(c)]; };
    if (key == "F7" || key == "F8") {
        for (int c = from; c <= n_; ++c) clip(c) = cell(cur, c);
        if (key == "F8") return;
        for (int r = cur + 1; r <= rows_; ++r)
            for (int c = from; c <= n_; ++c) cell(r - 1, c) = cell(r, c);
        for (int c = from; c <= n_; ++c) cell(rows_, c) = Cell{};
        return;
    }
    // Inserting above the last row pushes it out of the table: refuse while it holds anything.
    for (int c = from; c <= n_ && cur < rows_; ++c)
        if (!is_empty(cell(rows_, c))) {
            platform::screen().beep();
            return;
        }
    for (int r = rows_; r >= cur + 1; --r)
        for (int c = from; c <= n_; ++c) cell(r, c) = cell(r - 1, c);
    for (int c = from; c <= n_; ++c) cell(cur, c) = key == "F9" ? clip(c) : Cell{};
}

template <class Cell>
std::string GridRun<Cell>::key_loop() {
    auto& s = platform::screen();
    std::optional<std::string> refused;  // typed text over the limit, opened again
    for (;;) {
        Cell& current = cell(row_, col_);
        const Column& col = columns_[static_cast<std::size_t>(col_)];
        const std::string entry = entry_text(current);
        std::string text = refused ? *refused : entry;

        redraw_rows();
        s.color(colour_ + 8);
        if (mark_) print_at(left_ + 1, top_ + line_, row_number(row_));

        s.locate(col.start, top_ + line_, false);
        int width = col.field;
        std::string key;
        bool changed = false;
        INP_EDT2(text, width, -2, key, changed);
        if (key == "-2") platform::fail("grid: a cell field does not fit on the screen line");

        const bool modified = refused ? text != entry : changed;
        if (modified && ((opt_.accepts && !opt_.accepts(col_, text)) || !accept(current, text, col))) {
            s.beep();
            refused = text;
            continue;
        }
        refused.reset();
        if (opt_.after_store) opt_.after_store(row_);

        const OwnKey own = opt_.own_key ? opt_.own_key(key) : OwnKey::engine;
        if (own == OwnKey::leave) return key;
        if (own == OwnKey::rebuild) {
            build_screen();
            continue;
        }
        if (own == OwnKey::nothing) {
        } else if (key == "RET" || key == "RIGHT" || key == "LEFT" || key == "DOWN" || key == "UP" || key == "SUP" ||
            key == "SDOWN") {
            move(key);
        } else if (key == "F1" || key == "F2" || (key == "F11" && opt_.f11_leaves_by_flag_1)) {
            if (flag(key.back() - '0') == -1) return key;
        } else if (key == "F3") {
            switch_direction();
        } else if (key == "F4" || key == "F5" || key == "F6") {
            column_command(key);
            continue;
        } else if (key == "F7" || key == "F8" || key == "F9" || key == "F10") {
            row_command(key);
            continue;
        } else if (key == "ESC") {
            return key;
        }
        limit_cursor();
    }
}

}  // namespace

template <class Cell>
void run_grid(const GridOptions& options, int& enter_direction, int left_column, int top_row,
              int& first_editable_column, int column_count, int& visible_rows, int row_count, int colour,
              const std::vector<int>& exit_flags, const std::string& title,
              const std::vector<std::string>& guide_lines, const std::vector<std::string>& headers,
              const std::vector<std::string>& formats, GridCells<Cell>& cells,
              std::vector<std::string>& key_captions, std::string& ending_key) {
    GridRun<Cell> run(options, enter_direction, left_column, top_row, first_editable_column, column_count,
                      visible_rows, row_count, colour, exit_flags, cells, key_captions);
    run.enter(title, guide_lines, headers, formats);
    std::string key = run.key_loop();
    INP_V(key);
    ending_key = key;
}

template void run_grid<std::string>(const GridOptions&, int&, int, int, int&, int, int&, int, int,
                                    const std::vector<int>&, const std::string&, const std::vector<std::string>&,
                                    const std::vector<std::string>&, const std::vector<std::string>&,
                                    GridCells<std::string>&, std::vector<std::string>&, std::string&);
template void run_grid<float>(const GridOptions&, int&, int, int, int&, int, int&, int, int,
                              const std::vector<int>&, const std::string&, const std::vector<std::string>&,
                              const std::vector<std::string>&, const std::vector<std::string>&, GridCells<float>&,
                              std::vector<std::string>&, std::string&);

}  // namespace toolkit
