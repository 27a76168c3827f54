#include "platform/sdl_backend.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/abandon.h"
#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/prefaulted.h"
#include "platform/screen.h"

namespace platform {

namespace {

[[noreturn]] void sdl_fail(const std::string& what) { fail(what + "（" + std::string(SDL_GetError()) + "）"); }

std::string& start_command() {
    static std::string command(default_start_command);
    return command;
}

bool has(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

[[noreturn]] void cannot_open_window(const std::string& why) {
    fail("ウィンドウを開けません（" + why + "）。画面（X か Wayland）のある所で起動するか、仮想画面で起動してください：" +
         "xvfb-run -a " + start_command());
}

// A window no one can see would wait for keys no one can type: the window opens on the
// display the session names, X or Wayland, and never on a driver SDL falls back to
// without one (its "offscreen" one). A driver chosen on purpose (SDL_VIDEODRIVER, such
// as the tests' "dummy") is taken as it is.
void start_video() {
    if (has("SDL_VIDEODRIVER")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) cannot_open_window(SDL_GetError());
        return;
    }
    struct Display {
        const char* variable;
        const char* driver;
    };
    std::string failures;
    for (const Display d : {Display{"DISPLAY", "x11"}, Display{"WAYLAND_DISPLAY", "wayland"}}) {
        if (!has(d.variable)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, d.driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        failures += std::string(failures.empty() ? "" : "、") + d.variable + "=" +
                    utf8_to_cp932_lossy(std::getenv(d.variable), "?") + " の画面に接続できません：" +
                    utf8_to_cp932_lossy(SDL_GetError(), "?");
    }
    cannot_open_window(failures.empty() ? "画面がありません" : failures);
}

// Centred on a screen that holds it; on a smaller one the window's top-left corner, with
// the title line and the first menu item, stays in view.
int place(int screen_origin, int screen_extent, int window_extent) {
    return window_extent <= screen_extent ? int(SDL_WINDOWPOS_CENTERED) : screen_origin;
}

// The special and function keys; typed characters come as text input instead.
bool special_key(const SDL_Keysym& k, Key& key) {
    bool shift = (k.mod & KMOD_SHIFT) != 0;
    switch (k.sym) {
        case SDLK_UP: key = Key::up; return true;
        case SDLK_DOWN: key = Key::down; return true;
        case SDLK_LEFT: key = Key::left; return true;
        case SDLK_RIGHT: key = Key::right; return true;
        case SDLK_PAGEUP: key = Key::page_up; return true;
        case SDLK_PAGEDOWN: key = Key::page_down; return true;
        case SDLK_HOME: key = shift ? Key::shift_home : Key::home; return true;
        case SDLK_END: key = Key::end; return true;
        case SDLK_INSERT: key = Key::insert; return true;
        case SDLK_DELETE: key = Key::del; return true;
        case SDLK_RETURN: case SDLK_KP_ENTER: key = Key::enter; return true;
        case SDLK_ESCAPE: key = Key::escape; return true;
        case SDLK_BACKSPACE: key = Key::backspace; return true;
        case SDLK_TAB: key = Key::tab; return true;
        default: break;
    }
    if (!(k.mod & KMOD_NUM)) {  // the keypad's own arrows and page keys
        switch (k.sym) {
            case SDLK_KP_8: key = Key::up; return true;
            case SDLK_KP_2: key = Key::down; return true;
            case SDLK_KP_4: key = Key::left; return true;
            case SDLK_KP_6: key = Key::right; return true;
            case SDLK_KP_9: key = Key::page_up; return true;
            case SDLK_KP_3: key = Key::page_down; return true;
            case SDLK_KP_7: key = shift ? Key::shift_home : Key::home; return true;
            case SDLK_KP_1: key = Key::end; return true;
            case SDLK_KP_0: key = Key::insert; return true;
            case SDLK_KP_PERIOD: key = Key::del; return true;
            default: break;
        }
    }
    if (k.sym >= SDLK_F1 && k.sym <= SDLK_F12) {
        key = static_cast<Key>(int(Key::f1) + (k.sym - SDLK_F1));
        return true;
    }
    return false;
}

// One character CP932 does not have (an emoji from the input method) loses only
// itself. False when one was dropped.
bool type_text(std::string_view utf8, Keyboard& keyboard) {
    bool all = true;
    keyboard.type(utf8_to_cp932_lossy(utf8, "", &all));
    return all;
}

// Xlib, loaded by name as SDL loads it: no X header or library of our own. Loaded here
// before SDL starts, so that the error handler set below is the one SDL keeps and puts
// back when it ends; it stays loaded, as SDL keeps it.
void* xlib() {
    static void* const handle = ::dlopen("libX11.so.6", RTLD_LAZY);
    return handle;
}

// Xlib's own answer to a lost display connection is exit(), whose teardown of the window
// then waits on the broken connection for good. The run ends here instead, through the
// cleanup path and without touching the display again.
int display_lost(void*) {
    try {
        abandon_run();
        const std::string message = cp932_to_utf8("画面との接続が切れました。終了します。") + "\n";
        [[maybe_unused]] const auto written = ::write(2, message.data(), message.size());
    } catch (...) {
        // Ending is all that is left to do.
    }
    ::_exit(1);
}

void end_when_display_lost() {
    using IoErrorHandler = int (*)(void*);
    if (!xlib()) return;
    if (auto set = reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(::dlsym(xlib(), "XSetIOErrorHandler")))
        set(display_lost);
}

// The head of Xlib's XErrorEvent, a layout fixed since X11R4.
struct XErrorHead {
    int type;
    void* display;
    unsigned long resource_id;
    unsigned long serial;
    unsigned char error_code, request_code, minor_code;
};
using XErrorHandler = int (*)(void*, XErrorHead*);
XErrorHandler xlib_error_handler = nullptr;

// SDL wakes its own event wait by sending an event to the window over a second display
// connection. The last one can reach the server after the window is gone, as the program
// ends, and Xlib's default handler would then end the program with status 1 and an error
// on a plain quit. A message to a window that no longer exists is moot: that error alone
// is let pass, every other one goes on to Xlib's handler.
int x_error(void* display, XErrorHead* error) {
    constexpr unsigned char bad_window = 3, send_event_request = 25;
    if (error->error_code == bad_window && error->request_code == send_event_request) return 0;
    return xlib_error_handler ? xlib_error_handler(display, error) : 0;
}

void let_late_wakeups_pass() {
    if (!xlib()) return;
    if (auto set = reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(::dlsym(xlib(), "XSetErrorHandler"))) {
        const XErrorHandler previous = set(x_error);
        if (previous != x_error) xlib_error_handler = previous;  // a second window keeps the first's
    }
}

}  // namespace

void set_start_command(std::string_view cp932) { start_command() = std::string(cp932); }

std::string command_line(int argc, const char* const* argv) {
    std::string line;
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool plain = !a.empty() && a.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                             "0123456789_-./=:,+@%") == std::string_view::npos;
        std::string quoted = "'";
        for (char c : a) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += (i ? " " : "") + (plain ? std::string(a) : quoted + "'");
    }
    return line;
}

