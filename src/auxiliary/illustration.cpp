#include "auxiliary/illustration.h"

#include <cmath>

#include "common/globals.h"
#include "platform/cp932.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "plot/device.h"
#include "plot/hatching.h"
#include "plot/marks.h"
#include "plot/primitives.h"
#include "plot/single.h"
#include "plot/text.h"

namespace auxiliary {

namespace {

// Sixteen short fields: a kind, numbers and a text for the screen.
constexpr std::size_t FIGURE_LINE_BYTES = 4096;

// Window text in text colour `colour` (0..7), 7 pixels above the pixel of plot point (x, y).
void screen_text(float x, float y, int colour, const std::string& text) {
    // Text colours 0..7 in the graphics palette: black, blue, red, magenta, green, cyan, yellow, white.
    static constexpr int graphics_colour[] = {0, 3, 5, 7, 9, 11, 13, 15};
    float px, py;
    plot::P_TODIS(x, y, px, py);
    const int ink = colour >= 0 && colour <= 7 ? graphics_colour[colour] : 15;
    platform::screen().graphic_text(px, py - 7, text, ink);
}

int whole_16(std::string_view field) {
    const double v = std::nearbyint(platform::val(field));
    if (v < -32768) return -32768;
    if (v > 32767) return 32767;
    return static_cast<int>(v);
}

}  // namespace

RecordList new_record_list() { return RecordList(record_list_top + 1); }

std::vector<std::string> record_fields(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t start = 0, i = 0;
    while (i < record.size()) {
        if (record[i] == '\\') {
            fields.emplace_back(record.substr(start, i - start));
            start = ++i;
        } else {
            i += platform::char_size_at(record, i);
        }
    }
    if (start < record.size()) fields.emplace_back(record.substr(start));
    return fields;
}

void DATAC_CHANGER(const std::string& record, std::string& kind, int& colour, int& line_style, std::string& text,
                   float& number, float& x1, float& y1, float& x2, float& y2, float& spare1, float& spare2,
                   float& cx, float& cy, float& r, float& start_angle, float& end_angle) {
    std::vector<std::string> f = record_fields(record);
    if (f.size() < 16) f.resize(16);
    auto real = [&](int k) { return platform::val_single(f[static_cast<std::size_t>(k - 1)]); };
    kind = platform::trim(f[0]);
    colour = whole_16(f[1]);
    line_style = whole_16(f[2]);
    text = platform::trim(f[3]);
    number = real(5);
    x1 = real(6);
    y1 = real(7);
    x2 = real(8);
    y2 = real(9);
    spare1 = real(10);
    spare2 = real(11);
    cx = real(12);
    cy = real(13);
    r = real(14);
    start_angle = real(15);
    end_angle = real(16);
}

void OUTDATA(float scale, float x_origin, float y_origin, const RecordList& list) {
    common::PLOT_DEV = "";
    auto X = [&](float x) { return plot::single_of(double(x) * scale + x_origin); };
    auto Y = [&](float y) { return plot::single_of(double(y) * scale + y_origin); };
    auto scaled = [&](double factor) { return plot::single_of(factor * scale); };
    for (std::size_t i = 1; i < list.size() && !list[i].empty(); ++i) {
        std::string kind, text;
        int colour, style;
        float number, x1, y1, x2, y2, s1, s2, cx, cy, r, a1, a2;
        DATAC_CHANGER(list[i], kind, colour, style, text, number, x1, y1, x2, y2, s1, s2, cx, cy, r, a1, a2);
        if (kind == "Line") {
            plot::P_LINE(X(x1), Y(y1), X(x2), Y(y2), style, colour);
        } else if (kind == "Box1") {
            plot::P_BOX(X(x1), Y(y1), X(x2), Y(y2), style, colour);
        } else if (kind == "Box2") {
            plot::P_BHATCH(X(x1), Y(y1), plot::single_of(double(X(x2)) - X(x1)), plot::single_of(double(Y(y2)) - Y(y1)), 3,
                    colour);
        } else if (kind == "Cir1") {
            plot::P_CIRCLE(X(cx), Y(cy), plot::single_of(double(r) * scale), 0, 360, style, colour);
        } else if (kind == "Cir2") {
            plot::P_CIRCLE(X(cx), Y(cy), plot::single_of(double(r) * scale), a1, a2, style, colour);
        } else if (kind == "Mk-1") {
            plot::P_MARK(X(x1), Y(y1), scaled(2), 1, colour);
        } else if (kind == "Mk-2") {
            plot::P_MARK(X(x1), Y(y1), scaled(2.5), 2, colour);
        } else if (kind == "Mk-3") {
            plot::P_MARK(X(x1), Y(y1), scaled(2.5), 3, colour);
        } else if (kind == "Mk-4") {
            plot::P_MARK(X(x1), Y(y1), scaled(2.5), 4, colour);
        } else if (kind == "Moji") {
            if (colour >= 0 && colour <= 15) platform::screen().color(colour);
            screen_text(X(x1), Y(y1), colour, text);
        } else if (kind == "Num") {
            plot::P_FNUM(X(x1), Y(y1), "###.##", plot::single_of(6.0 * scale * 1.5), plot::single_of(3.0 * scale * 1.5),
                     colour, number);
        }
    }
}

void read_figure_file(const std::string& path, RecordList& list) {
    if (list.size() < static_cast<std::size_t>(record_list_top + 1)) list.resize(record_list_top + 1);
    platform::TextFile in(path, platform::FileMode::input, FIGURE_LINE_BYTES);
    std::size_t i = 1;
    while (i <= static_cast<std::size_t>(figure_file_records) && !in.at_end()) list[i++] = in.line_input();
    list[i].clear();
}

void draw_figure_file(const std::string& path, float scale, float x_shift, float y_shift) {
    if (path.empty()) return;
    RecordList list = new_record_list();
    read_figure_file(path, list);
    const float s = plot::single_of(double(scale) * (common::FONT_COVER_AREA == 2 ? 1.23f : 1.f));
    OUTDATA(s, plot::single_of(double(s) * x_shift), plot::single_of(double(s) * y_shift), list);
}

void draw_figure_files(const std::vector<std::string>& paths) {
    for (std::size_t i = 1; i <= 30 && i < paths.size(); ++i) {
        if (paths[i].empty()) continue;
        RecordList list = new_record_list();
        read_figure_file(paths[i], list);
        OUTDATA(1, 0, 0, list);
    }
}

}  // namespace auxiliary
