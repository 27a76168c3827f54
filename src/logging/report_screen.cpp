#include "logging/report_screen.h"

#include <algorithm>
#include <vector>

#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "toolkit/field_splitter.h"
#include "toolkit/form_screen.h"

namespace logging {

namespace {

constexpr const char* title = "Ｖｅｌｍｏ／試錐日報デ－タ 入力 (単位：ｍ)";

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int rows_in_use(const LOGGING_DATA_SET& ds) { return std::min(ds.REPORT_DAYS, REPORT_ROWS); }

// The screen's column order of the four values.
template <class DataSet>
auto& value(DataSet& ds, int column, int row) {
    switch (column) {
        case 3: return ds.REPORT_BORING_DEPTHS[at(row)];
        case 4: return ds.REPORT_CASING_DEPTHS[at(row)];
        case 5: return ds.REPORT_LEVELS_AFTER[at(row)];
        default: return ds.REPORT_LEVELS_BEFORE[at(row)];
    }
}

}  // namespace

toolkit::GridCells<std::string> report_cells(const LOGGING_DATA_SET& ds) {
    toolkit::GridCells<std::string> cells(at(REPORT_ROWS) + 1, std::vector<std::string>(7));
    for (int i = 1; i <= rows_in_use(ds); ++i) {
        auto& row = cells[at(i)];
        std::vector<std::string> fields(3);
        int count = 0;
        toolkit::MCOUNTER(ds.REPORT_DATES[at(i)], "/", count, fields);
        row[1] = count >= 1 ? fields[1] : "";
        row[2] = count >= 2 ? fields[2] : "";
        bool any = !row[1].empty();
        for (int c = 3; c <= 6; ++c) any = any || value(ds, c, i) != 0;
        if (!any) continue;
        for (int c = 3; c <= 6; ++c) row[at(c)] = toolkit::exact_number_text(value(ds, c, i)).value_or(" 0");
    }
    return cells;
}

bool report_accepts(int column, const std::string& text) {
    const std::optional<float> v = platform::try_val_single(text);
    return v && platform::picture(column <= 2 ? "###" : "####.##", *v)[0] != '%';
}

void write_back_report(const toolkit::GridCells<std::string>& cells, LOGGING_DATA_SET& ds) {
    for (int i = 1; i <= rows_in_use(ds); ++i) {
        const auto& row = cells[at(i)];
        ds.REPORT_DATES[at(i)] = platform::trim(row[1]) + "/" + platform::trim(row[2]);
        for (int c = 3; c <= 6; ++c) value(ds, c, i) = platform::val_single(row[at(c)]);
    }
}

void TAVRIN_INPUT4(const std::string&, LOGGING_DATA_SET& ds, std::string& key) {
    if (ds.REPORT_DAYS <= 0) return;
    auto& s = platform::screen();
    s.cls();
    s.color(6);
    toolkit::GridCells<std::string> cells = report_cells(ds);
    const std::vector<std::string> headers = {"",           " 月 ",           " 日 ",          "ﾎﾞｰﾘﾝｸﾞ深度",
                                              "ｹｰｼﾝｸﾞ 深度", "当日作業後水位", "翌日作業前水位"};
    const std::vector<std::string> formats = {"", " ### ", " ### ", " #######.## ", " #######.## ", " ##########.## ",
                                              " ##########.## "};
    toolkit::GridOptions options;
    options.accepts = report_accepts;
    auto captions = toolkit::page_captions();
    key = toolkit::run_input_screen(
        [&](std::string& k) {
            s.cls();
            int direction = 0, first_editable = 1, visible = 5;
            toolkit::run_grid(options, direction, 6, 3, first_editable, 6, visible, REPORT_ROWS, 7,
                              toolkit::page_exit_flags(), title,
                              {"日付は月日です。当日の作業終了後のデ－タを入力して下さい。",
                               "但し「翌日作業前水位」では翌日の作業前水位を入力して下さい。",
                               "地下水位が無いときは「999」として下さい。"},
                              headers, formats, cells, captions, k);
        },
        [](const std::string&) { return std::vector<std::string>{}; });
    if (key != "F2") write_back_report(cells, ds);
}

}  // namespace logging