SdlBackend::SdlBackend() {
    // The input method shows its own composition window; only finished text reaches us.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Stop signals are the program's own (platform/stop_signals.h); a close of the window
    // comes only as the window's close event, never also as a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    let_late_wakeups_pass();
    start_video();
    const bool x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
    if (x11) end_when_display_lost();
    // The frame is copied straight into the window's own pixels: on X11 with no renderer
    // and no GPU (setting up OpenGL, llvmpipe without one, would cost a quarter of a
    // second), and nothing sized at each growth step, since SDL makes the pixels only when
    // asked. Wayland has no such pixels of its own; SDL keeps them in a texture there.
    if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Hidden until it has the size it first shows (the first growth step, or the whole
    // window): mapping it full size only to shrink it would flash and cost a repaint.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (SDL_Rect screen{}; SDL_GetDisplayBounds(0, &screen) == 0) {
        x = place(screen.x, screen.w, size_.width);
        y = place(screen.y, screen.h, size_.height);
    }
    window_ = SDL_CreateWindow("", x, y, size_.width, size_.height, SDL_WINDOW_HIDDEN);
    if (!window_) cannot_open_window(SDL_GetError());
    SDL_StartTextInput();
}

SdlBackend::~SdlBackend() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    SDL_StopTextInput();
    if (cursor_) SDL_FreeCursor(cursor_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | (audio_tried_ ? SDL_INIT_AUDIO : 0));
}

