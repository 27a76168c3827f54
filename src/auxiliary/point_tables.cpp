#include "auxiliary/point_tables.h"

#include <algorithm>

#include "auxiliary/captions.h"
#include "auxiliary/figures.h"
#include "auxiliary/illustration.h"
#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "plot/primitives.h"
#include "plot/marks.h"
#include "plot/spline.h"
#include "toolkit/key_decoder.h"

namespace auxiliary {

namespace {

constexpr int table_left = 56, table_top = 3, table_colour = 7;

toolkit::GridOptions point_table() {
    toolkit::GridOptions o;
    o.key_def_mode = 1;
    o.row_numbers = toolkit::RowNumbers::four;
    o.row_span = toolkit::RowSpan::all;
    return o;
}

void run_points(const toolkit::GridOptions& o, int row_count, const std::string& title,
                const std::vector<std::string>& guides, const std::string& format,
                toolkit::GridCells<std::string>& cells, std::string& key) {
    int direction = 0, first = 1, visible = std::min(10, row_count);
    std::vector<std::string> captions = page_captions();
    toolkit::run_grid(o, direction, table_left, table_top, first, 2, visible, row_count, table_colour, {0, -1, -1},
                      title, guides, {"", "   X", "   Y"}, {"", format, format}, cells, captions, key);
}

// The stratum asked for on the guide rows: keys are echoed until one is 1 to 4.
char ask_stratum() {
    auto& s = platform::screen();
    auto at = [&](int row, const std::string& text) {
        s.locate(19, row, false);
        s.print(text, false);
    };
    at(18, platform::fit_width(" 他の地層番号(１～４)を入力して下さい。", 57));
    at(19, std::string(57, ' '));
    at(20, std::string(57, ' '));
    std::string typed;
    for (;;) {
        at(20, "      >>>" + typed);
        const std::string k = toolkit::wait_raw_key();
        typed += k;
        if (k.size() == 1 && k[0] >= '1' && k[0] <= '4') {
            at(20, "      >>>" + typed);
            return k[0];
        }
    }
}

}  // namespace

void INP_COLUM003(const std::string& figure_file, int row_count, const std::string& title,
                  const std::string& guide_line_1, const std::string& guide_line_2,
                  const std::string& guide_line_3, toolkit::GridCells<std::string>& cells, float scale,
                  float x_offset, float y_offset, std::string& ending_key) {
    toolkit::GridOptions o = point_table();
    o.plain_direction_caption = true;
    o.on_build = [&] { draw_figure_file(figure_file, scale, x_offset, y_offset); };
    o.own_key = [](const std::string& key) {
        return key == "F11" || key == "F12" ? toolkit::OwnKey::leave : toolkit::OwnKey::engine;
    };
    run_points(o, row_count, title, {guide_line_1, guide_line_2, guide_line_3}, "#####.##", cells, ending_key);
}

void INP_COLUM004(const std::vector<std::string>& figure_files, int pen, int row_count, float x_min, float x_max,
                  float y_min, float y_max, const std::string& title, const std::string& guide_line_1,
                  const std::string& guide_line_2, const std::string& guide_line_3,
                  toolkit::GridCells<std::string>& cells, std::string& mode) {
    const bool no_line = mode == "NOLINE";
    auto cell = [&](int r, int c) -> const std::string& {
        return cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    // A data point in plot millimetres, and whether it lies in the graph box.
    auto point = [&](int r, float& X, float& Y) {
        const GraphBox b = graph_box();
        const float k = fitted_scale(b, x_min, x_max, y_min, y_max);
        plot::GR_HEN(k, x_min, b.left, platform::val_single(cell(r, 1)), X);
        plot::GR_HEN(k, y_min, b.bottom, platform::val_single(cell(r, 2)), Y);
        return k > 0;
    };

    toolkit::GridOptions o = point_table();
    o.captions = {{3, "改線"}, {4, ""}, {5, no_line ? "" : "層Get"}, {8, "Copy"}};
    o.on_build = [&] {
        common::PLOT_DEV = "";
        draw_fitted_graph(x_min, x_max, y_min, y_max);
        draw_figure_files(figure_files);
        if (no_line) return;
        const GraphBox b = graph_box();
        for (int i = 1; i < row_count && !cell(i + 1, 1).empty(); ++i) {
            float X1, Y1, X2, Y2;
            if (!point(i, X1, Y1) || !point(i + 1, X2, Y2)) break;
            if (b.holds(X1, Y1, X2, Y2)) plot::P_LINE(X1, Y1, X2, Y2, 0, pen);
        }
    };
    o.after_store = [&](int r) {
        float X, Y;
        if (point(r, X, Y) && graph_box().holds(X, Y)) plot::P_MARK(X, Y, 1, 2, pen);
    };
    char stratum = 0;
    o.own_key = [&](const std::string& key) {
        using toolkit::OwnKey;
        if (key == "F3") return no_line ? OwnKey::leave : OwnKey::rebuild;
        if (key == "F4") return OwnKey::nothing;
        if (key == "F5") {
            if (no_line) return OwnKey::nothing;
            stratum = ask_stratum();
            return OwnKey::leave;
        }
        return OwnKey::engine;
    };
    std::string key;
    run_points(o, row_count, title, {guide_line_1, guide_line_2, guide_line_3}, "#####.###", cells, key);
    mode = stratum ? std::string("Z") + stratum : key;
}

}  // namespace auxiliary
