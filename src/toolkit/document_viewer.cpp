#include "toolkit/document_viewer.h"

#include <algorithm>

#include "platform/cp932.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "toolkit/field_splitter.h"
#include "toolkit/file_lookup.h"
#include "toolkit/key_decoder.h"
#include "toolkit/key_wait.h"

namespace toolkit {

namespace {

constexpr int max_lines = 20000;
// Enough for the lines shown; a longer file is shown up to here, with a note.
constexpr std::size_t max_bytes = 4 * 1024 * 1024;
const std::string cut_note = "（ファイルが大きいため、ここまでを表示しています）";
constexpr std::size_t line_width = 78;
constexpr int max_page_rows = 33;
// Title, rule, text rows, an empty row and a rule must stay within the 24 screen rows.
constexpr int rows_that_fit = 24 - 4;
// The text rows are indented so that a whole 78-byte line fits in the 80 columns.
const std::string indent = "  ";

// A line padded or cut to 78 bytes. A longer line keeps its beginning, cut on a
// character boundary: the words a reader needs come first.
std::string table_entry(const std::string& line) { return platform::fit_width(line, line_width); }

// The table entries of a document, up to its "* end *" line, or to the cap with a note.
std::vector<std::string> document_lines(const std::string& path) {
    std::vector<std::string> lines(1);
    platform::TextFile in = platform::TextFile::head(path, max_bytes);
    bool ended = false;
    while (!in.at_end() && static_cast<int>(lines.size()) <= max_lines) {
        std::string line = in.line_input();
        // The last line of a cut file may itself be cut: the note stands for it.
        if (!in.whole() && in.at_end()) break;
        if (line == "* end *") {
            ended = true;
            break;
        }
        lines.push_back(table_entry(line));
    }
    if (!in.whole() && !ended && static_cast<int>(lines.size()) <= max_lines) lines.push_back(table_entry(cut_note));
    return lines;
}

void print_row(int row, const std::string& text) {
    auto& s = platform::screen();
    s.locate(0, row, false);
    s.print(platform::fit_width(text, 80), false);
}

}  // namespace

void VIEW00(const std::string& folder, const std::string& file_name) {
    int n = 0;
    std::vector<std::string> fields(101);
    MCOUNTER(file_name, ".", n, fields);
    int found = 0;
    F_KFILE(folder, "", fields[1], n >= 2 ? fields[2] : "", found);
    auto& s = platform::screen();
    if (!found) {
        s.cls();
        s.locate(0, 0, false);
        s.print("所定のドキュメントファイルがみつかりません <hit anykey!!>", false);
        STOPKEY();
        return;
    }
    const std::vector<std::string> lines = document_lines(folder + file_name);
    const std::string title = "  ☆ ファイルビュウ 【 " + file_name + " 】        << ESC / END >> ";
    std::string key;
    INP_VIEW0(title, 23, static_cast<int>(lines.size()) - 1, 7, lines, key);
}

void INP_VIEW0(const std::string& title, int page_rows, int line_count, int text_colour,
               const std::vector<std::string>& lines, std::string& key) {
    line_count = std::clamp(line_count, 0, static_cast<int>(lines.size()) - 1);
    const int shown = std::max(0, std::min({page_rows, line_count, max_page_rows, rows_that_fit}));
    // A page step larger than the page would skip lines that never show.
    const int step = std::min(page_rows, rows_that_fit);
    int first = 0;

    auto& s = platform::screen();
    s.cls();
    s.color(6);
    const std::string rule = "   " + std::string(90, '/');
    print_row(0, title);
    print_row(1, rule);
    print_row(shown + 3, rule);
    for (;;) {
        s.color(text_colour);
        for (int i = 1; i <= shown; ++i) print_row(i + 1, indent + lines[static_cast<std::size_t>(first + i)]);
        std::string k = wait_raw_key();
        INP_V(k);
        if (k == "UP") --first;
        else if (k == "DOWN") ++first;
        else if (k == "SUP") first += step;
        else if (k == "SDOWN") first -= step;
        else if (k == "HCLR") first = first != 0 ? 0 : line_count - shown;
        else if (k == "ESC") {
            s.cls();
            key = "ESC";
            return;
        }
        if (first < 0) first = 0;
        if (first + shown > line_count) first = line_count - shown;
    }
}

}  // namespace toolkit
