// The program's one window: text screen, graphics layer and keyboard over a backend.
// `screen()` is the access point for all code; it is headless until `open_window()`.
#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/frame.h"
#include "platform/graphics_layer.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace platform {

class HeadlessBackend;

// Thrown by a poll when the user closes the window: not a failure, the program ends.
class WindowClosed : public std::exception {
public:
    const char* what() const noexcept override { return "window closed"; }
};

// Thrown by a poll when the program must end at once, asking nothing: a stop signal came
// (its number), or the window system ended the session (0). Not a failure either.
class Stopped : public std::exception {
public:
    explicit Stopped(int signal_number) : signal_(signal_number) {}
    int signal_number() const { return signal_; }
    const char* what() const noexcept override { return "stopped"; }

private:
    int signal_;
};

// While one lives, the first close of the window reaches the program as `key` instead of
// ending it, so that a screen holding edits can ask first; a further close ends it as ever.
class CloseAsKey {
public:
    explicit CloseAsKey(Key key);
    ~CloseAsKey();
    CloseAsKey(const CloseAsKey&) = delete;
    CloseAsKey& operator=(const CloseAsKey&) = delete;
    // The window was closed while it lived.
    bool closed() const { return closed_; }

private:
    friend class Screen;
    Key key_;
    bool closed_ = false;
    CloseAsKey* outer_;
};

// The sizes the window takes on its way to 1028 x 768 at start-up: 150 x 150, 200 x 200,
// ... 750 x 750, 800 x 768, ... 1000 x 768, 1028 x 768.
std::vector<WindowSize> window_growth_steps();

class Screen {
public:
    explicit Screen(std::unique_ptr<Backend> backend);
    ~Screen();

    // Text screen.
    void set_cell_size(int font_cover_area);  // 2 large (10 x 22), other small (8 x 18)
    CellSize cell_size() const { return cell_; }
    void locate(int column, int row, bool show_caret);
    void color(int text_colour);
    void print(std::string_view cp932, bool line_end = true);
    void cls();  // clears the text cells and the graphics layer; cursor to 0, 0
    int cursor_col() const { return text_.cursor_column(); }
    int cursor_row() const { return text_.cursor_row(); }

    // Graphics layer, in window pixels.
    void line(double x1, double y1, double x2, double y2, int colour, int dash = dash_solid);
    void box(double x1, double y1, double x2, double y2, int colour, int dash = dash_solid);
    void filled_box(double x1, double y1, double x2, double y2, int colour);
    void circle(double cx, double cy, double radius, int colour, double aspect = 1, double start = 0,
                double end = 0);
    void graphic_text(double x, double y, std::string_view cp932, int colour, double scale_x = 1,
                      double scale_y = 1);
    // Only scale mode 0, pixels from the top left with y down, exists; others throw.
    void scale_mode(int mode);

    // Keyboard: one byte or "" per poll, never waiting. Serves window events first; throws
    // WindowClosed or Stopped when the program is to end.
    void set_key(int n, std::string text) { keyboard_.program_function_key(n, std::move(text)); }
    std::string poll_key();

    // Window.
    void beep() { backend_->beep(); }
    // Prints the window's image on one page (kept as HARDCOPY-YYYYMMDD-HHMMSS.pdf when no
    // printer is set up) and gives where it went; the window title says so too. A failure
    // beeps, says why in the title and gives "": it never ends the program. `inverted`
    // prints the colours inverted.
    std::string hard_copy(bool inverted = false);
    // The window title is the program's name, then " - " and the latest message (where a
    // printout or hard copy went) until the next one.
    void set_window_title(const std::string& program_name) {
        title_ = program_name;
        show_title();
    }
    void show_in_title(const std::string& message) {
        title_message_ = message;
        show_title();
    }
    void set_mouse_pointer(int kind) { backend_->set_pointer(kind); }  // 0 arrow, 2 wait
    void grow_window();
    // A new window size; the window shows the image anew at the next refresh.
    void resize_window(WindowSize size) {
        backend_->resize(size);
        unshown_ = true;
    }
    WindowSize window_size() const { return backend_->size(); }
    // Shows the current image now (polling does it too).
    void refresh();

    // Read access for tests and snapshots.
    const TextScreen& text() const { return text_; }
    const GraphicsLayer& graphics() const { return graphics_; }
    GraphicsLayer& graphics() { return graphics_; }  // to clear its log
    const Keyboard& keyboard() const { return keyboard_; }
    Backend& backend() { return *backend_; }
    const Frame& frame();  // composed on demand
    Rgb pixel(int x, int y) { return frame().at(x, y); }
    void save_png(const std::filesystem::path& file);  // the window's image

    void replace_backend(std::unique_ptr<Backend> backend);

private:
    void changed() { stale_ = unshown_ = true; }
    void show_title();

    std::unique_ptr<Backend> backend_;
    TextScreen text_;
    GraphicsLayer graphics_;
    Keyboard keyboard_;
    CellSize cell_{};
    std::unique_ptr<Frame> frame_;
    std::string title_;
    std::string title_message_;
    bool stale_ = true;    // the composed frame is out of date
    bool unshown_ = true;  // the window does not show the latest image
};

// The program's screen; a headless one when no window was opened.
Screen& screen();
// Puts the screen into a real SDL window of 1028 x 768. Throws platform::Failure
// when no display can be opened.
Screen& open_window();
// A fresh headless screen (new cells, graphics and keyboard); gives its backend.
HeadlessBackend& use_headless();
// The active headless backend; throws platform::Failure when a real window is open.
HeadlessBackend& headless();

}  // namespace platform
