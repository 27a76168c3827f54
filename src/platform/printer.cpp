#include "platform/printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>

#include "platform/abandon.h"
#include "platform/arc_shape.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/os_calls.h"
#include "platform/palette.h"
#include "platform/print_fonts.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr double units_per_mm = 10;
constexpr double points_per_unit = 72.0 / 254.0;
// Text metrics by the em, not by the font: the sheets lay out their lines by this advance.
constexpr double baseline_em = 0.86;

PrinterDialog& dialog() {
    static PrinterDialog d;
    return d;
}

std::string& pdf_folder() {
    static std::string folder;
    return folder;
}

// Text for cairo: CP932 to UTF-8, bytes that are no character becoming U+FFFD.
std::string utf8_of(const std::string& cp932) {
    std::string out;
    for (std::size_t i = 0; i < cp932.size();) {
        char32_t c = decode_char(cp932, i);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void check_colour(int colour) {
    if (colour < 0 || colour > 15) fail("colour out of range: " + std::to_string(colour));
}

void set_colour(cairo_t* cr, int colour) {
    Rgb c = graphics_palette[static_cast<std::size_t>(colour)];
    cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// The print queue of that name (UTF-8), or the default one for ""; nullptr when none.
std::optional<PrintQueue> find_queue(const std::string& utf8_name) {
    for (PrintQueue& q : os().print_queues())
        if (utf8_name.empty() ? q.is_default : q.name == utf8_name) return q;
    return std::nullopt;
}

std::string file_safe(const std::string& cp932) {
    std::string out;
    for (std::size_t i = 0; i < cp932.size();) {
        std::size_t k = char_size_at(cp932, i);
        std::string ch = cp932.substr(i, k);
        out += is_plain_file_name("x" + ch + "x") ? ch : "_";
        i += k;
    }
    return out.empty() ? "PRINT" : out;
}

// Moves a finished PDF into `folder` under a name made from the job and the time.
std::string keep_pdf(const std::string& temp_os_path, const std::string& job) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Before there is a data folder the working folder takes it, named in full like any other.
    std::string folder = pdf_folder().empty() ? current_folder() : pdf_folder();
    if (!folder.empty() && folder.back() != PATH_SEP) folder += PATH_SEP;
    std::string name = folder + file_safe(job) + "-" + stamp + ".pdf";
    for (int n = 2; file_exists(name); ++n)
        name = folder + file_safe(job) + "-" + stamp + "-" + std::to_string(n) + ".pdf";
    const std::string target = os_path(name);
    // Shared like every other output: not the private mode of a temporary file.
    ::chmod(temp_os_path.c_str(), new_file_mode());
    if (os().rename(temp_os_path.c_str(), target.c_str()) == 0) return name;
    int error = errno;
    if (error == EXDEV) {
        // Another file system: copy beside the target (the mode with it), then rename into place.
        const std::string part = target + ".part";
        std::error_code ec;
        fs::copy_file(temp_os_path, part, fs::copy_options::overwrite_existing, ec);
        error = ec ? ec.value() : 0;
        if (!error && os().rename(part.c_str(), target.c_str()) != 0) error = errno;
        if (!error) {
            os().unlink(temp_os_path.c_str());
            return name;
        }
        os().unlink(part.c_str());
    }
    fail("印刷結果を保存できません：" + name + "（" + os_reason(error) + "）");
}

}  // namespace

struct PrinterObject::Pdf {
    std::string os_path;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    ~Pdf() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        try {
            if (!os_path.empty()) os().unlink(os_path.c_str());
        } catch (...) {
            // A destructor never throws.
        }
    }
};

PaperSize paper_size(const std::string& code) {
    const std::string c = upper_ascii(trim(code));
    if (c == "A3") return {297, 420};
    if (c == "A4") return {210, 297};
    if (c == "A5") return {148, 210};
    if (c == "B4") return {257, 364};
    if (c == "B5") return {182, 257};
    fail("用紙の大きさが分かりません：" + code);
}

std::vector<std::string> printer_names() {
    std::vector<std::string> names;
    for (const PrintQueue& q : os().print_queues()) {
        std::string name;
        try {
            name = utf8_to_cp932(q.name);
        } catch (const Failure&) {
            continue;
        }
        if (q.is_default) names.insert(names.begin(), name);
        else names.push_back(name);
    }
    return names;
}

void set_printer_dialog(PrinterDialog d) { dialog() = std::move(d); }

void set_pdf_folder(const std::string& cp932_folder) { pdf_folder() = cp932_folder; }

