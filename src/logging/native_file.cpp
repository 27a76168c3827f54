#include "logging/native_file.h"

#include <vector>

#include "logging/data_files.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "toolkit/field_splitter.h"

namespace logging {

namespace {

const char* const depth_picture = " ####.##";
const char* const report_picture = "  ###  ###  ####.##  ####.##  ####.##  ####.##";
const std::string time_count_label = "測定時間数";
const std::string depth_points_label = "測定点数";
const std::string report_days_label = "試錐日報日数";

[[noreturn]] void refuse_save(const std::string& path, const std::string& reason) {
    platform::fail("保存できません: " + path + ": " + reason);
}

void check_count(const std::string& path, int value, const std::string& label, int lowest, int highest) {
    if (value < lowest || value > highest)
        refuse_save(path, label + " " + std::to_string(value) + " は " + std::to_string(lowest) + "～" +
                              std::to_string(highest) + " の範囲にありません");
}

// A quote would end the item early and a line end would split its record.
void check_text(const std::string& path, const std::string& text) {
    if (text.find_first_of("\"\r\n") != std::string::npos)
        refuse_save(path, "\" や改行を含む文字は保存できません: " + platform::message_field(text));
}

// A value too wide for its picture would come out as "%..." and never read back.
std::string fitted(const std::string& path, const char* pattern, const std::vector<platform::PictureValue>& values,
                   const std::string& what) {
    std::string line = platform::picture(pattern, values);
    if (line.find('%') != std::string::npos) refuse_save(path, what + "の値が大きすぎます: " + line);
    return line;
}

// A line longer than the reader takes would make the file one that never opens again.
void check_line_lengths(const std::string& path, const std::string& text) {
    long line = 1;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2, ++line)
        if (end - start > NATIVE_LINE_BYTES)
            refuse_save(path, std::to_string(line) + " 行目が長すぎます（" + std::to_string(NATIVE_LINE_BYTES) +
                                  " バイトまで）");
}

std::string header_lines(const LOGGING_DATA_SET& ds) {
    using platform::integer_text;
    using platform::single_text;
    std::string out;
    auto line = [&out](std::initializer_list<std::string> items) {
        platform::Record record;
        for (const auto& item : items) record.text(item);
        out += record.str() + "\r\n";
    };
    line({ds.SURVEY_NAME});
    line({ds.BOREHOLE_NAME, integer_text(ds.TIME_COUNT), integer_text(ds.DEPTH_POINTS), single_text(ds.LAST_DEPTH),
          single_text(ds.FIRST_DEPTH), single_text(ds.DEPTH_PITCH)});
    line({integer_text(ds.REPORT_DAYS), single_text(ds.DRILLED_LENGTH), ds.PACKED_SETTINGS});
    line({ds.COMPANY_NAME});
    line({ds.COMPANY_INFO});
    line({integer_text(ds.COLOUR_MODE)});
    line({integer_text(ds.OUTPUT_FORM)});
    line({ds.LOGGING_DATE});
    return out;
}

std::string file_text(const std::string& path, const LOGGING_DATA_SET& ds) {
    check_count(path, ds.TIME_COUNT, time_count_label, 0, MAX_TIME_INDEX);
    check_count(path, ds.DEPTH_POINTS, depth_points_label, 0, MAX_SCREEN_DEPTHS);
    // The header screen lets 0 or less days pass: no report rows.
    check_count(path, ds.REPORT_DAYS, report_days_label, INTEGER_MIN, MAX_REPORT_DAYS);
    for (const std::string* text : {&ds.SURVEY_NAME, &ds.BOREHOLE_NAME, &ds.PACKED_SETTINGS, &ds.COMPANY_NAME,
                                    &ds.COMPANY_INFO, &ds.LOGGING_DATE})
        check_text(path, *text);

    std::string out = header_lines(ds);
    check_line_lengths(path, out);
    const int times = ds.TIME_COUNT;
    if (times != 0) {
        for (const char* label : {"深度", "ＢＧ", "0"}) out += std::string("\"") + label + "\"\r\n";
        for (int k = 1; k <= times; ++k) {
            const std::string& caption = ds.TIME_CAPTIONS[static_cast<std::size_t>(k)];
            check_text(path, caption);
            out += "\"" + caption + "\"\r\n";
        }
        std::vector<platform::PictureValue> row;
        for (int j = ds.DEPTH_POINTS; j >= 1; --j) {
            const auto d = static_cast<std::size_t>(j);
            row.assign({ds.DEPTHS[d], ds.BG_VALUES[d]});
            for (int k = 0; k <= times; ++k) row.emplace_back(ds.READINGS[d][static_cast<std::size_t>(k)]);
            out += fitted(path, depth_picture, row, "深度 " + platform::trim(platform::single_text(ds.DEPTHS[d]))) +
                   "\r\n";
        }
    }
    std::vector<std::string> parts(3);
    for (int k = 1; k <= ds.REPORT_DAYS; ++k) {
        const auto d = static_cast<std::size_t>(k);
        int count = 0;
        parts.assign(3, "");
        toolkit::MCOUNTER(ds.REPORT_DATES[d], "/", count, parts);
        out += fitted(path, report_picture,
                      {platform::val(parts[1]), platform::val(parts[2]), ds.REPORT_CASING_DEPTHS[d],
                       ds.REPORT_BORING_DEPTHS[d], ds.REPORT_LEVELS_AFTER[d], ds.REPORT_LEVELS_BEFORE[d]},
                      "試錐日報 " + std::to_string(k) + " 日目") +
               "\r\n";
    }
    return out;
}

}  // namespace

