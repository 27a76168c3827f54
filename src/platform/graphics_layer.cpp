#include "platform/graphics_layer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/arc_shape.h"
#include "platform/failure.h"
#include "platform/glyphs.h"
#include "platform/palette.h"

namespace platform {

namespace {


// Far enough off the layer to draw nothing visible, near enough for cairo's fixed point.
double clamp_coordinate(double v) { return std::clamp(v, -1.0e6, 1.0e6); }
int whole_pixel(double v) { return int(std::floor(clamp_coordinate(v) + 0.5)); }

// Cuts a line to a box a little larger than the layer, so that an end far off the layer
// keeps the line's slope (clamping the end alone would bend it). Gives false when nothing
// of the line comes near the layer; `cut_from_start` is the length cut off at the start.
bool clip_line(double& x1, double& y1, double& x2, double& y2, double& cut_from_start) {
    using real = long double;
    const real reach = 10000;
    const real lo_x = -reach, hi_x = GraphicsLayer::width + reach;
    const real lo_y = -reach, hi_y = GraphicsLayer::height + reach;
    auto outcode = [&](real x, real y) {
        return (x < lo_x ? 1 : 0) | (x > hi_x ? 2 : 0) | (y < lo_y ? 4 : 0) | (y > hi_y ? 8 : 0);
    };
    // Moves p onto the box along the line from q; the new coordinate is taken from q,
    // the end that is usually near, since a far end carries no digits to spare.
    auto pull = [&](real& px, real& py, real qx, real qy) {
        for (int step = 0; step < 4; ++step) {
            int code = outcode(px, py);
            if (!code) return true;
            if (code & outcode(qx, qy)) return false;
            if (code & 3) {
                real edge = code & 1 ? lo_x : hi_x;
                py = qy + (py - qy) * ((edge - qx) / (px - qx));
                px = edge;
            } else {
                real edge = code & 4 ? lo_y : hi_y;
                px = qx + (px - qx) * ((edge - qy) / (py - qy));
                py = edge;
            }
        }
        return outcode(px, py) == 0;
    };
    cut_from_start = 0;
    real ax = x1, ay = y1, bx = x2, by = y2;
    if (!outcode(ax, ay) && !outcode(bx, by)) return true;
    if (!pull(ax, ay, bx, by) || !pull(bx, by, ax, ay)) return false;
    cut_from_start = double(std::hypot(ax - real(x1), ay - real(y1)));
    x1 = double(ax);
    y1 = double(ay);
    x2 = double(bx);
    y2 = double(by);
    return true;
}

void check_colour(int colour) {
    if (colour < 0 || colour > 15) fail("graphics colour out of range: " + std::to_string(colour));
}

void check_number(double v, const char* what) {
    if (!std::isfinite(v)) fail(std::string("graphics ") + what + " is not a number");
}

void set_colour(cairo_t* cr, int colour) {
    Rgb c = graphics_palette[colour];
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

GraphicsOp make_op(GraphicsOp::Kind kind, double x1, double y1, double x2, double y2, int colour, int dash = 0) {
    GraphicsOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    op.dash = dash;
    return op;
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    std::string s = buf;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

}  // namespace

std::string GraphicsOp::describe() const {
    auto pt = [](double x, double y) { return number(x) + "," + number(y); };
    std::string s;
    switch (kind) {
        case Kind::clear: return "clear";
        case Kind::line: s = "line " + pt(x1, y1) + " " + pt(x2, y2); break;
        case Kind::box: s = "box " + pt(x1, y1) + " " + pt(x2, y2); break;
        case Kind::filled_box: s = "filled_box " + pt(x1, y1) + " " + pt(x2, y2); break;
        case Kind::circle:
            return "circle " + pt(x1, y1) + " r" + number(x2) + " c" + std::to_string(colour) + " a" +
                   number(aspect) + " " + number(start) + "-" + number(end);
        case Kind::text:
            return "text " + pt(x1, y1) + " c" + std::to_string(colour) + " x" + number(scale_x) + "," +
                   number(scale_y) + " \"" + text + "\"";
    }
    s += " c" + std::to_string(colour);
    if (dash) s += " dash" + std::to_string(dash);
    return s;
}

GraphicsLayer::GraphicsLayer() = default;

GraphicsLayer::~GraphicsLayer() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// The surface is made at the first drawing: most screens draw none, and clearing or
// composing three megabytes for them costs start-up and every screen change.
void GraphicsLayer::open_canvas() {
    blank_ = false;
    if (cr_) return;
    buffer_.assign(std::size_t(width) * height, pack(graphics_palette[0]));
    surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer_.data()),
                                                   CAIRO_FORMAT_RGB24, width, height, width * 4);
    cr_ = cairo_create(surface_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) fail("cannot create the graphics layer");
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr_, 1.0);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
}

