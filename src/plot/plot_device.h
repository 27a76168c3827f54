// Where a plot's figures go besides the screen preview, which the primitives draw
// themselves. P_OPEN chooses one device by its name and P_CLOSE ends it; outside an
// open plot figures are previewed only. Figures come in plot millimetres (y up) as the
// primitives got them, angles in degrees, pens and line styles as given.
//
// A new device implements the figures it keeps and is named in choose_plot_device.
#pragma once

#include <string>

namespace plot {

struct PlacedStroke;

// Every figure does nothing unless a device keeps it.
class PlotDevice {
public:
    virtual ~PlotDevice() = default;

    // After P_OPEN has set the paper; by P_CLOSE.
    virtual void open();
    virtual void close();
    // P_INIT's last word on the paper state, after the paper table.
    virtual void choose_paper();

    virtual void line(float x1, float y1, float x2, float y2, int line_style, int pen);
    // A box of `kind` "B" (four sides) or "B2" (three) kept as one figure; false when the
    // device takes its edges as lines instead.
    virtual bool box(const char* kind, float x1, float y1, float x2, float y2, int line_style, int pen);
    // The arc from `start` counterclockwise to `end` about (x, y); 0 and 360 the full circle.
    virtual void arc(float x, float y, float radius, float start, float end, int line_style, int pen);
    // The text element of P_KANJI.
    virtual void text(float x, float y, float height, float width, int code, int pen, const std::string& text);
    // The text element after stroke text (P_CHR, P_FNUM): `drawn` is what the strokes
    // show, the half-width form of `text`; `advance` the step between their characters.
    virtual void stroke_text(float x, float y, float height, float pitch, int code, int pen,
                             const std::string& drawn, const std::string& text, float advance);
    // One stroke of a number drawn by P_PNUM, which has no text element.
    virtual void number_stroke(const PlacedStroke& stroke);
    // The pen weight of what follows: common::PEN_GROUP unless the device keeps it.
    virtual void pen(int weight);
};

// The device figures go to now.
PlotDevice& plot_device();
// P_OPEN's choice: "CONS:" (the preview on a screen cleared at opening and closing),
// "PRINTER" (the graph spool file), "XDF", "DXF"; names compare exactly, and any other
// name previews only.
void choose_plot_device(const std::string& name);
// Back to the preview alone: at P_CLOSE, after a failure and at program start.
void end_plot_device();

// The devices with files, one file each.
PlotDevice& printer_device();
PlotDevice& xdf_device();
PlotDevice& dxf_device();

}  // namespace plot
