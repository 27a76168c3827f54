#include "platform/screen.h"

#include <ctime>
#include <system_error>
#include <utility>

#include "platform/failure.h"
#include "platform/headless_backend.h"
#include "platform/printer.h"
#include "platform/sdl_backend.h"
#include "platform/stop_signals.h"

namespace platform {

std::vector<WindowSize> window_growth_steps() {
    std::vector<WindowSize> steps;
    int w = 100, h = 100;
    int set_width = 0;
    do {
        w += 50;
        h += 50;
        set_width = w > 1020 ? 1028 : w;
        steps.push_back({set_width, h > 760 ? 768 : h});
    } while (set_width < 1028);
    return steps;
}

Screen::Screen(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}
Screen::~Screen() = default;

void Screen::replace_backend(std::unique_ptr<Backend> backend) {
    backend_ = std::move(backend);
    changed();
}

void Screen::set_cell_size(int font_cover_area) {
    cell_ = cell_size_for(font_cover_area);
    changed();
}

void Screen::locate(int column, int row, bool show_caret) {
    text_.locate(column, row, show_caret);
    changed();
}

void Screen::color(int text_colour) {
    text_.set_colour(text_colour);
    changed();  // the caret takes the text colour
}

void Screen::print(std::string_view cp932, bool line_end) {
    text_.print(cp932, line_end);
    changed();
}

void Screen::cls() {
    text_.clear();
    graphics_.clear();
    changed();
}

void Screen::line(double x1, double y1, double x2, double y2, int colour, int dash) {
    graphics_.line(x1, y1, x2, y2, colour, dash);
    changed();
}

void Screen::box(double x1, double y1, double x2, double y2, int colour, int dash) {
    graphics_.box(x1, y1, x2, y2, colour, dash);
    changed();
}

void Screen::filled_box(double x1, double y1, double x2, double y2, int colour) {
    graphics_.filled_box(x1, y1, x2, y2, colour);
    changed();
}

void Screen::circle(double cx, double cy, double radius, int colour, double aspect, double start, double end) {
    graphics_.circle(cx, cy, radius, colour, aspect, start, end);
    changed();
}

void Screen::graphic_text(double x, double y, std::string_view cp932, int colour, double scale_x, double scale_y) {
    graphics_.text(x, y, cp932, colour, scale_x, scale_y);
    changed();
}

void Screen::scale_mode(int mode) {
    if (mode != 0) fail("window scale mode " + std::to_string(mode) + " is not available");
}

const Frame& Screen::frame() {
    if (!frame_) frame_ = std::make_unique<Frame>();
    if (stale_) {
        compose(graphics_, text_, cell_, *frame_);
        stale_ = false;
    }
    return *frame_;
}

void Screen::refresh() {
    if (!backend_->shows_frames() || !unshown_) return;
    backend_->show(frame());
    unshown_ = false;
}

namespace {

CloseAsKey* close_as_key = nullptr;

}  // namespace

CloseAsKey::CloseAsKey(Key key) : key_(key), outer_(std::exchange(close_as_key, this)) {}

CloseAsKey::~CloseAsKey() { close_as_key = outer_; }

std::string Screen::poll_key() {
    if (const int s = stop_signal()) throw Stopped(s);
    refresh();
    try {
        backend_->serve_events(keyboard_);
    } catch (const WindowClosed&) {
        if (!close_as_key || close_as_key->closed_) throw;
        close_as_key->closed_ = true;
        keyboard_.press(close_as_key->key_);
    }
    return keyboard_.poll();
}

void Screen::grow_window() {
    // The window passes through every size unpainted: painting each step would make the
    // start visibly slower (about 20 ms a step), and the first screen paints the last.
    for (WindowSize s : window_growth_steps()) resize_window(s);
}

void Screen::save_png(const std::filesystem::path& file) {
    WindowSize s = backend_->size();
    write_png(frame(), s.width, s.height, file);
}

void Screen::show_title() {
    if (title_message_.empty() || title_.empty()) backend_->set_title(title_ + title_message_);
    else backend_->set_title(title_ + " - " + title_message_);
}

std::string Screen::hard_copy(bool inverted) {
    try {
        Frame image = frame();
        if (inverted)
            for (std::uint32_t& p : image.pixels) p ^= 0xFFFFFFu;
        WindowSize size = backend_->size();
        PrinterObject printer;
        printer.select_printer("");
        printer.settings().landscape = true;
        printer.start_doc("HARDCOPY");
        printer.scale_mode(2);
        printer.start_page();
        // The window as large as the page allows within 10 mm margins, in proportion.
        const double margin = 100;
        double w = printer.page_width() - 2 * margin;
        double h = w * size.height / size.width;
        if (h > printer.page_height() - 2 * margin) {
            h = printer.page_height() - 2 * margin;
            w = h * size.width / size.height;
        }
        printer.image(image.pixels.data(), size.width, size.height, Frame::width, margin, margin, w, h);
        PrintResult result = printer.end_doc();
        show_in_title(result.message);
        return result.printed ? result.message : result.pdf_path;
    } catch (const std::exception& e) {
        // Said in the title as well: a machine without sound gives no beep.
        show_in_title(std::string("ハードコピーできません：") + e.what());
        backend_->beep();
        return "";
    }
}

namespace {

std::unique_ptr<Screen>& active() {
    static std::unique_ptr<Screen> s;
    return s;
}

}  // namespace

Screen& screen() {
    auto& s = active();
    if (!s) s = std::make_unique<Screen>(std::make_unique<HeadlessBackend>());
    return *s;
}

Screen& open_window() {
    Screen& s = screen();
    s.replace_backend(std::make_unique<SdlBackend>());
    s.graphics().set_logging(false);  // only tests read the log
    return s;
}

HeadlessBackend& use_headless() {
    active() = std::make_unique<Screen>(std::make_unique<HeadlessBackend>());
    return headless();
}

HeadlessBackend& headless() {
    auto* h = dynamic_cast<HeadlessBackend*>(&screen().backend());
    if (!h) fail("the screen is a real window, not headless");
    return *h;
}

}  // namespace platform
