#include "printing/print_surface.h"

#include "platform/failure.h"
#include "platform/graphics_layer.h"
#include "platform/screen.h"
#include "plot/device.h"

namespace printing {
namespace {

class PrinterJob : public PrintJob {
public:
    void select_printer(const std::string& name) override { p_.select_printer(name); }
    bool setup_dialog() override { return p_.setup_dialog(); }
    bool print_dialog() override { return p_.print_dialog(); }
    void set_landscape(bool landscape) override { p_.settings().landscape = landscape; }
    void start_doc(const std::string& name) override { p_.start_doc(name); }
    void start_page() override { p_.start_page(); }
    void end_page() override { p_.end_page(); }
    platform::PrintResult end_doc() override { return p_.end_doc(); }
    void scale_mode(int mode) override { p_.scale_mode(mode); }
    void font_name(const std::string& cp932) override { p_.font_name(cp932); }
    void font_size(double points) override { p_.font_size(points); }
    void pen_width(double units) override { p_.pen_width(units); }
    void line_style(int style) override { p_.line_style(style); }
    void line(double x1, double y1, double x2, double y2, int colour) override { p_.line(x1, y1, x2, y2, colour); }
    void box(double x1, double y1, double x2, double y2, int colour) override { p_.box(x1, y1, x2, y2, colour); }
    void filled_box(double x1, double y1, double x2, double y2, int fill, int outline) override {
        p_.filled_box(x1, y1, x2, y2, fill, outline);
    }
    void circle(double cx, double cy, double r, int colour, double aspect, double start, double end) override {
        p_.circle(cx, cy, r, colour, aspect, start, end);
    }
    void move_to(double x, double y) override { p_.move_to(x, y); }
    void print_text(const std::string& cp932) override { p_.print_text(cp932); }

private:
    platform::PrinterObject p_;
};

std::function<std::unique_ptr<PrintJob>()>& factory() {
    static std::function<std::unique_ptr<PrintJob>()> f;
    return f;
}

constexpr double pixels_per_unit = 1028.0 / 3000.0;

double px(double units) { return units * pixels_per_unit; }
int window_colour(int colour) { return colour == 0 ? 7 : colour; }

}  // namespace

std::unique_ptr<PrintJob> new_print_job() {
    if (factory()) return factory()();
    return std::make_unique<PrinterJob>();
}

void set_print_job_factory(std::function<std::unique_ptr<PrintJob>()> f) { factory() = std::move(f); }

void restore_start_values() {
    plot::restore_start_values();
    factory() = nullptr;
}

void WindowSurface::scale_mode(int mode) {
    if (mode != 2) platform::fail("scale mode not supported: " + std::to_string(mode));
}

void WindowSurface::line_style(int style) {
    static constexpr int dashes[] = {platform::dash_solid, platform::dash_dashed, platform::dash_dotted,
                                     platform::dash_dash_dot, platform::dash_dash_dot_dot, platform::dash_solid,
                                     platform::dash_solid};
    if (style < 0 || style > 6) platform::fail("line style out of range: " + std::to_string(style));
    dash_ = dashes[style];
    invisible_ = style == 5;
}

void WindowSurface::line(double x1, double y1, double x2, double y2, int colour) {
    if (!invisible_) platform::screen().line(px(x1), px(y1), px(x2), px(y2), window_colour(colour), dash_);
    x_ = x2;
    y_ = y2;
}

void WindowSurface::box(double x1, double y1, double x2, double y2, int colour) {
    if (!invisible_) platform::screen().box(px(x1), px(y1), px(x2), px(y2), window_colour(colour), dash_);
    x_ = x2;
    y_ = y2;
}

void WindowSurface::filled_box(double x1, double y1, double x2, double y2, int fill_colour, int outline_colour) {
    platform::screen().filled_box(px(x1), px(y1), px(x2), px(y2), fill_colour);
    box(x1, y1, x2, y2, outline_colour);
}

void WindowSurface::circle(double cx, double cy, double radius, int colour, double aspect, double start,
                           double end) {
    if (!invisible_) platform::screen().circle(px(cx), px(cy), px(radius), window_colour(colour), aspect, start, end);
    x_ = cx;
    y_ = cy;
}

void WindowSurface::move_to(double x, double y) {
    x_ = x;
    y_ = y;
}

void WindowSurface::print_text(const std::string& cp932) {
    // One em of the font in window pixels; the screen glyphs are 16 pixels high.
    const double em = px(points_ * 254.0 / 72.0);
    if (em > 0 && !cp932.empty()) platform::screen().graphic_text(px(x_), px(y_), cp932, 7, em / 16, em / 16);
    x_ = 0;
    y_ += em > 0 ? points_ * 254.0 / 72.0 : 0;
}

}  // namespace printing
