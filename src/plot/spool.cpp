#include "plot/spool.h"

#include "platform/text_file.h"

namespace plot {

namespace {

std::string doubled_quotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out;
}

}  // namespace

std::vector<std::string> spool_lines(const SpoolRecord& r) {
    using platform::Record;
    return {
        Record().text(doubled_quotes(r.kind)).str(),
        Record().number(r.x1).number(r.y1).number(r.x2).number(r.y2).str(),
        Record().number(r.radius).integer(r.colour).number(r.size).number(r.height).str(),
        Record().text(doubled_quotes(r.text)).str(),
        Record().integer(r.style).number(r.weight).str(),
    };
}

void create_spool_file() {
    platform::open_file(SPOOL_FILE_NUMBER, GRAPH_SPOOL_FILE, platform::FileMode::output);
    platform::print_line(SPOOL_FILE_NUMBER, SPOOL_HEADER);
    platform::close_file(SPOOL_FILE_NUMBER);
}

void write_spool_record(int number, const SpoolRecord& record) {
    for (const std::string& line : spool_lines(record)) platform::print_line(number, line);
}

void append_spool_record(const SpoolRecord& record) {
    platform::open_file(SPOOL_FILE_NUMBER, GRAPH_SPOOL_FILE, platform::FileMode::append);
    write_spool_record(SPOOL_FILE_NUMBER, record);
    platform::close_file(SPOOL_FILE_NUMBER);
}

}  // namespace plot
