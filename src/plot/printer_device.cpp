// The printer: a plot becomes the graph spool file, one record per figure, which the
// printing subsystem reads once the drawing is complete.
#include "platform/screen.h"
#include "plot/plot_device.h"
#include "plot/primitives.h"
#include "plot/spool.h"
#include "plot/text.h"

namespace plot {

namespace {

// A record's colour is the one the figure is previewed in.
GRAPH_SPOOL_RECORD figure_record(const char* kind, float x1, float y1, float x2, float y2, int colour,
                                 int line_style) {
    GRAPH_SPOOL_RECORD r = spool_record(kind, x1, y1, x2, y2);
    r.SPOOL_COLOUR = colour;
    r.SPOOL_STYLE = line_style;
    return r;
}

GRAPH_SPOOL_RECORD text_record(const char* kind, float x, float y, int colour, float pitch, float height,
                               const std::string& text) {
    GRAPH_SPOOL_RECORD r = spool_record(kind, x, y);
    r.SPOOL_COLOUR = colour;
    r.SPOOL_PITCH = pitch;
    r.SPOOL_HEIGHT = height;
    r.SPOOL_TEXT = text;
    return r;
}

class Printer final : public PlotDevice {
public:
    void open() override {
        platform::screen().cls();
        create_spool_file();
    }
    // Nothing at the close: P_CLOSE leaves the spool file complete for its printout.

    void line(float x1, float y1, float x2, float y2, int line_style, int pen) override {
        append_spool_record(figure_record("L", x1, y1, x2, y2, preview_colour(pen, 8), line_style));
    }

    bool box(const char* kind, float x1, float y1, float x2, float y2, int line_style, int pen) override {
        append_spool_record(figure_record(kind, x1, y1, x2, y2, preview_colour(pen, 8), line_style));
        return true;
    }

    void arc(float x, float y, float radius, float start, float end, int line_style, int pen) override {
        GRAPH_SPOOL_RECORD r =
            figure_record("C", x, y, turn_fraction(end), turn_fraction(start), preview_colour(pen, 0), line_style);
        r.SPOOL_RADIUS = radius;
        append_spool_record(r);
    }

    void text(float x, float y, float height, float width, int, int pen, const std::string& text) override {
        append_spool_record(text_record("M", x, y, preview_colour(pen, 0), width, height, text));
    }

    void stroke_text(float x, float y, float height, float, int, int, const std::string&, const std::string& text,
                     float advance) override {
        append_spool_record(text_record("PC", x, y, 0, advance, height, text));
    }

    void number_stroke(const PlacedStroke& s) override {
        append_spool_record(spool_record("LP", s.x1, s.y1, s.x2, s.y2));
    }

    // The weight goes into the spool; PEN_GROUP stays as it was.
    void pen(int weight) override {
        GRAPH_SPOOL_RECORD r = spool_record("P");
        r.SPOOL_PEN_WIDTH = static_cast<float>(weight);
        append_spool_record(r);
    }
};

}  // namespace

PlotDevice& printer_device() {
    static Printer printer;
    return printer;
}

}  // namespace plot