void SdlBackend::show(const Frame& frame) {
    appear();
    SDL_Surface* pixels = SDL_GetWindowSurface(window_);  // made anew after a resize
    if (!pixels) sdl_fail("ウィンドウに描けません");
    if (!pixels_mapped_) {
        prefault(pixels->pixels, std::size_t(pixels->pitch) * pixels->h);
        pixels_mapped_ = true;
    }
    const int w = std::min(pixels->w, Frame::width), h = std::min(pixels->h, Frame::height);
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, frame.pixels.data(), Frame::width * 4,
                          pixels->format->format, pixels->pixels, pixels->pitch) != 0)
        sdl_fail("ウィンドウに描けません");
    SDL_UpdateWindowSurface(window_);
}

void SdlBackend::handle(const void* raw, Keyboard& keyboard) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_QUIT: throw Stopped(0);  // the session ends (or Wayland's display is gone)
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closing_ = true;
            // The pixels SDL keeps are shown again; after a resize they are gone, and the
            // screen shows its frame anew (Screen::resize_window).
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window_);
            break;
        case SDL_KEYDOWN: {
            Key key;
            if (special_key(e.key.keysym, key)) keyboard.press(key);
            break;
        }
        case SDL_TEXTINPUT:
            if (!type_text(e.text.text, keyboard)) beep();
            break;
        default: break;
    }
}

// A screen that waits for a key polls in a tight loop; from its second empty poll on,
// a short wait for the next event keeps the processor free without delaying any key.
// A close takes its place among the keys: the screen that reads the keys typed before it
// is the one it closes, and what comes after it stays queued.
void SdlBackend::serve_events(Keyboard& keyboard) {
    SDL_Event e;
    bool any = false;
    while (!closing_ && SDL_PollEvent(&e)) {
        any = true;
        handle(&e, keyboard);
    }
    if (!closing_ && !any && idle_ && !keyboard.has_key() && SDL_WaitEventTimeout(&e, 10)) handle(&e, keyboard);
    idle_ = !keyboard.has_key();
    if (closing_ && !keyboard.has_key()) {
        closing_ = false;
        throw WindowClosed();
    }
}

void SdlBackend::beep() {
    if (!audio_tried_) {
        audio_tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = 44100;
            want.format = AUDIO_S16SYS;
            want.channels = 1;
            want.samples = 1024;
            audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
            if (audio_) SDL_PauseAudioDevice(audio_, 0);
        }
    }
    if (!audio_) return;
    std::vector<Sint16> tone(44100 / 10);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = (i * 880 * 2 / 44100) % 2 ? 3000 : -3000;
    SDL_ClearQueuedAudio(audio_);
    SDL_QueueAudio(audio_, tone.data(), Uint32(tone.size() * sizeof(Sint16)));
}

void SdlBackend::set_title(const std::string& cp932) {
    std::string utf8;
    try {
        utf8 = cp932_to_utf8(cp932);
    } catch (const Failure&) {
        for (char c : cp932) utf8 += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
    }
    SDL_SetWindowTitle(window_, utf8.c_str());
}

void SdlBackend::set_pointer(int kind) {
    SDL_Cursor* cursor = SDL_CreateSystemCursor(kind == 2 ? SDL_SYSTEM_CURSOR_WAIT : SDL_SYSTEM_CURSOR_ARROW);
    if (!cursor) return;  // the pointer is a courtesy, never a failure
    SDL_SetCursor(cursor);
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = cursor;
    SDL_PumpEvents();
}

void SdlBackend::appear() {
    if (shown_) return;
    SDL_ShowWindow(window_);
    shown_ = true;
}

void SdlBackend::resize(WindowSize size) {
    size_ = size;
    pixels_mapped_ = false;
    SDL_SetWindowSize(window_, size.width, size.height);
    appear();
    SDL_PumpEvents();
}

}  // namespace platform
