#include "logging/sheet_layout.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace logging {

using platform::picture;

namespace {

// The sheet cannot be written from counts beyond the arrays of the data set.
void check_sheet_counts(const std::string& path, const LOGGING_DATA_SET& ds) {
    auto refuse = [&](const char* what, int count) {
        platform::fail(path + " を書けません：" + what + "が多すぎます（" + std::to_string(count) + "）");
    };
    if (ds.DEPTH_POINTS > MAX_DEPTH_INDEX) refuse("測定点数", ds.DEPTH_POINTS);
    if (ds.TIME_COUNT > MAX_TIME_INDEX) refuse("測定時間数", ds.TIME_COUNT);
    if (ds.TIME_CAPTION_COUNT > MAX_TIME_INDEX) refuse("測定時間数", ds.TIME_CAPTION_COUNT);
    if (ds.REPORT_DAYS > MAX_REPORT_INDEX) refuse("試錐日報日数", ds.REPORT_DAYS);
}

}  // namespace

std::string repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

platform::TextFile open_sheet(const std::string& path, const std::string& title, const LOGGING_DATA_SET& ds) {
    check_sheet_counts(path, ds);
    platform::TextFile file(path, platform::FileMode::output);
    const std::string lines[] = {
        title,
        "",
        picture("・調　 査　 名：&                             &", ds.SURVEY_NAME),
        picture("・孔　 番　 名：&                             &", ds.BOREHOLE_NAME),
        picture("・堀　 進　 長：　 ###.## m", ds.DRILLED_LENGTH),
        picture("・検層時 水位 ：GL-###.## m", ds.LOGGING_WATER_LEVEL),
        picture("・測定初期深度：GL-###.## m", ds.FIRST_DEPTH),
        picture("・測定最終深度：GL-###.## m", ds.LAST_DEPTH),
        picture("・測 定 点 数 ：　 ### 点", ds.DEPTH_POINTS),
        picture("・測定 時間数 ：　 ### 回", ds.TIME_COUNT),
    };
    for (const std::string& line : lines) file.print_line(line);
    return file;
}

void write_sheet_table(platform::TextFile& file, const SheetTable& t) {
    const int p = t.points;
    const int lines = p > 0 ? (p + 1) / 2 : 0;  // P / 2 rounded up
    const bool long_layout = p > t.short_limit;
    const int limit = long_layout ? SHEET_PAGE_LINES - 1 : SHEET_PAGE_LINES;
    int count = t.count;
    // An index above P has no depth row of this run: never a stale one from an earlier run.
    auto entry = [&](int i) { return i > p ? t.dash_entry() : t.entry(i); };
    auto table_line = [&](int left, int right) {
        if (++count > limit) {
            count = 2;
            file.print_line(t.heading);
            file.print_line(t.rule);
        }
        std::string line = entry(left);
        line += t.gap;
        line += entry(right);
        file.print_line(line);
    };
    if (!long_layout) {
        for (int i = 1; i <= lines; ++i) table_line(i, i + lines);
    } else {
        // Page by page: the right half starts as many indices after the left half as the
        // page has lines, so every index is shown once, in order.
        int next = 1;
        int remaining = p;
        while (remaining > 0) {
            const int capacity = limit - count > 0 ? limit - count : limit - 1;
            const int page_lines = std::min(capacity, (remaining + 1) / 2);
            for (int k = 0; k < page_lines; ++k) table_line(next + k, next + page_lines + k);
            next += 2 * page_lines;
            remaining -= 2 * page_lines;
        }
    }
    if (long_layout || p < t.short_limit) file.print_line(t.rule);
}

}  // namespace logging