void GraphicsLayer::clear() {
    if (!blank_) {
        set_colour(cr_, 0);
        cairo_paint(cr_);
        blank_ = true;
    }
    record(GraphicsOp{});
}

// Dash lengths in pixels as the pen shows them (on, off, ...); square caps add half a
// pixel at each end of a dash, so cairo gets each "on" one shorter and "off" one longer.
void GraphicsLayer::stroke_with(int colour, int dash, double dash_offset) {
    static const std::vector<double> patterns[] = {
        {}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3},
    };
    std::vector<double> cairo_dashes;
    double period = 0;
    for (std::size_t i = 0; i < patterns[dash].size(); ++i) {
        cairo_dashes.push_back(patterns[dash][i] + (i % 2 == 0 ? -1 : 1));
        period += patterns[dash][i];
    }
    if (period > 0) dash_offset = std::fmod(dash_offset, period);
    cairo_set_dash(cr_, cairo_dashes.data(), int(cairo_dashes.size()), dash_offset);
    set_colour(cr_, colour);
    cairo_stroke(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
}

void GraphicsLayer::line(double x1, double y1, double x2, double y2, int colour, int dash) {
    check_colour(colour);
    if (dash < 0 || dash > 4) fail("dash style out of range: " + std::to_string(dash));
    for (double v : {x1, y1, x2, y2}) check_number(v, "coordinate");
    record(make_op(GraphicsOp::Kind::line, x1, y1, x2, y2, colour, dash));
    open_canvas();
    double cut = 0;
    if (!clip_line(x1, y1, x2, y2, cut)) return;
    const int ax = whole_pixel(x1), ay = whole_pixel(y1), bx = whole_pixel(x2), by = whole_pixel(y2);
    if (ax == bx && ay == by) {  // cairo draws no caps on a line without length
        set_colour(cr_, colour);
        cairo_rectangle(cr_, ax, ay, 1, 1);
        cairo_fill(cr_);
        return;
    }
    cairo_move_to(cr_, ax + 0.5, ay + 0.5);
    cairo_line_to(cr_, bx + 0.5, by + 0.5);
    stroke_with(colour, dash, cut);
}

void GraphicsLayer::box(double x1, double y1, double x2, double y2, int colour, int dash) {
    check_colour(colour);
    if (dash < 0 || dash > 4) fail("dash style out of range: " + std::to_string(dash));
    for (double v : {x1, y1, x2, y2}) check_number(v, "coordinate");
    record(make_op(GraphicsOp::Kind::box, x1, y1, x2, y2, colour, dash));
    open_canvas();
    double l = std::min(whole_pixel(x1), whole_pixel(x2)) + 0.5, r = std::max(whole_pixel(x1), whole_pixel(x2)) + 0.5;
    double t = std::min(whole_pixel(y1), whole_pixel(y2)) + 0.5, b = std::max(whole_pixel(y1), whole_pixel(y2)) + 0.5;
    cairo_rectangle(cr_, l, t, r - l, b - t);
    stroke_with(colour, dash);
}

void GraphicsLayer::filled_box(double x1, double y1, double x2, double y2, int colour) {
    check_colour(colour);
    for (double v : {x1, y1, x2, y2}) check_number(v, "coordinate");
    record(make_op(GraphicsOp::Kind::filled_box, x1, y1, x2, y2, colour));
    open_canvas();
    int l = std::min(whole_pixel(x1), whole_pixel(x2)), r = std::max(whole_pixel(x1), whole_pixel(x2));
    int t = std::min(whole_pixel(y1), whole_pixel(y2)), b = std::max(whole_pixel(y1), whole_pixel(y2));
    cairo_rectangle(cr_, l, t, r - l + 1, b - t + 1);
    set_colour(cr_, colour);
    cairo_fill(cr_);
}

void GraphicsLayer::circle(double cx, double cy, double radius, int colour, double aspect, double start,
                           double end) {
    check_colour(colour);
    for (double v : {cx, cy}) check_number(v, "circle argument");
    const ArcShape arc = arc_shape(radius, aspect, start, end);
    GraphicsOp op = make_op(GraphicsOp::Kind::circle, cx, cy, radius, 0, colour);
    op.aspect = aspect;
    op.start = start;
    op.end = end;
    record(std::move(op));

    open_canvas();
    if (std::abs(cx) + arc.rx > 1.0e6 || std::abs(cy) + arc.ry > 1.0e6) {
        huge_arc(cx, cy, arc.rx, arc.ry, arc.from, arc.to, colour);
        return;
    }
    double x = whole_pixel(cx) + 0.5, y = whole_pixel(cy) + 0.5;
    double rx = arc.rx, ry = arc.ry;
    if (rx < 0.5 && ry < 0.5) {  // a point
        set_colour(cr_, colour);
        cairo_rectangle(cr_, x - 0.5, y - 0.5, 1, 1);
        cairo_fill(cr_);
        return;
    }
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_arc(cr_, 0, 0, 1, arc.from, arc.to);
    cairo_restore(cr_);
    stroke_with(colour, dash_solid);
}

