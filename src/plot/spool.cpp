#include "plot/spool.h"

#include <utility>

#include "cadexport/drawing_text.h"
#include "platform/cp932.h"
#include "platform/text_file.h"

namespace plot {

namespace {

// A text field as the writer puts it: quotes doubled, control characters blanked.
std::string text_field(std::string_view text) {
    std::string out = "\"";
    for (char c : cadexport::blank_controls(text)) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

// The writer's text line read back: a doubled quote inside the quotes is one quote
// (a quote is never a CP932 trail byte). A line without quotes ends at "," or ":".
std::string text_of_field(std::string_view line) {
    line = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    std::string out;
    if (line.starts_with('"')) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '"') {
                if (i + 1 >= line.size() || line[i + 1] != '"') break;
                ++i;
            }
            out += line[i];
        }
        return out;
    }
    return platform::trim_right(line.substr(0, std::min(line.find_first_of(",:"), line.size())));
}

// Set while the writer holds file 9; the file may since have been closed with every
// other open file after a failure, or be open under that number for reading.
bool kept_open = false;

bool spool_is_open() {
    return kept_open && platform::is_open(SPOOL_FILE_NUMBER) &&
           platform::file_path(SPOOL_FILE_NUMBER) == GRAPH_SPOOL_FILE;
}

}  // namespace

GRAPH_SPOOL_RECORD spool_record(std::string kind, float x1, float y1, float x2, float y2) {
    GRAPH_SPOOL_RECORD r;
    r.SPOOL_KIND = std::move(kind);
    r.SPOOL_X1 = x1;
    r.SPOOL_Y1 = y1;
    r.SPOOL_X2 = x2;
    r.SPOOL_Y2 = y2;
    return r;
}

std::vector<std::string> spool_lines(const GRAPH_SPOOL_RECORD& r) {
    using platform::Record;
    return {
        text_field(r.SPOOL_KIND),
        Record().number(r.SPOOL_X1).number(r.SPOOL_Y1).number(r.SPOOL_X2).number(r.SPOOL_Y2).str(),
        Record().number(r.SPOOL_RADIUS).integer(r.SPOOL_COLOUR).number(r.SPOOL_PITCH).number(r.SPOOL_HEIGHT).str(),
        text_field(r.SPOOL_TEXT),
        Record().integer(r.SPOOL_STYLE).number(r.SPOOL_PEN_WIDTH).str(),
    };
}

void create_spool_file() {
    flush_spool_file();
    platform::open_file(SPOOL_FILE_NUMBER, GRAPH_SPOOL_FILE, platform::FileMode::output);
    platform::print_line(SPOOL_FILE_NUMBER, SPOOL_HEADER);
    platform::close_file(SPOOL_FILE_NUMBER);
}

void append_spool_record(const GRAPH_SPOOL_RECORD& record) {
    // Kept open between records: opening and closing it for each one costs over ten times the write.
    if (!spool_is_open()) {
        platform::open_file(SPOOL_FILE_NUMBER, GRAPH_SPOOL_FILE, platform::FileMode::append);
        kept_open = true;
    }
    std::string text;
    for (const std::string& line : spool_lines(record)) {
        text += line;
        text += "\r\n";
    }
    platform::print_text(SPOOL_FILE_NUMBER, text);
}

void flush_spool_file() {
    const bool open = spool_is_open();
    kept_open = false;
    if (open) platform::close_file(SPOOL_FILE_NUMBER);
}

void open_spool_input(int number, const std::string& path) {
    flush_spool_file();
    platform::open_file(number, path, platform::FileMode::input, SPOOL_LINE_BYTES);
    if (!platform::at_end(number)) platform::line_input(number);
}

bool read_spool_record(int number, GRAPH_SPOOL_RECORD& r) {
    if (platform::at_end(number)) return false;
    r.SPOOL_KIND = text_of_field(platform::line_input(number));
    r.SPOOL_X1 = platform::input_single(number);
    r.SPOOL_Y1 = platform::input_single(number);
    r.SPOOL_X2 = platform::input_single(number);
    r.SPOOL_Y2 = platform::input_single(number);
    r.SPOOL_RADIUS = platform::input_single(number);
    r.SPOOL_COLOUR = platform::input_integer(number);
    r.SPOOL_PITCH = platform::input_single(number);
    r.SPOOL_HEIGHT = platform::input_single(number);
    r.SPOOL_TEXT = text_of_field(platform::line_input(number));
    r.SPOOL_STYLE = platform::input_integer(number);
    r.SPOOL_PEN_WIDTH = platform::input_single(number);
    return true;
}

}  // namespace plot