PrinterObject::PrinterObject() : exceptions_at_start_(std::uncaught_exceptions()) {}

std::string PrinterObject::hold_name() const {
    return "print job " + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

PrinterObject::~PrinterObject() {
    try {
        release_hold(hold_name());
        // A job abandoned by a failure is dropped: half a printout must not pass for a whole one.
        if (pdf_ && std::uncaught_exceptions() == exceptions_at_start_) end_doc();
    } catch (...) {
        // A destructor cannot report; the temporary PDF is removed with pdf_.
    }
}

void PrinterObject::select_printer(const std::string& name) {
    if (!name.empty() && !find_queue(cp932_to_utf8(name))) fail("プリンターが見つかりません：" + name);
    settings_.printer = name;
}

bool PrinterObject::setup_dialog() { return dialog() ? dialog()(settings_, PrinterDialogKind::setup) : true; }

bool PrinterObject::print_dialog() { return dialog() ? dialog()(settings_, PrinterDialogKind::print) : true; }

void PrinterObject::start_doc(const std::string& job_name) {
    if (pdf_) fail("a print document is already started: " + job_);
    paper_size(settings_.paper);  // refuse an unknown paper before anything is made
    auto pdf = std::make_unique<Pdf>();
    std::string temp = (fs::temp_directory_path() / "tavro-print-XXXXXX").string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) fail("印刷ファイルが作れません（" + os_reason(errno) + "）");
    os().close(fd);
    pdf->os_path = temp;
    pdf->surface = cairo_pdf_surface_create(temp.c_str(), 595, 842);
    if (cairo_surface_status(pdf->surface) != CAIRO_STATUS_SUCCESS) fail("印刷ファイルが作れません：" + temp);
    cairo_pdf_surface_set_metadata(pdf->surface, CAIRO_PDF_METADATA_TITLE, utf8_of(job_name).c_str());
    pdf_ = std::move(pdf);
    // An abandoned run drops a job still started, its temporary file with it.
    hold_until_abandoned(hold_name(), [this] {
        pdf_.reset();
        in_page_ = false;
    });
    job_ = job_name;
    pages_ = 0;
    in_page_ = false;
}

void PrinterObject::scale_mode(int mode) {
    if (mode != 2) fail("printer scale mode not supported: " + std::to_string(mode));
}

void PrinterObject::font_name(const std::string& cp932) { font_family_ = print_font_family(cp932); }

void PrinterObject::font_size(double points) { font_points_ = points; }

double PrinterObject::page_width() const {
    PaperSize p = paper_size(settings_.paper);
    return (settings_.landscape ? p.height_mm : p.width_mm) * units_per_mm;
}

double PrinterObject::page_height() const {
    PaperSize p = paper_size(settings_.paper);
    return (settings_.landscape ? p.width_mm : p.height_mm) * units_per_mm;
}

void PrinterObject::start_page() {
    if (!pdf_) fail("no print document is started");
    if (in_page_) end_page();
    cairo_pdf_surface_set_size(pdf_->surface, page_width() * points_per_unit, page_height() * points_per_unit);
    pdf_->cr = cairo_create(pdf_->surface);
    cairo_scale(pdf_->cr, points_per_unit, points_per_unit);
    cairo_set_line_cap(pdf_->cr, CAIRO_LINE_CAP_BUTT);
    in_page_ = true;
    ++pages_;
    x_ = y_ = 0;
}

void PrinterObject::need_page() {
    if (!in_page_) start_page();
}

void PrinterObject::end_page() {
    if (!in_page_) return;
    cairo_show_page(pdf_->cr);
    cairo_destroy(pdf_->cr);
    pdf_->cr = nullptr;
    in_page_ = false;
}

void PrinterObject::pen_width(double units) { pen_ = units; }

void PrinterObject::line_style(int style) {
    if (style < 0 || style > 6) fail("line style out of range: " + std::to_string(style));
    style_ = style;
}

void PrinterObject::stroke(int colour) {
    cairo_t* cr = pdf_->cr;
    if (style_ == 5) {
        cairo_new_path(cr);
        return;
    }
    static const std::vector<double> dashes[] = {{}, {24, 8}, {4, 8}, {24, 8, 4, 8}, {24, 8, 4, 8, 4, 8}, {}, {}};
    const auto& d = dashes[style_];
    cairo_set_dash(cr, d.empty() ? nullptr : d.data(), static_cast<int>(d.size()), 0);
    cairo_set_line_width(cr, pen_ > 0.5 ? pen_ : 0.5);
    set_colour(cr, colour);
    cairo_stroke(cr);
}

