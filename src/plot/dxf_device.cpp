// The DXF drawing: a work file of one record per figure while the plot is open,
// converted into the drawing file when it closes.
#include "cadexport/dxf_convert.h"
#include "cadexport/dxf_work_file.h"
#include "platform/screen.h"
#include "plot/plot_device.h"

namespace plot {

namespace {

class Dxf final : public PlotDevice {
public:
    // The preview draws over the screen as it is.
    void open() override { cadexport::open_dxf_work_file(); }

    // The closing zero line record ends the last polyline run; then "END ***** ".
    void close() override {
        platform::screen().cls();
        cadexport::close_dxf_work_file();
        cadexport::AUTOCAD_CHANGE();
        cadexport::remove_dxf_work_file();
    }

    void line(float x1, float y1, float x2, float y2, int line_style, int pen) override {
        cadexport::DXF_LINE(x1, y1, x2, y2, line_style, pen);
    }

    void arc(float x, float y, float radius, float start, float end, int line_style, int pen) override {
        cadexport::DXF_CIRCLE(x, y, radius, start, end, line_style, pen);
    }

    void text(float x, float y, float height, float width, int code, int pen, const std::string& text) override {
        cadexport::DXF_CHAR(x, y, height, width, code, pen, text);
    }

    void stroke_text(float x, float y, float height, float pitch, int code, int pen, const std::string&,
                     const std::string& text, float) override {
        cadexport::DXF_CHAR(x, y, height, pitch, code, pen, text);
    }
};

}  // namespace

PlotDevice& dxf_device() {
    static Dxf dxf;
    return dxf;
}

}  // namespace plot
