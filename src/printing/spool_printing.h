// Printing a drawing from its plot spool file ("GRAPH.$$$"): the drawing's bounding box is
// scaled, the same factor both ways, to fill a page area and stand centred in it. One
// renderer serves the printer of the analysis, its variants and the window.
#pragma once

#include <optional>
#include <string>

#include "printing/print_surface.h"

namespace printing {

// A page area in millimetres: left, top, width, height and the base line of its y axis.
struct PageArea {
    float x0, y0, W, H, base;
};
inline constexpr PageArea PORTRAIT_AREA{45, 5, 170, 270, 280};
inline constexpr PageArea LANDSCAPE_AREA{45, 5, 255, 170, 190};
PageArea page_area(int orientation);  // 1 portrait, anything else landscape

// How a drawing lands on the page: its box in paper mm, the scale and the offsets in mm.
struct SpoolPlacement {
    float x_min, x_max, y_min, y_max;
    float s, x_off, y_base;
    float page_x(float x) const { return (x - x_min) * 10 * s + x_off * 10; }
    float page_y(float y) const { return y_base * 10 - (y - y_min) * 10 * s; }
};
// The placement from the lines, boxes and texts of the spool file, or nothing when it
// holds none of them. A box without width or height takes its scale from the other side.
std::optional<SpoolPlacement> place_spool(const std::string& path, const PageArea& area);

struct SpoolRendering {
    bool black_only = false;     // every record in colour 0 (else 15 prints as 0)
    double first_pen_width = 1;  // until the first pen record
    float char_scale = 25;       // text points = INT(height x 72 / char_scale)
};
// Draws every record of the spool file on the surface. Whatever the preview draws prints
// the same: angles are reduced to one turn, negative radii and unknown line styles draw
// nothing, and no value of the file ends the job.
void draw_spool(const std::string& path, const SpoolPlacement& placement, const SpoolRendering& rendering,
                PrintSurface& surface);

// One page on the default printer (or the one chosen in the set-up dialog, shown when
// dialog_switch is 0), scaled into the page area of the orientation. The file is folder +
// spool_name + ".$$$"; the caller deletes it.
void GRAPHIC_OUTX(const std::string& folder, const std::string& spool_name, const std::string& ignored,
                  int orientation, int dialog_switch);
// The same on a printer named by the caller, without dialogs, in fixed page areas of their
// own, every record in colour 0.
void GRAPHIC_OUT1(const std::string& folder, const std::string& spool_name, const std::string& printer_name);
void GRAPHIC_OUT2(const std::string& folder, const std::string& spool_name, const std::string& printer_name);
// Unused, kept as its callers know it: its page area puts most drawings above the paper.
void GRAPHIC_OUT3(const std::string& folder, const std::string& spool_name, const std::string& printer_name);

// Window-event printing, bound to no event. FE_DRAWGRP draws "GRAPH.$$$" on the surface
// (nullptr: the application window) in the page area "TEMP.$$$" names (landscape when it
// is missing); FE_PRINT_ON asks for a printer and prints one page with the wait pointer.
void FE_DRAWGRP(PrintSurface* surface);
void FE_PRINT_ON(int window);
void FE_PRINTER_ON(int ignored);
void MAINFORM_START(int ignored1, int ignored2);

}  // namespace printing