void K_FILEOUT(const std::string& folder, LOGGING_DATA_SET& ds) {
    require_plain_base_name(ds.FILE_NAME);
    const std::string path = folder + ds.FILE_NAME + ".TVZ";
    const std::string text = file_text(path, ds);
    platform::TextFile out(path, platform::FileMode::output);
    out.print_text(text);
    out.complete();
    // The import is replaced only once its data is safely in the native file.
    const std::string imported = listed_data_file(folder, ds.FILE_NAME, "TVN");
    if (!imported.empty()) platform::delete_file(imported);
}

void K_FILEIN2(const std::string& folder, LOGGING_DATA_SET& ds) {
    const std::string path = data_file_to_read(folder, ds.FILE_NAME, "TVZ");
    LOGGING_DATA_SET in = ds;
    read_data_file(path, NATIVE_LINE_BYTES, [&in](platform::TextFile& file) {
        auto number = [&file](const std::string& label) { return number_in_field(file, file.input_text(), label); };
        auto whole = [&file](const std::string& label, int lowest, int highest) {
            return count_in_range(file, file.input_text(), label, lowest, highest);
        };
        in.SURVEY_NAME = file.input_text();
        in.BOREHOLE_NAME = file.input_text();
        in.TIME_COUNT = whole(time_count_label, 0, MAX_TIME_INDEX);
        in.DEPTH_POINTS = whole(depth_points_label, 0, MAX_SCREEN_DEPTHS);
        in.LAST_DEPTH = number("入力最終深度");
        in.FIRST_DEPTH = number("入力初期深度");
        in.DEPTH_PITCH = number("測定間隔");
        in.REPORT_DAYS = report_day_count(file, file.input_text());
        in.DRILLED_LENGTH = number("堀進長");
        in.PACKED_SETTINGS = file.input_text();
        in.COMPANY_NAME = file.input_text();
        in.COMPANY_INFO = file.input_text();
        in.COLOUR_MODE = whole("出力色調", INTEGER_MIN, INTEGER_MAX);
        in.OUTPUT_FORM = whole("出力形式", INTEGER_MIN, INTEGER_MAX);
        in.LOGGING_DATE = file.input_text();

        const int times = in.TIME_COUNT;
        if (times != 0) {
            file.input_text();  // the labels of the depth and background columns
            file.input_text();
            for (int k = 0; k <= times; ++k)
                in.TIME_CAPTIONS[static_cast<std::size_t>(k)] = platform::to_half_width(file.input_text());
            in.TIME_T1 = platform::val_single(in.TIME_CAPTIONS[1]);
            in.TIME_T2 = platform::val_single(in.TIME_CAPTIONS[2]);
            for (int j = in.DEPTH_POINTS; j >= 1; --j) {
                const auto d = static_cast<std::size_t>(j);
                in.DEPTHS[d] = file.input_single();
                in.BG_VALUES[d] = file.input_single();
                for (int k = 0; k <= times; ++k) in.READINGS[d][static_cast<std::size_t>(k)] = file.input_single();
            }
        }
        for (int k = 1; k <= in.REPORT_DAYS; ++k) {
            const auto d = static_cast<std::size_t>(k);
            const float month = file.input_single();
            const float day = file.input_single();
            in.REPORT_DATES[d] = platform::trim(platform::single_text(month)) + "/" +
                                 platform::trim(platform::single_text(day));
            in.REPORT_CASING_DEPTHS[d] = file.input_single();
            in.REPORT_BORING_DEPTHS[d] = file.input_single();
            in.REPORT_LEVELS_AFTER[d] = file.input_single();
            in.REPORT_LEVELS_BEFORE[d] = file.input_single();
        }
    });
    ds = std::move(in);
}

}  // namespace logging
