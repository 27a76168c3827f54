// What every preview program shares: how it ends, and a window that is saved or shown.
#pragma once

#include <cstdio>
#include <exception>
#include <string>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"
#include "platform/sdl_backend.h"

// Runs the program's body: 0 when it ran or its window was closed, 1 with the failure's
// message on standard error. Without a display the message suggests this very command
// under a virtual one.
template <class Body>
int preview_main(int argc, char** argv, Body body) {
    platform::set_start_command(platform::utf8_to_cp932_lossy(platform::command_line(argc, argv), "?"));
    try {
        body();
        return 0;
    } catch (const platform::WindowClosed&) {
        return 0;
    } catch (const platform::Failure& f) {
        std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(f.what()).c_str());
        return 1;
    } catch (const std::exception& e) {  // the tools' own folders and files
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// A window that passes everything on to the one it holds; a preview overrides what it adds.
template <class Inner>
class PassingWindow : public platform::Backend {
public:
    void serve_events(platform::Keyboard& keyboard) override { inner_.serve_events(keyboard); }
    bool shows_frames() const override { return inner_.shows_frames(); }
    void show(const platform::Frame& frame) override { inner_.show(frame); }
    void beep() override { inner_.beep(); }
    void set_title(const std::string& cp932) override { inner_.set_title(cp932); }
    void resize(platform::WindowSize size) override { inner_.resize(size); }
    platform::WindowSize size() const override { return inner_.size(); }
    void set_pointer(int kind) override { inner_.set_pointer(kind); }

protected:
    Inner inner_;
};

// Saves the window's image to `png`; without a file name shows it until Esc.
inline void save_or_show(platform::Screen& s, const std::string& png) {
    s.refresh();
    if (!png.empty()) {
        s.save_png(png);
        return;
    }
    while (s.poll_key() != "\x1B") {
    }
}
