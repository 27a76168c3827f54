// The pixel graphics layer of the window: 1028 x 768 pixels, origin top left, y down,
// real coordinates rounded to whole pixels, colours 0..15 of the graphics palette.
// Drawn with cairo, antialiasing off. Operations are also logged for tests, unless the
// log is switched off (the real window does, so long sessions never grow).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefaulted.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace platform {

// Line dash styles: solid, dashed, dotted, dash-dot, dash-dot-dot.
enum DashStyle { dash_solid = 0, dash_dashed = 1, dash_dotted = 2, dash_dash_dot = 3, dash_dash_dot_dot = 4 };

struct GraphicsOp {
    enum class Kind { clear, line, box, filled_box, circle, text };
    Kind kind = Kind::clear;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // circle: centre in x1, y1 and radius in x2
    int colour = 0;
    int dash = 0;
    double aspect = 1, start = 0, end = 0;        // circle
    double scale_x = 1, scale_y = 1;              // text
    std::string text;                             // CP932
    // "filled_box 38,396 86,414 c13", "line 0,0 10,0 c5 dash1", "circle 50,50 r20 c4 a1 .25-.5"
    std::string describe() const;
};

class GraphicsLayer {
public:
    static constexpr int width = 1028;
    static constexpr int height = 768;

    GraphicsLayer();
    ~GraphicsLayer();
    GraphicsLayer(const GraphicsLayer&) = delete;
    GraphicsLayer& operator=(const GraphicsLayer&) = delete;

    // Colours outside 0..15, dash styles outside 0..4, a negative radius or aspect and
    // turn fractions outside 0..1 throw platform::Failure.
    void clear();  // to colour 0
    void line(double x1, double y1, double x2, double y2, int colour, int dash = dash_solid);
    void box(double x1, double y1, double x2, double y2, int colour, int dash = dash_solid);
    void filled_box(double x1, double y1, double x2, double y2, int colour);
    // Turn fractions run clockwise on the screen from +x; 1 counts as 0; equal fractions
    // draw the full circle. Aspect below 1 flattens the height, above 1 the width.
    void circle(double cx, double cy, double radius, int colour, double aspect = 1, double start = 0,
                double end = 0);
    // CP932 text with its top-left corner at (x, y), screen glyphs scaled, background kept.
    void text(double x, double y, std::string_view cp932, int colour, double scale_x = 1, double scale_y = 1);

    // Palette number of a pixel, or -1 off the layer.
    int colour_at(int x, int y) const;
    // True while nothing has been drawn since the last clear: every pixel is colour 0.
    bool blank() const { return blank_; }
    // 0x00RRGGBB pixels, `stride()` pixels per row; null while blank.
    const std::uint32_t* pixels() const;
    int stride() const;

    const std::vector<GraphicsOp>& log() const { return log_; }
    void clear_log() { log_.clear(); }
    void set_logging(bool on) {
        logging_ = on;
        if (!on) log_.clear();
    }

private:
    void stroke_with(int colour, int dash, double dash_offset = 0);
    void huge_arc(double cx, double cy, double rx, double ry, double from, double to, int colour);
    void open_canvas();  // before each drawing: the surface is made at the first
    std::uint32_t* mutable_pixels();
    void record(GraphicsOp&& op) {
        if (logging_) log_.push_back(std::move(op));
    }

    std::vector<std::uint32_t, PrefaultedAllocator<std::uint32_t>> buffer_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::vector<GraphicsOp> log_;
    bool logging_ = true;
    bool blank_ = true;
};

}  // namespace platform