void PrinterObject::line(double x1, double y1, double x2, double y2, int colour) {
    check_colour(colour);
    need_page();
    cairo_move_to(pdf_->cr, x1, y1);
    cairo_line_to(pdf_->cr, x2, y2);
    stroke(colour);
    x_ = x2;
    y_ = y2;
}

void PrinterObject::box(double x1, double y1, double x2, double y2, int colour) {
    check_colour(colour);
    need_page();
    double inset = style_ == 6 ? pen_ / 2 : 0;
    double l = std::min(x1, x2) + inset, t = std::min(y1, y2) + inset;
    cairo_rectangle(pdf_->cr, l, t, std::fabs(x2 - x1) - 2 * inset, std::fabs(y2 - y1) - 2 * inset);
    stroke(colour);
    x_ = x2;
    y_ = y2;
}

void PrinterObject::filled_box(double x1, double y1, double x2, double y2, int fill_colour, int outline_colour) {
    check_colour(fill_colour);
    check_colour(outline_colour);
    need_page();
    cairo_rectangle(pdf_->cr, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
    set_colour(pdf_->cr, fill_colour);
    cairo_fill(pdf_->cr);
    box(x1, y1, x2, y2, outline_colour);
}

void PrinterObject::circle(double cx, double cy, double radius, int colour, double aspect, double start,
                           double end) {
    check_colour(colour);
    const ArcShape arc = arc_shape(radius, aspect, start, end);
    need_page();
    cairo_t* cr = pdf_->cr;
    cairo_new_path(cr);
    if (arc.rx <= 0 || arc.ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, arc.rx, arc.ry);
    cairo_arc(cr, 0, 0, 1, arc.from, arc.to);
    cairo_restore(cr);
    stroke(colour);
    x_ = cx;
    y_ = cy;
}

void PrinterObject::move_to(double x, double y) {
    x_ = x;
    y_ = y;
}

void PrinterObject::print_text(const std::string& cp932) {
    need_page();
    const double em = font_points_ * 254.0 / 72.0;
    if (em > 0 && !cp932.empty()) {
        cairo_t* cr = pdf_->cr;
        cairo_select_font_face(cr, font_family_.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, em);
        set_colour(cr, 0);
        cairo_move_to(cr, x_, y_ + baseline_em * em);
        cairo_show_text(cr, utf8_of(cp932).c_str());
        cairo_new_path(cr);
    }
    x_ = 0;
    y_ += em > 0 ? em : 0;
}

void PrinterObject::image(const std::uint32_t* pixels, int width, int height, int stride, double x, double y,
                          double w, double h) {
    need_page();
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels)), CAIRO_FORMAT_RGB24, width, height,
        stride * 4);
    cairo_t* cr = pdf_->cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / width, h / height);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

PrintResult PrinterObject::end_doc() {
    if (!pdf_) fail("no print document is started");
    end_page();
    std::unique_ptr<Pdf> pdf = std::move(pdf_);
    release_hold(hold_name());
    cairo_surface_finish(pdf->surface);
    cairo_status_t status = cairo_surface_status(pdf->surface);
    cairo_surface_destroy(pdf->surface);
    pdf->surface = nullptr;
    PrintResult result;
    if (pages_ == 0) return result;  // an empty document prints nothing
    if (status != CAIRO_STATUS_SUCCESS)
        fail("印刷ファイルに書き込めません：" + job_ + "（" + cairo_status_to_string(status) + "）");

    const auto queue = settings_.to_pdf ? std::nullopt
                                        : find_queue(settings_.printer.empty() ? "" : cp932_to_utf8(settings_.printer));
    if (queue) {
        const std::string media = upper_ascii(settings_.paper) == "A4" ? "A4" : settings_.paper;
        const Submission s = os().submit(queue->name, pdf->os_path, utf8_of(job_),
                                         {{"media", media}, {"landscape", settings_.landscape ? "true" : "false"}});
        // A refused job is a failure, never a silent PDF the user did not ask for; the
        // temporary file goes with pdf.
        if (s.job <= 0)
            fail("印刷できません：" + utf8_to_cp932(queue->name) + "（" + utf8_to_cp932_lossy(s.refusal, "?") + "）");
        result.printed = true;
        result.printer = utf8_to_cp932(queue->name);
        result.message = "印刷しました：" + result.printer;
        return result;
    }
    result.pdf_path = keep_pdf(pdf->os_path, job_);
    pdf->os_path.clear();  // kept: not removed with pdf
    result.message = "PDFファイルに保存しました：" + result.pdf_path;
    return result;
}

}  // namespace platform
