// Opens the program's window on the X display and closes it again, as the program does at
// its end, then has the server refuse an event sent to a window that is gone, as the last
// event SDL sends to wake its own wait can be refused when the program quits: the program
// must go on and end with status 0, not with Xlib's error and status 1.
#include <X11/Xlib.h>

#include <cstdio>

#include "platform/sdl_backend.h"

int main() {
    // Connected first: a server left without clients starts afresh and may refuse a
    // connection meanwhile.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::puts("no display");
        return 2;
    }
    { platform::SdlBackend window; }
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = gone;
    e.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &e);
    XSync(display, False);
    XCloseDisplay(display);
    std::puts("an event refused for a window that is gone passes");
    return 0;
}
