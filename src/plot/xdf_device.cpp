// The XDF drawing file, written element by element while the plot is open: points
// through the XDF transform of the paper state, sizes scaled by its ratio.
#include "cadexport/xdf_writer.h"
#include "common/globals.h"
#include "platform/screen.h"
#include "plot/device.h"
#include "plot/plot_device.h"
#include "plot/single.h"

namespace plot {

namespace {

void to_xdf(float x, float y, float& X, float& Y) { cadexport::ICHANGE(XDF_OFFX, XDF_OFFY, XDF_RATIO, x, y, X, Y); }

// Products of a text size: formed left to right, each step stored in single precision.
float product(float a, float b, float c) { return single_of(double(single_of(double(a) * b)) * c); }
float product(float a, float b, float c, float d) { return single_of(double(product(a, b, c)) * d); }

void xdf_text(float x, float y, float height, float width, int pen, const std::string& text) {
    float X, Y;
    to_xdf(x, y, X, Y);
    cadexport::IMOJI(X, Y, height, width, pen, text);
}

class Xdf final : public PlotDevice {
public:
    // The file takes the axis mode in force now; the preview draws over the screen as it is.
    void open() override {
        cadexport::ITSCADINIT(common::DRAW_FOLDER, common::DRAW_NAME, common::DRAW_TITLE, common::DRAW_DATE,
                              common::DRAW_NOTE, common::DRAW_AUTHOR);
    }

    void close() override {
        platform::screen().cls();
        cadexport::ITSCADEND();
    }

    // Always A4, with the XDF device's own origin and ratio.
    void choose_paper() override {
        PAPER_W = 190;
        XDF_OFFX = 30;
        XDF_OFFY = 15;
        const float offx = XDF_OFFX, offy = XDF_OFFY;
        cadexport::IRATIO(offx, offy, 320, 190, XDF_RATIO);
    }

    void line(float x1, float y1, float x2, float y2, int line_style, int pen) override {
        float X1, Y1, X2, Y2;
        to_xdf(x1, y1, X1, Y1);
        to_xdf(x2, y2, X2, Y2);
        cadexport::ILINE(X1, Y1, X2, Y2, line_style, pen);
    }

    void arc(float x, float y, float radius, float start, float end, int line_style, int pen) override {
        const float R = single_of(static_cast<double>(radius) * XDF_RATIO);
        float X, Y;
        to_xdf(x, y, X, Y);
        cadexport::ICIRCLE(X, Y, R, start, end, line_style, pen);
    }

    void text(float x, float y, float height, float width, int, int pen, const std::string& text) override {
        xdf_text(x, y, product(height, XDF_RATIO, 0.62f, 1.22f), product(width, XDF_RATIO, 0.398f), pen, text);
    }

    void stroke_text(float x, float y, float height, float pitch, int, int pen, const std::string& drawn,
                     const std::string&, float) override {
        xdf_text(x, y, product(height, XDF_RATIO, 0.76f), product(pitch, XDF_RATIO, 0.6847f, 0.96f), pen, drawn);
    }
};

}  // namespace

PlotDevice& xdf_device() {
    static Xdf xdf;
    return xdf;
}

}  // namespace plot
