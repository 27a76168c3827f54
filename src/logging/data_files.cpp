#include "logging/data_files.h"

#include <cmath>
#include <vector>

#include "logging/data_set.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/text_file.h"
#include "toolkit/file_lookup.h"

namespace logging {

std::string listed_data_file(const std::string& folder, const std::string& base_name,
                             const std::string& extension) {
    int count = 0;
    std::vector<std::string> names, dates, times, disk_names;
    std::vector<float> sizes;
    toolkit::F_SEARCH(folder, "", extension, count, names, dates, times, sizes, disk_names);
    std::string other_case;
    for (int k = 1; k <= count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (names[i] == base_name) return folder + disk_names[i];
        if (other_case.empty() && platform::equal_ignoring_case(names[i], base_name))
            other_case = folder + disk_names[i];
    }
    return other_case;
}

void require_plain_base_name(const std::string& base_name) {
    if (!platform::is_plain_file_name(base_name))
        platform::fail("ファイル名に使えない名前です: \"" + platform::message_field(base_name) + "\"");
}

std::string data_file_to_read(const std::string& folder, const std::string& base_name,
                              const std::string& extension) {
    require_plain_base_name(base_name);
    const std::string listed = listed_data_file(folder, base_name, extension);
    return listed.empty() ? folder + base_name + "." + extension : listed;
}

void read_data_file(const std::string& path, std::size_t max_line,
                    const std::function<void(platform::TextFile&)>& read) {
    try {
        platform::TextFile in(path, platform::FileMode::input, max_line);
        read(in);
    } catch (const platform::Failure& failure) {
        platform::fail(std::string("読み込めないファイルです: ") + failure.what());
    }
}

void refuse_line(const platform::TextFile& in, const std::string& reason) {
    platform::fail(in.path() + " (" + std::to_string(in.line_number()) + " 行目): " + reason);
}

namespace {

void require_number(const platform::TextFile& in, const std::string& text, const std::string& label) {
    if (!platform::starts_with_number(text))
        refuse_line(in, label + "が数値ではありません: \"" + platform::message_field(text) + "\"");
}

}  // namespace

float number_in_field(const platform::TextFile& in, const std::string& text, const std::string& label) {
    require_number(in, text, label);
    return platform::val_single(text);
}

namespace {

double whole_number(const platform::TextFile& in, const std::string& text, const std::string& label) {
    require_number(in, text, label);
    return std::nearbyint(platform::val(text));  // halves to even
}

}  // namespace

int count_in_range(const platform::TextFile& in, const std::string& text, const std::string& label, int lowest,
                   int highest) {
    const double v = whole_number(in, text, label);
    if (v < lowest || v > highest)
        refuse_line(in, label + " " + platform::message_field(platform::trim(text)) + " は " +
                            std::to_string(lowest) + "～" + std::to_string(highest) + " の範囲にありません");
    return static_cast<int>(v);
}

int report_day_count(const platform::TextFile& in, const std::string& text) {
    const std::string label = "試錐日報日数";
    // Above the screen's limit the header's own words, not the range of the file's field.
    if (whole_number(in, text, label) > MAX_REPORT_DAYS)
        refuse_line(in, "試錐日報の日数 " + platform::message_field(platform::trim(text)) + " は " +
                            std::to_string(MAX_REPORT_DAYS) + "日を超えています");
    return count_in_range(in, text, label, INTEGER_MIN, MAX_REPORT_DAYS);
}

}  // namespace logging
