#include "logging/import_file.h"

#include <cmath>

#include "logging/data_files.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/text_file.h"

namespace logging {

namespace {

constexpr int first_reading_row = 8;  // the 0-minute reading; rows 9, 10, 12..15 follow
constexpr int dropped_row = 11;
constexpr int last_used_row = 15;

// Time index of a reading row, or -1 for a row that holds no reading.
int time_index(int row) {
    if (row < first_reading_row || row == dropped_row || row > last_used_row) return -1;
    return row < dropped_row ? row - first_reading_row : row - first_reading_row - 1;
}

// R and N: numeric fields, so "16 3" holds both.
int whole_count(platform::TextFile& in, const std::string& label, int highest) {
    const double v = in.input_number();
    if (v != std::floor(v) || v < 0 || v > highest)
        refuse_line(in, label + " " + platform::trim(platform::double_text(v)) + " は 0～" + std::to_string(highest) +
                           " の整数ではありません");
    return static_cast<int>(v);
}

void show(const std::string& text) { platform::screen().print(text); }

// One value line of row r, column c; missing values leave the field as it was.
void take_value(const platform::TextFile& file, LOGGING_DATA_SET& in, int row, int column, const std::string& line) {
    const std::string trimmed = platform::trim(line);
    if (trimmed.empty() || trimmed == "--") return;
    const bool report_row = row <= 5;
    if (report_row && column > MAX_REPORT_INDEX)
        refuse_line(file, "試錐日報の列 " + std::to_string(column) + " は " + std::to_string(MAX_REPORT_INDEX) +
                           " 列を超えています");
    const auto c = static_cast<std::size_t>(column);
    if (row == 1) {
        in.REPORT_DATES[c] = line;
        return;
    }
    const int time = time_index(row);
    if (row > 7 && time < 0) return;
    const float v = number_in_field(file, line, "値");
    switch (row) {
        case 2: in.REPORT_BORING_DEPTHS[c] = v; break;
        case 3: in.REPORT_CASING_DEPTHS[c] = v; break;
        case 4: in.REPORT_LEVELS_AFTER[c] = v; break;
        case 5: in.REPORT_LEVELS_BEFORE[c] = v; break;
        case 6: in.DEPTHS[c] = v; break;
        case 7: in.BG_VALUES[c] = v; break;
        default: in.READINGS[c][static_cast<std::size_t>(time)] = v; break;
    }
}

}  // namespace

void K_FILEIN(const std::string& folder, LOGGING_DATA_SET& ds) {
    const std::string path = data_file_to_read(folder, ds.FILE_NAME, "TVN");
    LOGGING_DATA_SET in = ds;
    read_data_file(path, IMPORT_LINE_BYTES, [&in](platform::TextFile& file) {
        const int rows = whole_count(file, "行数", INTEGER_MAX);
        const int columns = whole_count(file, "列数", MAX_DEPTH_INDEX);

        for (int r = 1; r <= rows; ++r) {
            const std::string caption = platform::to_half_width(file.line_input());
            const int time = time_index(r);
            if (time < 1) continue;
            in.TIME_CAPTIONS[static_cast<std::size_t>(time)] = caption;
            if (time == 1) in.TIME_T1 = platform::val_single(caption);
            if (time == 2) in.TIME_T2 = platform::val_single(caption);
        }
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) take_value(file, in, r, c, file.line_input());

        std::string items[11];
        for (int k = 1; k <= 6; ++k) {
            items[k] = file.input_text();
            show(items[k]);
        }
        in.DRILLED_LENGTH = number_in_field(file, file.input_text(), "堀進長");
        show(platform::number_item(in.DRILLED_LENGTH));
        in.REPORT_DAYS = report_day_count(file, file.input_text());
        show(platform::number_item(static_cast<long long>(in.REPORT_DAYS)));
        in.FIRST_DEPTH = number_in_field(file, file.input_text(), "入力初期深度");
        show(platform::number_item(in.FIRST_DEPTH));
        in.DEPTH_POINTS = count_in_range(file, file.input_text(), "測定点数", 0, MAX_SCREEN_DEPTHS);
        show(platform::number_item(static_cast<long long>(in.DEPTH_POINTS)));

        in.SURVEY_NAME = items[2] + items[3];
        in.BOREHOLE_NAME = items[4];
        in.LOGGING_DATE = items[5];
        in.PACKED_SETTINGS = items[6];
    });
    ds = std::move(in);
}

}  // namespace logging
