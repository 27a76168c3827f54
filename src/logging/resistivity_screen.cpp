#include "logging/resistivity_screen.h"

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "toolkit/form_screen.h"
#include "toolkit/string_grid.h"

namespace logging {

namespace {

constexpr const char* title = "Ｖｅｌｍｏ／地下水検層 比抵抗値 入力 (単位：ｋΩ)";

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool same_shape(const LOGGING_DATA_SET::TypedTable& t, const LOGGING_DATA_SET& ds) {
    return !t.cells.empty() && t.depth_points == ds.DEPTH_POINTS && t.time_count == ds.TIME_COUNT &&
           t.first_depth == ds.FIRST_DEPTH && t.last_depth == ds.LAST_DEPTH && t.depth_pitch == ds.DEPTH_PITCH;
}

// A stored value as a cell text that reads back as the same value.
std::string cell_text(float v) { return toolkit::exact_number_text(v).value_or(" 0"); }

}  // namespace

ResistivityGrid resistivity_grid(const LOGGING_DATA_SET& ds) {
    const int times = ds.TIME_COUNT;
    const bool narrow = times >= MAX_TIME_INDEX;  // ten columns in 80 only without the leading blanks
    const std::string reading = narrow ? "###.## " : " ###.## ";
    ResistivityGrid g;
    g.headers = {"", " 深度 ", narrow ? "ＢＧ " : " ＢＧ ", narrow ? "0 分 " : " 0 分 "};
    g.formats = {"", " ####.## ", reading, reading};
    for (int k = 1; k <= times; ++k) {
        g.headers.push_back(ds.TIME_CAPTIONS[at(k)] + "分");
        g.formats.push_back(reading);
    }
    if (same_shape(ds.TYPED_RESISTIVITY, ds)) {
        g.cells = ds.TYPED_RESISTIVITY.cells;
        return g;
    }
    g.cells.assign(at(RESISTIVITY_ROWS) + 1, std::vector<std::string>(at(times) + 4));
    const int points = ds.DEPTH_POINTS;
    for (int r = 1; r <= points && r <= RESISTIVITY_ROWS; ++r) {
        const std::size_t e = at(points - r + 1);
        auto& row = g.cells[at(r)];
        if (ds.BG_VALUES[e] > 0) {
            row[1] = cell_text(ds.DEPTHS[e]);
            row[2] = cell_text(ds.BG_VALUES[e]);
            for (int k = 0; k <= times; ++k)
                if (ds.READINGS[e][at(k)] != 0) row[at(3 + k)] = cell_text(ds.READINGS[e][at(k)]);
        } else {
            const double step = static_cast<double>(r - 1) * static_cast<double>(ds.DEPTH_PITCH);
            const double first = ds.FIRST_DEPTH;
            row[1] = platform::double_text(ds.FIRST_DEPTH > ds.LAST_DEPTH ? first - step : first + step);
        }
    }
    return g;
}

std::vector<std::string> check_resistivity(const toolkit::GridCells<std::string>& cells, const LOGGING_DATA_SET& ds) {
    enum class Fault { none, missing, not_above_zero } last = Fault::none;
    for (int r = 1; r <= ds.DEPTH_POINTS; ++r) {
        for (int c = 1; c <= ds.TIME_COUNT + 3; ++c) {
            const std::string text = platform::trim(cells[at(r)][at(c)]);
            Fault fault = Fault::none;
            if (text.empty()) {
                fault = Fault::missing;
            } else if (c >= 2) {
                // Beyond SINGLE it cannot be stored.
                const float v = platform::try_val_single(text).value_or(0);
                if (!(v > 0)) fault = Fault::not_above_zero;
            }
            if (fault != Fault::none) {
                last = fault;
                break;
            }
        }
    }
    if (last == Fault::missing) return {"検層デ－タが入力されていない項目があります <hit anykey!!>"};
    if (last == Fault::not_above_zero) return {"検層デ－タで「０以下」の入力があります <hit anykey!!>"};
    return {};
}

void write_back_resistivity(const toolkit::GridCells<std::string>& cells, LOGGING_DATA_SET& ds) {
    const int points = ds.DEPTH_POINTS;
    for (int r = 1; r <= points; ++r) {
        const std::size_t e = at(points - r + 1);
        const auto& row = cells[at(r)];
        ds.DEPTHS[e] = platform::val_single(row[1]);
        ds.BG_VALUES[e] = platform::val_single(row[2]);
        for (int k = 0; k <= ds.TIME_COUNT; ++k) ds.READINGS[e][at(k)] = platform::val_single(row[at(3 + k)]);
    }
}

void TAVRIN_INPUT3(const std::string&, LOGGING_DATA_SET& ds, std::string& key) {
    if (ds.TIME_COUNT <= 0 || ds.DEPTH_POINTS <= 0) return;
    // The header screen keeps both within the table; a data set that is not goes back.
    if (ds.DEPTH_POINTS > RESISTIVITY_ROWS || ds.TIME_COUNT > MAX_TIME_INDEX) {
        toolkit::refuse({ds.DEPTH_POINTS > RESISTIVITY_ROWS ? "深度 の 測定点数が 600 を超えています <hit anykey!!>"
                                                            : "測定時間数が不正です <hit anykey!!>"});
        key = "F1";
        return;
    }
    auto& s = platform::screen();
    s.cls();
    s.color(6);
    ResistivityGrid g = resistivity_grid(ds);
    const int columns = ds.TIME_COUNT + 3;
    auto captions = toolkit::page_captions();
    key = toolkit::run_input_screen(
        [&](std::string& k) {
            s.cls();
            int direction = 0, first_editable = 1, visible = 10;
            toolkit::INP_COLUM002(direction, 1, 3, first_editable, columns, visible, RESISTIVITY_ROWS, 7,
                                  toolkit::page_exit_flags(), title, "･ＢＧは　バックグラウンド値です。",
                                  "･単位に注意して下さい。「Ω」のデ－タは1/1000して下さい。",
                                  "･深度は GL-ｍ単位 です。データ「 0 以下」は受け付けません。", g.headers, g.formats,
                                  g.cells, captions, k);
        },
        [&](const std::string& k) {
            if (k == "F1") return std::vector<std::string>{};
            return check_resistivity(g.cells, ds);
        });
    if (key == "F1") {
        ds.TYPED_RESISTIVITY = {ds.DEPTH_POINTS, ds.TIME_COUNT, ds.FIRST_DEPTH, ds.LAST_DEPTH, ds.DEPTH_PITCH, g.cells};
        return;
    }
    ds.TYPED_RESISTIVITY = {};
    if (key != "F2") write_back_resistivity(g.cells, ds);
}

}  // namespace logging
