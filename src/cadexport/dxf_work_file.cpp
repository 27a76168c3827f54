#include "cadexport/dxf_work_file.h"

#include <charconv>

#include "cadexport/drawing_text.h"
#include "common/globals.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace cadexport {

namespace {

std::string reals(float a, float b, float c, float d, float e) {
    return work_real(a) + work_real(b) + work_real(c) + work_real(d) + work_real(e);
}

std::string_view field(std::string_view line, std::size_t column, std::size_t width) {
    if (column - 1 >= line.size()) return {};
    return line.substr(column - 1, width);
}

// The fields written by work_real read back as the SINGLE nearest to their text, as
// text-to-number conversion gives it; other text goes through that conversion.
float real_field(std::string_view f) {
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    float value = 0;
    const char* first = f.data() + i;
    const char* last = f.data() + f.size();
    const auto r = std::from_chars(first, last, value, std::chars_format::scientific);
    if (r.ec == std::errc() && r.ptr == last && first != last && *first != '+') return value;
    return platform::val_single(f);
}

int integer_field(std::string_view f) {
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    int value = 0;
    const char* first = f.data() + i;
    const char* last = f.data() + f.size();
    const auto r = std::from_chars(first, last, value);
    if (r.ec == std::errc() && r.ptr == last && first != last) return value;
    return platform::to_integer(platform::val(f));
}

}  // namespace

std::string work_real(float value) { return platform::picture("  ##.######^^^^", value); }

std::string work_integer(int value) { return platform::picture(" ####", static_cast<double>(value)); }

void DXF_LINE(float x1, float y1, float x2, float y2, int style, int colour) {
    platform::print_line(DXF_WORK_FILE_NUMBER, "lin  " + reals(x1, y1, x2, y2, 0) +
                                                   work_integer(style) + work_integer(colour) +
                                                   work_integer(common::PEN_GROUP));
}

void DXF_CIRCLE(float x, float y, float radius, float start, float end, int style, int colour) {
    platform::print_line(DXF_WORK_FILE_NUMBER, "cir  " + reals(x, y, radius, start, end) +
                                                   work_integer(style) + work_integer(colour));
}

void DXF_CHAR(float x, float y, float height, float width, int code, int colour,
              const std::string& text) {
    platform::print_line(DXF_WORK_FILE_NUMBER, "chr  " + reals(x, y, height, width, 0) +
                                                   work_integer(code) + work_integer(colour) +
                                                   "  " + blank_controls(text));
}

void open_dxf_work_file() {
    // Written beside and renamed over the name on close, so a link there is replaced,
    // not followed.
    platform::open_file(DXF_WORK_FILE_NUMBER, DXF_WORK_FILE, platform::FileMode::output);
}

void close_dxf_work_file() {
    DXF_LINE(0, 0, 0, 0, 0, 0);
    platform::print_line(DXF_WORK_FILE_NUMBER, DXF_WORK_END);
    platform::close_file(DXF_WORK_FILE_NUMBER);
}

void remove_dxf_work_file() {
    // A link of that name is removed itself, never followed.
    const platform::EntryKind kind = platform::entry_kind(DXF_WORK_FILE);
    if (kind == platform::EntryKind::file || kind == platform::EntryKind::other) platform::delete_file(DXF_WORK_FILE);
}

DxfWorkReader::DxfWorkReader() : file_(platform::TextFile::plain_input(DXF_WORK_FILE, DXF_WORK_LINE_BYTES)) {}

bool DxfWorkReader::next_line(std::string_view& line) {
    if (file_.at_end()) return false;
    line_ = file_.line_input();
    line = line_;
    return true;
}

std::string load_dxf_work_file() { return platform::read_plain_file(DXF_WORK_FILE); }

DxfWorkRecord read_dxf_work_record(std::string_view line) {
    DxfWorkRecord r;
    const std::string_view kind = line.substr(0, 3);
    if (kind == "lin") r.kind = DxfWorkRecord::Kind::line;
    else if (kind == "cir") r.kind = DxfWorkRecord::Kind::circle;
    else if (kind == "chr") r.kind = DxfWorkRecord::Kind::text;
    else if (kind == "END") r.kind = DxfWorkRecord::Kind::end;
    else return r;
    if (r.kind == DxfWorkRecord::Kind::end) return r;
    const int reals = r.kind == DxfWorkRecord::Kind::circle ? 5 : 4;
    for (int k = 0; k < reals; ++k) r.real[k] = real_field(field(line, 6 + 15 * k, 15));
    if (r.kind != DxfWorkRecord::Kind::text) r.integer[0] = integer_field(field(line, 81, 5));
    r.integer[1] = integer_field(field(line, 86, 5));
    if (r.kind == DxfWorkRecord::Kind::line) r.integer[2] = integer_field(field(line, 91, 5));
    if (r.kind == DxfWorkRecord::Kind::text && line.size() > 92) r.text = line.substr(92);
    return r;
}

}  // namespace cadexport
