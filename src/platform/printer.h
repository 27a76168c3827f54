// The printer of the program: one PrinterObject per print job. Pages are drawn in units
// of 0.1 mm from the top left of the printable area, y downward, into a PDF, which goes
// to a CUPS printer when one is set up and is otherwise kept as a PDF file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct PrinterSettings {
    std::string printer;          // CUPS destination; empty: the default one
    bool to_pdf = false;          // keep the PDF file even when a printer is set up
    std::string paper = "A4";     // A3, A4, A5, B4, B5
    bool landscape = false;
};

// Paper size in millimetres (portrait); unknown codes are a failure.
struct PaperSize {
    double width_mm, height_mm;
};
PaperSize paper_size(const std::string& code);

// The CUPS destinations of this machine, the default one first; empty without CUPS.
std::vector<std::string> printer_names();

// The set-up and print dialogs are screens of the toolkit; until one is installed,
// both accept the settings as they are.
enum class PrinterDialogKind { setup, print };
using PrinterDialog = std::function<bool(PrinterSettings&, PrinterDialogKind)>;
void set_printer_dialog(PrinterDialog dialog);

// Where a job without a printer is kept; the current folder until set.
void set_pdf_folder(const std::string& cp932_folder);

// What became of a document.
struct PrintResult {
    bool printed = false;         // handed to a CUPS printer
    std::string printer;          // CP932; that printer
    std::string pdf_path;         // CP932; the kept PDF file when not printed
    std::string message;          // CP932, for the screen
};

class PrinterObject {
public:
    PrinterObject();
    ~PrinterObject();             // a started document is ended here, unless a failure unwinds
    PrinterObject(const PrinterObject&) = delete;
    PrinterObject& operator=(const PrinterObject&) = delete;

    void select_printer(const std::string& name);  // empty: the default; unknown: a failure
    bool setup_dialog();                            // false when cancelled
    bool print_dialog();
    PrinterSettings& settings() { return settings_; }

    void start_doc(const std::string& job_name);
    void scale_mode(int mode);                      // 2 only: 0.1 mm, top left, y down
    void font_name(const std::string& cp932);
    void font_size(double points);
    void start_page();
    void pen_width(double units);                   // 0 is the thinnest line
    void line_style(int style);                     // 0..6
    void line(double x1, double y1, double x2, double y2, int colour);
    void box(double x1, double y1, double x2, double y2, int colour);
    void filled_box(double x1, double y1, double x2, double y2, int fill_colour, int outline_colour);
    void circle(double cx, double cy, double radius, int colour, double aspect = 1, double start = 0,
                double end = 0);
    void move_to(double x, double y);
    // Text in black with its top-left corner at the current position; then the current
    // position is x 0, one line (one em) further down.
    void print_text(const std::string& cp932);
    // A picture (0x00RRGGBB pixels) scaled into the given rectangle.
    void image(const std::uint32_t* pixels, int width, int height, int stride, double x, double y, double w,
               double h);
    void end_page();
    PrintResult end_doc();

    double current_x() const { return x_; }
    double current_y() const { return y_; }
    int pages() const { return pages_; }
    // The page's printable width and height in 0.1 mm.
    double page_width() const;
    double page_height() const;

private:
    struct Pdf;
    std::string hold_name() const;
    void need_page();
    void stroke(int colour);

    PrinterSettings settings_;
    std::unique_ptr<Pdf> pdf_;
    std::string job_;
    std::string font_family_ = "IPAGothic";
    double font_points_ = 10;
    double pen_ = 0;
    int style_ = 0;
    double x_ = 0, y_ = 0;
    int pages_ = 0;
    bool in_page_ = false;
    int exceptions_at_start_ = 0;
};

}  // namespace platform
