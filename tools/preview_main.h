// What every preview program shares: how it ends, and a window that is saved or shown.
#pragma once

#include <cstdio>
#include <string>

#include "platform/cp932.h"
#include "platform/failure.h"
#include "platform/screen.h"

// Runs the program's body: 0 when it ran or its window was closed, 1 with the failure's
// message on standard error.
template <class Body>
int preview_main(Body body) {
    try {
        body();
        return 0;
    } catch (const platform::WindowClosed&) {
        return 0;
    } catch (const platform::Failure& f) {
        std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(f.what()).c_str());
        return 1;
    }
}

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
