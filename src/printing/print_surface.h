// What the spool renderers and the form printers draw on: a page of a print job, or the
// application window. Units of 0.1 mm from the top left, y downwards; colours 0..15.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/printer.h"

namespace printing {

class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    virtual void scale_mode(int mode) = 0;
    virtual void font_name(const std::string& cp932) = 0;
    virtual void font_size(double points) = 0;
    virtual void pen_width(double units) = 0;
    virtual void line_style(int style) = 0;  // 0..6
    virtual void line(double x1, double y1, double x2, double y2, int colour) = 0;
    virtual void box(double x1, double y1, double x2, double y2, int colour) = 0;
    virtual void filled_box(double x1, double y1, double x2, double y2, int fill_colour, int outline_colour) = 0;
    // Start and end are fractions of a full turn, as the plot preview takes them.
    virtual void circle(double cx, double cy, double radius, int colour, double aspect, double start,
                        double end) = 0;
    virtual void move_to(double x, double y) = 0;
    // Text with its top-left corner at the current position.
    virtual void print_text(const std::string& cp932) = 0;
};

// One print job: a surface with its printer, dialogs, document and pages.
class PrintJob : public PrintSurface {
public:
    virtual void select_printer(const std::string& name) = 0;  // empty: the default
    virtual bool setup_dialog() = 0;                           // false when cancelled
    virtual bool print_dialog() = 0;
    // The paper's orientation before the dialogs, which may change it.
    virtual void set_landscape(bool landscape) = 0;
    virtual void start_doc(const std::string& name) = 0;
    virtual void start_page() = 0;
    virtual void end_page() = 0;
    virtual platform::PrintResult end_doc() = 0;
};

// A job on the printer layer; tests install a factory of their own.
std::unique_ptr<PrintJob> new_print_job();
void set_print_job_factory(std::function<std::unique_ptr<PrintJob>()> factory);  // empty: the printer

// The printer as the job factory again, and the plot layer's start values.
void restore_start_values();

// The application window as a surface: 300 mm of page across its 1028 pixels; colour 0,
// which prints black, shows in white as the plot preview shows pen 7.
class WindowSurface : public PrintSurface {
public:
    void scale_mode(int mode) override;
    void font_name(const std::string&) override {}
    void font_size(double points) override { points_ = points; }
    void pen_width(double) override {}
    void line_style(int style) override;
    void line(double x1, double y1, double x2, double y2, int colour) override;
    void box(double x1, double y1, double x2, double y2, int colour) override;
    void filled_box(double x1, double y1, double x2, double y2, int fill_colour, int outline_colour) override;
    void circle(double cx, double cy, double radius, int colour, double aspect, double start, double end) override;
    void move_to(double x, double y) override;
    void print_text(const std::string& cp932) override;

private:
    double points_ = 10;
    int dash_ = 0;
    bool invisible_ = false;
    double x_ = 0, y_ = 0;
};

}  // namespace printing
