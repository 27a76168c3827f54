#include "logging/data_sheet.h"

#include <vector>

#include "logging/sheet_layout.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "toolkit/field_splitter.h"

namespace logging {

namespace {

using platform::picture;
using platform::PictureValue;

constexpr int short_limit = 132;  // depth points of the longest short-layout table

void write_report(platform::TextFile& file, const LOGGING_DATA_SET& ds, int section) {
    const std::string rule = "  " + repeated("―", 29);
    file.print_line();
    file.print_line(picture("(#)試錐日報データ(GL-m)", section));
    file.print_line();
    file.print_line("   月/ 日   堀進長  ｹｰｼﾝｸﾞ長  当日作業後水位  翌日作業前水位");
    file.print_line(rule);
    std::vector<std::string> parts;
    for (int d = 1; d <= ds.REPORT_DAYS; ++d) {
        int count = 0;
        parts.assign(3, "");
        toolkit::MCOUNTER(ds.REPORT_DATES[d], "/", count, parts);
        std::vector<PictureValue> values = {platform::val(parts[1]), platform::val(parts[2]),
                                            ds.REPORT_BORING_DEPTHS[d], ds.REPORT_CASING_DEPTHS[d]};
        const bool after = ds.REPORT_LEVELS_AFTER[d] != NO_WATER;
        const bool before = ds.REPORT_LEVELS_BEFORE[d] != NO_WATER;
        if (after) values.emplace_back(ds.REPORT_LEVELS_AFTER[d]);
        if (before) values.emplace_back(ds.REPORT_LEVELS_BEFORE[d]);
        const char* pattern =
            after && before ? "  ###/###  ####.##  ####.##     ########.##     ########.## "
            : before        ? "  ###/###  ####.##  ####.##         -------         ####.## "
            : after         ? "  ###/###  ####.##  ####.##         ####.##         ------- "
                            : "  ###/###  ####.##  ####.##         -------         ------- ";
        file.print_line(picture(pattern, values));
    }
    file.print_line(rule);
}

void write_readings(platform::TextFile& file, const LOGGING_DATA_SET& ds, int section, int count) {
    const int times = ds.TIME_COUNT;
    std::string half = "   深度(m)  B.G.    0分";
    for (int k = 1; k <= times; ++k) half += picture("####分", platform::val(ds.TIME_CAPTIONS[k]));
    // From the fields' width: a time too wide for its field widens the heading line only.
    const int g = 66 - (23 + 6 * times);
    const std::string line_gap(g > 0 ? static_cast<std::size_t>(g) : 0, ' ');
    const std::string heading_gap(g > 0 ? static_cast<std::size_t>(g - 1) : 0, ' ');

    SheetTable table;
    table.points = ds.DEPTH_POINTS;
    table.short_limit = short_limit;
    table.heading = half + heading_gap + half;
    table.rule = repeated("  " + repeated("―", 32), 2);
    table.gap = line_gap;
    table.dash_entry = [times] { return "    -----  -----" + repeated(" -----", times + 1); };
    table.entry = [&ds, times, &table](int i) {
        if (ds.DEPTHS[i] == 0 && ds.BG_VALUES[i] == 0) return table.dash_entry();
        std::string e = picture("  ####.##", ds.DEPTHS[i]) + picture("####.##", ds.BG_VALUES[i]);
        for (int k = 0; k <= times; ++k) e += picture("###.##", ds.READINGS[i][k]);
        return e;
    };

    file.print_line();
    file.print_line(picture("(#)地下水検層データ (単位：ｋΩ)", section));
    file.print_line();
    file.print_line(table.heading);
    file.print_line(table.rule);
    table.count = count + 5;
    write_sheet_table(file, table);
}

}  // namespace

void K_PRNOUT(const std::string& folder, const LOGGING_DATA_SET& ds) {
    platform::TextFile file =
        open_sheet(folder + ds.FILE_NAME + DATA_SHEET_EXTENSION, "☆　地下水検層／試錐日報　データシート　☆", ds);
    file.print_line(picture("・測 定 間 隔 ：　 ###.## m", ds.DEPTH_PITCH));
    file.print_line(picture("・塩ビ管 内 径：　 ###.##cm", ds.PIPE_DIAMETER));
    file.print_line(picture("・試錐日報日数：　 ### 日", ds.REPORT_DAYS));
    int count = 12;  // the sheet counts its head one line short
    int section = 0;
    if (ds.REPORT_DAYS > 0) {
        write_report(file, ds, ++section);
        count += 6 + ds.REPORT_DAYS;
    }
    if (ds.TIME_COUNT > 0) write_readings(file, ds, ++section, count);
    file.complete();
}

}  // namespace logging
