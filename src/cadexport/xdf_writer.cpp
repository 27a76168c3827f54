#include "cadexport/xdf_writer.h"

#include <array>
#include <cmath>
#include <string_view>

#include "cadexport/drawing_text.h"
#include "common/globals.h"
#include "platform/number_text.h"
#include "platform/text_file.h"

namespace cadexport {

namespace {

using platform::single_text;

bool portrait() { return common::PLOT_AXIS == "Y" || common::PLOT_AXIS == "C"; }

// Pen 0 counts as 7; the pen group adds tens.
std::string pen_code(int pen) {
    return platform::double_text((pen == 0 ? 7.0 : pen) + common::PEN_GROUP * 10.0);
}

void put(std::string_view line) { platform::print_line(XDF_FILE_NUMBER, line); }

constexpr std::array<std::string_view, 10> pen_rows = {
    "\t 1 1 4 5 2 3 6 7 0 9",          "\t 9 9 12 13 10 11 14 15 8 9",
    "\t 17 17 20 21 18 19 22 23 16 16", "\t 25 25 28 29 26 27 30 31 24 16",
    "\t 33 33 36 37 34 35 38 39 32 16", "\t 41 41 44 45 42 43 46 47 40 16",
    "\t 49 49 52 53 50 51 54 55 48 16", "\t 7 6 5 4 3 2 1 7 6 5",
    "\t 4 3 2 1 7 6 5 4 3 2",           "\t 1 7 6 5 4 3 2 1 7 6",
};

}  // namespace

void ITSCADINIT(const std::string& folder, const std::string& name, const std::string& title,
                const std::string& date, const std::string& note, const std::string& author) {
    const std::string path = drawing_path(folder, name, ".xdf");
    const bool tall = portrait();
    // A fresh file: never elements behind an older drawing's header.
    platform::open_file(XDF_FILE_NUMBER, path, platform::FileMode::output);
    put("#XDF$3.00!");
    put("[TITLE]\t" + blank_controls(title));
    put("[TITLE2]\t" + blank_controls(name));
    put("[TITLE3]\t");
    put("[DATE]\t" + blank_controls(date));
    put("[NOTE]\t" + blank_controls(note));
    put("[AUTHOR]\t" + blank_controls(author));
    put(tall ? "[PAPER]\tA3 297 420" : "[PAPER]\tA3 420 297");
    put("[SCALE]\t 1.");
    put("[ARROW]\t2 0.4 0");
    put("[GRID]\t20 20");
    put(tall ? "[ORIGIN]\t-148.5 -210" : "[ORIGIN]\t-210 -148.5");
    put("[STRING]\t2.5 5 0 0 6 0 0");
    put("\tＭＳ ゴシック");
    put("[NUMBER]\t2.5 5 0 0 6 3 T 0");
    put("\tＭＳ ゴシック");
    put("[SIZE]\t1.5 5 1 5 0 T");
    put("[LAYER]\t");
    for (int i = 0; i < 10; ++i) put("\t 3 3 3 3 3 3 3 3 3 3");
    put("[LAYER_NAME]\t");
    for (int i = 0; i < 10; ++i) put("\tLay" + platform::integer_text(i));
    put("[PEN]\t");
    for (std::string_view row : pen_rows) put(row);
    put("[SIZE_FLAG]\t1 8");
    put("[AUX_FLAG]\t1 7");
    put("[ELEMENT]\t1");
    put("FONT\t");
}

void ITSCADEND() {
    put("[END]");
    platform::close_file(XDF_FILE_NUMBER);
}

void ILINE(float x1, float y1, float x2, float y2, int style, int pen) {
    const std::string code = pen_code(pen);
    put("LINE\t");
    put("\t" + single_text(x1) + " " + single_text(y1) + " " + single_text(x2) + " " +
        single_text(y2) + code + platform::integer_text(style) + " 0");
}

void ICIRCLE(float x, float y, float radius, float start, float end, int style, int pen) {
    const std::string code = pen_code(pen);
    const float from = static_cast<float>(start * 3.141592654 / 180);
    const float to = static_cast<float>(end * 3.141592654 / 180);
    put("ARC\t");
    put("\t" + single_text(x) + " " + single_text(y) + single_text(radius) + " " +
        single_text(from) + " " + single_text(to) + code + platform::integer_text(style) +
        " 0");
}

void IMOJI(float x, float y, float height, float width, int pen, const std::string& text) {
    const std::string code = pen_code(pen);
    const bool horizontal = width > 0;
    const float w = static_cast<float>(std::fabs(width * 1.5));
    const std::string h = single_text(static_cast<float>(height * 1.5));
    put("STRING\t");
    put("\t" + single_text(x) + " " + single_text(y) + single_text(w) + h +
        (horizontal ? " 0 0" : " 0 1.5708") + h + code);
    put("\t" + blank_controls(text));
}

void IRATIO(float x1, float y1, float x2, float y2, float& ratio) {
    const float across = static_cast<float>(360.0 / (static_cast<double>(x2) - x1));
    const float up = static_cast<float>(250.0 / (static_cast<double>(y2) - y1));
    ratio = across < up ? across : up;
}

void ICHANGE(float offx, float offy, float ratio, float x, float y, float& X, float& Y) {
    const double px = x, py = y;
    if (common::PLOT_AXIS == "Y") {
        X = static_cast<float>((px - offx) * ratio - 35);
        Y = static_cast<float>((py - offy) * ratio - 180);
    } else if (common::PLOT_AXIS == "C") {
        X = static_cast<float>(px * common::COL_SCALEX - 150);
        Y = static_cast<float>(100 - py * common::COL_SCALEY);
    } else {
        X = static_cast<float>((px - offx) * ratio - 135);
        Y = static_cast<float>((py - offy) * ratio - 110);
    }
}

}  // namespace cadexport
