#include "plot/device.h"

#include <cmath>
#include <string_view>

#include "cadexport/dxf_head.h"
#include "cadexport/dxf_work_file.h"
#include "common/globals.h"
#include "platform/abandon.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "plot/plot_device.h"
#include "plot/single.h"
#include "plot/spool.h"

namespace plot {

namespace {

struct Paper {
    const char* code;
    float width, offx, offy;
};

constexpr Paper papers[] = {
    {"A3", 240, 32, 14}, {"A2", 375, 16, 20}, {"A1", 530, 20, 22}, {"A0", 755, 30, 38},
    {"B5", 160, 6, 7},   {"B4", 220, 9, 10},  {"B3", 315, 12, 14}, {"B2", 450, 18, 20},
    {"B1", 635, 24, 28},
};
constexpr Paper a4 = {"A4", 190, 8, -130};

}  // namespace

void set_drawing_identity(const DrawingIdentity& drawing) {
    common::DRAW_FOLDER = drawing.folder;
    common::DRAW_NAME = drawing.name;
    common::DRAW_TITLE = drawing.title;
    common::DRAW_DATE = drawing.date;
    common::DRAW_NOTE = drawing.note;
    common::DRAW_AUTHOR = drawing.author;
}

void P_OPEN(const std::string& device) {
    platform::hold_until_abandoned("plot temporaries", abandon_plot);
    common::PLOT_DEV = device;
    choose_plot_device(device);
    P_INIT("A4");
    plot_device().open();
}

void P_CLOSE() {
    // The spool stays in place, complete on disk, for its printout.
    flush_spool_file();
    // The plot is over even when its device fails to finish.
    PlotDevice& device = plot_device();
    end_plot_device();
    device.close();
}

void P_INIT(const std::string& paper_code) {
    Paper row = a4;
    for (const Paper& p : papers)
        if (paper_code == p.code) row = p;
    PAPER_W = row.width;
    XDF_OFFX = row.offx;
    XDF_OFFY = row.offy;
    plot_device().choose_paper();
    P_STYPE(PAPER_W, PAPER_SCALE, DOT_PER_MM, MM_PER_DOT);
}

void P_STYPE(float width, float& scale, float& dots_per_mm, float& mm_per_dot) {
    scale = single_of(width / 190.0);
    dots_per_mm = single_of(368.0 / width);
    mm_per_dot = single_of(width / 368.0);
}

void P_SAME() {
    PAPER_W = 190;
    P_STYPE(PAPER_W, PAPER_SCALE, DOT_PER_MM, MM_PER_DOT);
}

void PP_CHANGEXY(int mode) {
    static const std::string portrait = "Y", scaled = "C", landscape = "N";
    common::PLOT_AXIS = mode == 1 ? portrait : mode == 3 ? scaled : landscape;
}

void P_TODIS(float x, float y, float& pixel_x, float& pixel_y) {
    double px, py;
    if (common::PLOT_AXIS == "Y") {
        px = 1.75 * x + 290;
        py = 510 - 1.75 * y;
    } else if (common::PLOT_AXIS == "C") {
        const double k = 2.1f;  // the single-precision constant 2.0999999
        px = k * x * common::COL_SCALEX + 90;
        py = k * y * common::COL_SCALEY + 80;
    } else {
        const double base = common::SCREEN_BASE == 0 ? 510 : 600;
        px = 2.5 * x + 40;
        py = base - 2.5 * y;
    }
    pixel_x = single_of(std::floor(px));
    pixel_y = single_of(std::floor(py));
}

void abandon_plot() {
    end_plot_device();
    // The kept-open spool file is dropped first: what it buffered is of no use now, and a
    // write that fails here must not stop the cleanup.
    try {
        flush_spool_file();
    } catch (const platform::Failure&) {
    }
    for (const char* temporary : {GRAPH_SPOOL_FILE, cadexport::DXF_WORK_FILE})
        if (platform::file_exists(temporary)) platform::delete_file(temporary);
}

void restore_start_values() {
    cadexport::restore_start_values();
    flush_spool_file();  // its file is already dropped with the other open files
    end_plot_device();
    PAPER_W = PAPER_SCALE = DOT_PER_MM = MM_PER_DOT = 0;
    XDF_OFFX = XDF_OFFY = XDF_RATIO = 0;
}

}  // namespace plot
