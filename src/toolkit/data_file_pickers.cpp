#include "toolkit/data_file_pickers.h"

#include <vector>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "toolkit/field_splitter.h"
#include "toolkit/file_lookup.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_frames.h"
#include "toolkit/table_selector.h"

namespace toolkit {

namespace {

constexpr int max_files = 1000;
constexpr int selector_rows = 300;
// The title, date and time stand in the first two lines: a file of any size is read
// only this far, so a huge file in the folder never stalls the picker.
constexpr std::size_t head_bytes = 64 * 1024;

struct Piece {
    int colour;
    std::string text;
};

// Pieces of one row, cut at column 79: a long folder path must not wrap or scroll the screen.
void show_line(int column, int row, const std::vector<Piece>& pieces) {
    auto& s = platform::screen();
    s.locate(column, row, false);
    std::size_t room = static_cast<std::size_t>(80 - column);
    for (const auto& p : pieces) {
        std::string text = platform::left_whole(p.text, room);
        s.color(p.colour);
        s.print(text, false);
        room -= text.size();
    }
}

struct Listing {
    int count = 0;
    std::vector<std::string> names, dates, times, disk_names;
    std::vector<float> sizes;
};

Listing list(const std::string& folder, const std::string& extension) {
    Listing l;
    F_SEARCH(folder, "", extension, l.count, l.names, l.dates, l.times, l.sizes, l.disk_names);
    if (l.count > max_files) l.count = max_files;
    return l;
}

// Reads what `read` wants from the file; false when the file cannot be opened or ends
// too early.
template <typename Read>
bool read_head(const std::string& path, Read read) {
    try {
        platform::TextFile in = platform::TextFile::head(path, head_bytes);
        read(in);
        return true;
    } catch (const platform::Failure&) {
        return false;
    }
}

const std::vector<std::string> headers{"", "  ファイル", "  タイトル", "    日", "    時"};

std::string choose(const std::vector<std::string>& formats, const TextTable& table, int start) {
    int row = start;
    std::string key;
    INP_COLUMS(2, 4, 4, 10, selector_rows, 7, headers, formats, table, row, key);
    return platform::trim(table_cell(table, row, 1));
}

}  // namespace

void picker_heading(const std::string& title, const std::string& folder) {
    auto& s = platform::screen();
    s.color(6);
    COVERSCREEN();
    show_line(10, 2, {{6, title}});
    show_line(10, 20, {{6, "現在選択されているフォルダーは "}});
    show_line(10, 22, {{6, "[ "}, {2, folder}, {6, " ]です。"}});
}

void no_file_screen(const std::string& folder, const std::string& hit_text) {
    platform::screen().cls();
    show_line(10, 2, {{6, "現在選択されているフォルダーは "}});
    show_line(10, 4, {{7, "["}, {2, folder}, {7, "] です。"}});
    show_line(10, 6, {{7, "ファイルがありません。"}});
    show_line(10, 8, {{7, "新規作成してください。"}, {2, hit_text}});
    STOPKEY();  // one whole key: a double-byte key leaves no trail byte behind
}

void FSELECT(const std::string& title, const std::string& folder, const std::string& extension,
             std::string& file_name) {
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    Listing l = list(folder, extension);
    if (l.count == 0) {
        s.cls();
        show_line(10, 2, {{7, "【 "}, {4, title}, {7, " 】ファイル選択"}});
        show_line(15, 4, {{6, "現在選択されているフォルダーは "}});
        show_line(15, 6, {{7, "["}, {6, folder}, {7, "] です。"}});
        show_line(15, 8, {{7, "拡張子["}, {2, " " + extension}, {7, " ]　のファイルはありません。"}});
        show_line(15, 12, {{6, "ファイルを新規作成してください。"}});
        show_line(15, 14, {{2, "             < Hit Any Key!! >"}});
        STOPKEY();
        file_name.clear();
        return;
    }

    int start = 1;
    const std::string wanted = platform::trim(file_name);
    TextTable table(static_cast<std::size_t>(l.count) + 1, std::vector<std::string>(5));
    for (int i = 1; i <= l.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto& row = table[k];
        row[1] = l.names[k];
        if (platform::trim(l.names[k]) == wanted) start = i;
        read_head(folder + l.disk_names[k], [&](platform::TextFile& in) {
            in.input_text();
            const std::string second = in.input_text();
            int parts = 0;
            std::vector<std::string> fields(2);
            MCOUNTER(second, "/", parts, fields);
            row[2] = fields[1];
        });
        row[3] = l.dates[k];
        row[4] = l.times[k];
    }
    const std::vector<std::string> formats{"", " &              &", " &                         &", " &         &",
                                           " &         &"};
    picker_heading(title, folder);
    file_name = choose(formats, table, start);
}

void FSELECT02(const std::string& title, const std::string& folder, const std::string& extension,
               std::string& file_name) {
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    Listing l = list(folder, extension);
    if (l.count == 0) {
        no_file_screen(folder, "[Hit Anykey]");
        file_name.clear();
        return;
    }

    TextTable table(static_cast<std::size_t>(l.count) + 1, std::vector<std::string>(5));
    for (int i = 1; i <= l.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto& row = table[k];
        row[1] = l.names[k];
        std::string head, date, time;
        if (read_head(folder + l.disk_names[k], [&](platform::TextFile& in) {
                head = in.line_input();
                in.input_text();
                date = in.input_text();
                time = in.input_text();
            })) {
            row[2] = head;
            row[3] = date;
            row[4] = time;
        }
    }
    const std::vector<std::string> formats{"", " &          &", " &                           &", " &          &",
                                           " &          &"};
    picker_heading(title, folder);
    file_name = choose(formats, table, 1);
}

}  // namespace toolkit
