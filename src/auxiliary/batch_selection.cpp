#include "auxiliary/batch_selection.h"

#include <algorithm>

#include "auxiliary/captions.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "toolkit/field_splitter.h"
#include "toolkit/file_lookup.h"
#include "toolkit/key_decoder.h"
#include "toolkit/string_grid.h"

namespace auxiliary {

namespace {

constexpr int most_files = 1000, least_rows = 10;
// The longest line of the logging data files listed here; a longer one gives no title.
constexpr std::size_t DATA_FILE_LINE_BYTES = 16384;

// The second field of a data file up to its first "/"; "" when the file cannot be read or
// holds fewer than two fields, so that one stray file never ends the selection.
std::string file_title(const std::string& path) {
    std::string second;
    try {
        platform::TextFile in(path, platform::FileMode::input, DATA_FILE_LINE_BYTES);
        in.input_text();
        if (in.at_end()) return "";
        second = in.input_text();
    } catch (const platform::Failure&) {
        return "";
    }
    int pieces = 0;
    std::vector<std::string> parts;
    toolkit::MCOUNTER(second, "/", pieces, parts);
    return pieces >= 1 ? parts[1] : std::string();
}

}  // namespace

std::string keyboard_line(const std::string& prompt) {
    auto& s = platform::screen();
    s.print(prompt, false);
    const int column = s.cursor_col(), row = s.cursor_row();
    std::string typed;
    for (;;) {
        const std::string k = toolkit::wait_raw_key();
        if (k == "\r") break;
        if (k == "\b") {
            if (!typed.empty()) typed = platform::left_whole(typed, typed.size() - 1);
        } else if (static_cast<unsigned char>(k[0]) >= 0x20 && k[0] != 0x7F) {
            typed += k;
        }
        s.locate(column, row, false);
        s.print(typed + "  ", false);  // two blanks: a double-byte character may have gone
    }
    s.print("", true);
    return typed;
}

void FSELECT_ALL(const std::string& folder, const std::string& title, const std::string& extension, int& count,
                 std::vector<std::string>& marked_names, std::string& result) {
    auto& s = platform::screen();
    result = "";
    s.cls();
    s.color(6);
    std::string folder_name;
    toolkit::F_DRVGET(folder, folder_name);

    int listed = 0;
    std::vector<std::string> names, dates, times, disk_names;
    std::vector<float> sizes;
    toolkit::F_SEARCH(folder, "", extension, listed, names, dates, times, sizes, disk_names);
    if (listed == 0) {
        result = "NO FILE";
        return;
    }
    const int n = std::min(listed, most_files);
    const int rows = std::max(n, least_rows);
    toolkit::GridCells<std::string> cells(static_cast<std::size_t>(rows) + 1, std::vector<std::string>(6));
    for (int i = 1; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        cells[r][1] = names[r];
        // The listed entry itself is opened, whatever the case of its name on disk.
        cells[r][2] = file_title(folder + disk_names[r]);
        cells[r][3] = dates[r];
        cells[r][4] = times[r];
    }
    // Pre-marks: entries 1..N of the caller's names, as many as files listed.
    for (int i = 1; i <= n; ++i) {
        const std::string name = platform::trim(names[static_cast<std::size_t>(i)]);
        for (int j = 1; j <= n; ++j) {
            const std::string mark = static_cast<std::size_t>(j) < marked_names.size()
                                         ? platform::trim(marked_names[static_cast<std::size_t>(j)])
                                         : std::string();
            if (mark == name) {
                cells[static_cast<std::size_t>(i)][5] = "Y";
                break;
            }
        }
    }

    const std::vector<std::string> headers{"", " FILE　", " タイトル", " 年/月/日", " 時/分/秒", " Y/N "};
    const std::vector<std::string> formats{"",           " &        &", " &                            & ",
                                           " &       &", " &       &",  "  &  & "};
    const std::vector<int> flags{0, -1, -1};
    std::vector<std::string> captions = page_captions();
    const std::string screen_title = " " + title + "//デ－タ一括出力   選択(Y/N) ";

    for (;;) {
        s.cls();
        int direction = 0, first = 5, visible = 10;
        toolkit::INP_COLUM002(direction, 2, 3, first, 5, visible, rows, 7, flags, screen_title,
                              "　Yes（ Y or y ）：デ－タを出力　する　　ファイル",
                              "　他　　　　　　 ：デ－タを出力　しない　ファイル",
                              "  フォルダーは< " + folder_name + " >です。", headers, formats, cells, captions,
                              result);
        if (result != "F2") break;
        s.cls();
        s.color(7);
        s.print("", true);
        s.print("", true);
        const std::string answer = keyboard_line("   本当に破棄してもよいですか？ [ Y / N ] ==>");
        if (answer == "Y" || answer == "y") return;
    }
    count = 0;
    for (int i = 1; i <= n; ++i) {
        const auto& row = cells[static_cast<std::size_t>(i)];
        if (platform::upper_ascii(platform::trim(row[5])) != "Y") continue;
        ++count;
        if (marked_names.size() <= static_cast<std::size_t>(count)) marked_names.resize(static_cast<std::size_t>(count) + 1);
        marked_names[static_cast<std::size_t>(count)] = row[1];
    }
}

}  // namespace auxiliary