// An arc too large for cairo's fixed-point coordinates: only its pieces inside a box a
// little larger than the layer are drawn, as short chords between the box's edges.
void GraphicsLayer::huge_arc(double cx, double cy, double rx, double ry, double from, double to, int colour) {
    const double reach = 10, two_pi = 2 * M_PI;
    const double lo_x = -reach, hi_x = width + reach, lo_y = -reach, hi_y = height + reach;
    std::vector<double> cuts{from, to};
    auto add = [&](double a) {
        a = from + std::fmod(std::fmod(a - from, two_pi) + two_pi, two_pi);
        if (a > from && a < to) cuts.push_back(a);
    };
    for (double edge : {lo_x, hi_x}) {
        double c = (edge - cx) / rx;
        if (rx > 0 && std::abs(c) <= 1) add(std::acos(c)), add(-std::acos(c));
    }
    for (double edge : {lo_y, hi_y}) {
        double v = (edge - cy) / ry;
        if (ry > 0 && std::abs(v) <= 1) add(std::asin(v)), add(M_PI - std::asin(v));
    }
    std::sort(cuts.begin(), cuts.end());
    auto at = [&](double a) { return std::pair{cx + rx * std::cos(a), cy + ry * std::sin(a)}; };
    cairo_new_path(cr_);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i], b = cuts[i + 1];
        auto [mx, my] = at((a + b) / 2);
        if (b <= a || mx < lo_x || mx > hi_x || my < lo_y || my > hi_y) continue;
        const int steps = int(std::clamp((b - a) * std::max(rx, ry) / 2, 1.0, 100000.0));
        for (int k = 0; k <= steps; ++k) {
            auto [x, y] = at(a + (b - a) * k / steps);
            x = std::clamp(x, lo_x, hi_x);
            y = std::clamp(y, lo_y, hi_y);
            if (k == 0) cairo_move_to(cr_, std::floor(x + 0.5) + 0.5, std::floor(y + 0.5) + 0.5);
            else cairo_line_to(cr_, std::floor(x + 0.5) + 0.5, std::floor(y + 0.5) + 0.5);
        }
    }
    stroke_with(colour, dash_solid);
}

void GraphicsLayer::text(double x, double y, std::string_view cp932, int colour, double scale_x,
                         double scale_y) {
    check_colour(colour);
    for (double v : {x, y, scale_x, scale_y}) check_number(v, "text argument");
    if (scale_x <= 0 || scale_y <= 0 || scale_x > 64 || scale_y > 64)
        fail("bad argument: graphic text scale out of range");
    GraphicsOp op = make_op(GraphicsOp::Kind::text, x, y, 0, 0, colour);
    op.scale_x = scale_x;
    op.scale_y = scale_y;
    op.text = std::string(cp932);
    record(std::move(op));

    open_canvas();
    std::uint32_t rgb = pack(graphics_palette[colour]);
    cairo_surface_flush(surface_);
    std::uint32_t* px = mutable_pixels();
    double pen_x = whole_pixel(x);
    int top = whole_pixel(y);
    for (std::size_t i = 0; i < cp932.size();) {
        ScreenChar ch = screen_char(cp932, i);
        if (pen_x > width) break;
        blit_glyph(px, stride(), width, height, int(std::floor(pen_x + ch.x_offset * scale_x)), top, *ch.glyph,
                   ch.width, rgb, scale_x, scale_y);
        pen_x += ch.width * scale_x;
    }
    cairo_surface_mark_dirty(surface_);
}

int GraphicsLayer::colour_at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    if (blank_) return 0;
    std::uint32_t p = pixels()[std::ptrdiff_t(y) * stride() + x] & 0xFFFFFF;
    for (int i = 0; i < 16; ++i)
        if (pack(graphics_palette[i]) == p) return i;
    return -1;
}

const std::uint32_t* GraphicsLayer::pixels() const {
    if (blank_) return nullptr;
    cairo_surface_flush(surface_);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

std::uint32_t* GraphicsLayer::mutable_pixels() {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

int GraphicsLayer::stride() const { return surface_ ? cairo_image_surface_get_stride(surface_) / 4 : width; }

}  // namespace platform
