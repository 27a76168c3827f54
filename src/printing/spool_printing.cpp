#include "printing/spool_printing.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "plot/spool.h"
#include "printing/printout_notice.h"
#include "toolkit/file_lookup.h"

namespace printing {
namespace {

constexpr int SPOOL_INPUT = 1;
// "TEMP.$$$" holds one INTEGER field: only its first bytes are read, whatever follows.
constexpr std::size_t ORIENTATION_HEAD_BYTES = 256;
constexpr const char* DRAWING_FONT = "ＭＳ ゴシック";

// Reads the spool file record by record, closing it on every path, a header that cannot
// be read among them.
template <typename Each>
void for_each_record(const std::string& path, Each each) {
    const platform::FileNumberScope closing(SPOOL_INPUT);
    plot::open_spool_input(SPOOL_INPUT, path);
    for (plot::GRAPH_SPOOL_RECORD r; plot::read_spool_record(SPOOL_INPUT, r);) each(r);
}

bool is_line_or_box(const std::string& kind) { return kind == "L" || kind == "B" || kind == "B2"; }

// A fraction of a turn reduced to 0..1, as the preview reduces its angles.
double one_turn(float fraction) {
    double f = fraction - std::floor(double(fraction));
    return f >= 1 ? 0 : f;
}

float char_scale() { return common::CHAR_SCALE <= 0 ? 25.0f : float(common::CHAR_SCALE); }

void show_printing_now() {
    platform::Screen& s = platform::screen();
    s.cls();
    s.locate(1, 1, false);
    s.color(7);
    s.print("PRINTING NOW ・・・ ");
}

// The size line and the note about the wait, before the first pass.
void show_size(const std::string& folder, const std::string& spool_name) {
    float size = 0;
    int found = 0;
    toolkit::F_BYTE(folder, spool_name, "$$$", size, found);
    if (!found) size = 0;
    platform::Screen& s = platform::screen();
    s.locate(1, 2, false);
    s.color(7);
    s.print("デ－タ BYTE = " + platform::single_text(size) + " " + "kbyte");
    s.locate(1, 3, false);
    s.color(6);
    s.print(size > 500 ? "データ量が多いので時間がかかります" : "しばらくお待ちください");
}

struct JobSettings {
    PageArea area;
    SpoolRendering rendering;
    std::string document;
};

// One page of the drawing on the job; a spool without anything to place prints nothing.
void print_spool_page(PrintJob& job, const std::string& folder, const std::string& spool_name,
                      const JobSettings& settings) {
    job.start_doc(settings.document);
    job.scale_mode(2);
    job.font_name(DRAWING_FONT);
    show_size(folder, spool_name);
    const std::string path = folder + spool_name + ".$$$";
    std::optional<SpoolPlacement> placement = place_spool(path, settings.area);
    if (!placement) {
        platform::screen().locate(1, 4, false);
        platform::screen().print("図面に印刷するものがありません");
        job.end_doc();
        return;
    }
    job.start_page();
    draw_spool(path, *placement, settings.rendering, job);
    job.end_page();
    announce_printout(job.end_doc(), 4);
    platform::screen().color(6);  // the note's colour stays set for the caller
}

void print_named(const std::string& folder, const std::string& spool_name, const std::string& printer_name,
                 const PageArea& area, double first_pen_width, const std::string& document) {
    show_printing_now();
    JobSettings settings{area, {true, first_pen_width, char_scale()}, document};
    std::unique_ptr<PrintJob> job = new_print_job();
    job->select_printer(printer_name);
    print_spool_page(*job, folder, spool_name, settings);
}

std::string document_name() { return common::DOC_TITLE.empty() ? "GRAPH" : common::DOC_TITLE; }

// The first field of "TEMP.$$$": 1 for the portrait area; landscape when it is missing.
int orientation_file() {
    if (!platform::file_exists("TEMP.$$$")) return 2;
    platform::TextFile in = platform::TextFile::head("TEMP.$$$", ORIENTATION_HEAD_BYTES);
    int orientation = 2;
    // Read as numbers are, past empty lines; a field that is no INTEGER leaves the
    // landscape area.
    if (in.skip_empty_lines()) orientation = platform::try_val_integer(in.input_text()).value_or(2);
    return orientation;
}

}  // namespace

PageArea page_area(int orientation) { return orientation == 1 ? PORTRAIT_AREA : LANDSCAPE_AREA; }

std::optional<SpoolPlacement> place_spool(const std::string& path, const PageArea& area) {
    SpoolPlacement p{1e9f, -1e9f, 1e9f, -1e9f, 0, 0, 0};
    bool any = false;
    auto widen = [&](float x, float y) {
        p.x_min = std::min(p.x_min, x);
        p.x_max = std::max(p.x_max, x);
        p.y_min = std::min(p.y_min, y);
        p.y_max = std::max(p.y_max, y);
        any = true;
    };
    for_each_record(path, [&](const plot::GRAPH_SPOOL_RECORD& r) {
        if (r.SPOOL_KIND == "M" || is_line_or_box(r.SPOOL_KIND)) widen(r.SPOOL_X1, r.SPOOL_Y1);
        if (is_line_or_box(r.SPOOL_KIND)) widen(r.SPOOL_X2, r.SPOOL_Y2);
    });
    if (!any) return std::nullopt;
    const float bw = p.x_max - p.x_min, bh = p.y_max - p.y_min;
    if (bw > 0 && bh > 0) p.s = area.W / bw <= area.H / bh ? area.W / bw : area.H / bh;
    else if (bw > 0) p.s = area.W / bw;
    else if (bh > 0) p.s = area.H / bh;
    else p.s = 1;  // a single point: centred at full size
    p.x_off = area.W / 2 - bw * p.s / 2 + area.x0 / 2;
    p.y_base = area.base - (area.H / 2 - bh * p.s / 2) - area.y0 / 2;
    return p;
}

void draw_spool(const std::string& path, const SpoolPlacement& placement, const SpoolRendering& rendering,
                PrintSurface& surface) {
    double pen = rendering.first_pen_width;
    surface.pen_width(pen);
    const float s = placement.s;
    for_each_record(path, [&](plot::GRAPH_SPOOL_RECORD r) {
        int colour = r.SPOOL_COLOUR;
        if (rendering.black_only || colour == 15 || colour < 0 || colour > 15) colour = 0;
        const float X1 = placement.page_x(r.SPOOL_X1), Y1 = placement.page_y(r.SPOOL_Y1);
        const float X2 = placement.page_x(r.SPOOL_X2), Y2 = placement.page_y(r.SPOOL_Y2);
        const float radius = r.SPOOL_RADIUS * 10 * s;
        const std::string& kind = r.SPOOL_KIND;
        const bool drawn_style = r.SPOOL_STYLE >= 0 && r.SPOOL_STYLE <= 6;  // the preview skips others
        if (kind == "L" && drawn_style) {
            surface.line_style(r.SPOOL_STYLE);
            surface.line(X1, Y1, X2, Y2, colour);
        } else if ((kind == "B" || kind == "B3") && drawn_style) {
            surface.line_style(r.SPOOL_STYLE);
            surface.box(X1, Y1, X2, Y2, colour);
        } else if (kind == "B2" && drawn_style) {
            // The three-sided box of the preview, open at the side of the first point.
            surface.line_style(r.SPOOL_STYLE);
            surface.line(X1, Y1, X1, Y2, colour);
            surface.line(X1, Y2, X2, Y2, colour);
            surface.line(X2, Y2, X2, Y1, colour);
        } else if (kind == "LP" && drawn_style) {
            surface.pen_width(2);
            surface.line_style(r.SPOOL_STYLE);
            surface.line(X1, Y1, X2, Y2, colour);
            surface.pen_width(pen);
        } else if (kind == "C" && drawn_style && radius >= 0) {
            surface.line_style(r.SPOOL_STYLE);
            surface.circle(X1, Y1, radius, colour, 1, one_turn(r.SPOOL_X2), one_turn(r.SPOOL_Y2));
        } else if (kind == "M" || kind == "PC") {
            const float height = r.SPOOL_HEIGHT < 0 ? 1 : r.SPOOL_HEIGHT;
            surface.font_size(std::floor(height * 72 / rendering.char_scale));
            surface.move_to(X1 + 10 * s, Y1 - 10 * height * s);
            surface.print_text(r.SPOOL_TEXT);
        } else if (kind == "P") {
            // Weights 0, 1, 2 print 1, 3 and 6 units wide; a negative one is as thin as 0.
            pen = r.SPOOL_PEN_WIDTH <= 0 ? 1 : std::round(r.SPOOL_PEN_WIDTH * 3);
            surface.pen_width(pen);
        }
    });
}

void GRAPHIC_OUTX(const std::string& folder, const std::string& spool_name, const std::string&, int orientation,
                  int dialog_switch) {
    JobSettings settings{page_area(orientation), {false, 1, char_scale()}, document_name()};
    std::unique_ptr<PrintJob> job = new_print_job();
    // The default printer, unless the user chooses another in the set-up dialog; a
    // cancelled dialog prints with the settings as they were.
    job->select_printer("");
    // Paper turned the way the page area lies, so that the drawing is not cut off.
    job->set_landscape(orientation != 1);
    if (dialog_switch == 0) job->setup_dialog();
    show_printing_now();
    print_spool_page(*job, folder, spool_name, settings);
}

void GRAPHIC_OUT1(const std::string& folder, const std::string& spool_name, const std::string& printer_name) {
    print_named(folder, spool_name, printer_name, {45, 15, 170, 270, 280}, 1, document_name());
}

void GRAPHIC_OUT2(const std::string& folder, const std::string& spool_name, const std::string& printer_name) {
    print_named(folder, spool_name, printer_name, {75, 25, 145, 245, 280}, 1, "GRAPH");
}

void GRAPHIC_OUT3(const std::string& folder, const std::string& spool_name, const std::string& printer_name) {
    print_named(folder, spool_name, printer_name, {25, 270, 165, 255, 270}, 0, "GRAPH");
}

void FE_DRAWGRP(PrintSurface* surface) {
    WindowSurface window;
    PrintSurface& target = surface ? *surface : window;
    const int orientation = orientation_file();
    target.scale_mode(2);
    target.font_name(DRAWING_FONT);
    std::optional<SpoolPlacement> placement = place_spool(plot::GRAPH_SPOOL_FILE, page_area(orientation));
    if (placement) draw_spool(plot::GRAPH_SPOOL_FILE, *placement, {true, 1, char_scale()}, target);
}

void FE_PRINT_ON(int) {
    std::unique_ptr<PrintJob> job = new_print_job();
    job->set_landscape(orientation_file() != 1);
    job->setup_dialog();
    if (!job->print_dialog()) return;
    platform::Screen& s = platform::screen();
    s.set_mouse_pointer(2);
    try {
        job->start_doc("文書");
        job->start_page();
        FE_DRAWGRP(job.get());
        job->end_page();
        announce_printout(job->end_doc(), 4);
    } catch (...) {
        s.set_mouse_pointer(0);
        throw;
    }
    s.set_mouse_pointer(0);
}

void FE_PRINTER_ON(int) { new_print_job()->setup_dialog(); }

void MAINFORM_START(int, int) {
    FE_DRAWGRP(nullptr);
    FE_PRINT_ON(0);
}

}  // namespace printing
