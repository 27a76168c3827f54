// A plot: opened on one device, composed in millimetres on a paper sheet (x right,
// y up), previewed on the screen, closed. P_OPEN chooses the device by its name
// (plot_device.h) and keeps the name in common::PLOT_DEV: "CONS:", "PRINTER" (graph
// spool file), "XDF" (XDF drawing file), "DXF" (DXF work file, converted on close); any
// other text previews only.
#pragma once

#include <string>

namespace plot {

// Paper state, 0 at program start and kept from one plot to the next.
inline float PAPER_W = 0;      // plot size of the paper, 190 for A4
inline float PAPER_SCALE = 0;  // PAPER_W / 190
inline float DOT_PER_MM = 0;   // 368 / PAPER_W: preview dots per millimetre of text size
inline float MM_PER_DOT = 0;   // PAPER_W / 368
inline float XDF_OFFX = 0;     // origin and scale of the XDF transform
inline float XDF_OFFY = 0;
inline float XDF_RATIO = 0;

// What the next drawing is called and carries, set before P_OPEN: the XDF file is named
// when the plot opens, the DXF file when it closes, and both carry title, date, note
// and author.
struct DrawingIdentity {
    std::string folder;  // ends with the path separator; empty for the current folder
    std::string name;    // without the extension
    std::string title, date, note, author;
};
// Sets the six common::DRAW_* variables from `drawing`.
void set_drawing_identity(const DrawingIdentity& drawing);

// P_OPEN sets PLOT_DEV and opens its device; P_CLOSE finishes the device's file and
// ends the plot: PLOT_DEV keeps the name, and figures after it are previewed only.
void P_OPEN(const std::string& device);
void P_CLOSE();
// "A3", "A2", "A1", "A0", "B5" .. "B1"; any other code is A4. The XDF device always
// gets A4 with its own origin and ratio.
void P_INIT(const std::string& paper_code);
void P_STYPE(float width, float& scale, float& dots_per_mm, float& mm_per_dot);
void P_SAME();
// PLOT_AXIS: 1 "Y" portrait, 3 "C" scaled by COL_SCALEX/COL_SCALEY, else "N" landscape.
void PP_CHANGEXY(int mode);
// Plot millimetres to whole window pixels of the preview, by PLOT_AXIS.
void P_TODIS(float x, float y, float& pixel_x, float& pixel_y);

// After a failure: the temporary files of a plot that never closed are removed (its open
// drawing file is dropped with the other open files). P_OPEN holds it for
// platform::abandon_run().
void abandon_plot();

// The paper state above, the preview as the only device, the spool writer closed, and
// everything below plot at their program-start values.
void restore_start_values();

}  // namespace plot
