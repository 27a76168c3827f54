// Plays the user at a program's real window on an X display, for tests of the program
// itself: window_user PID ACTION... finds the top-level window of process PID (waiting up
// to 30 s for it) and does each action in turn: "close" asks the window to close as a
// window manager's close button does; any other action is the name of a key (an X keysym
// name: "1", "z", "Down", "Return", "Escape") pressed and released; "corner" waits until
// the window is shown and prints where its top-left corner lies on the screen ("X Y").
// Exit status 0 when all was done, 2 when no such window appeared.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

Window window_of(Display* display, unsigned long pid) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                               &after, &value) == Success &&
            value && items == 1 && format == 32 && *reinterpret_cast<unsigned long*>(value) == pid)
            found = children[i];
        if (value) XFree(value);
    }
    if (children) XFree(children);
    return found;
}

void send_close(Display* display, Window window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &e);
}

bool send_key(Display* display, Window window, const char* name) {
    const KeySym sym = XStringToKeysym(name);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) return false;
    for (int type : {KeyPress, KeyRelease}) {
        XEvent e{};
        e.xkey.type = type;
        e.xkey.display = display;
        e.xkey.window = window;
        e.xkey.root = DefaultRootWindow(display);
        e.xkey.time = CurrentTime;
        e.xkey.same_screen = True;
        e.xkey.keycode = code;
        XSendEvent(display, window, False, NoEventMask, &e);
    }
    return true;
}

// Once the window is shown: where its top-left corner lies on the screen.
bool print_corner(Display* display, Window window) {
    XWindowAttributes a{};
    for (int tries = 0; tries < 600; ++tries) {
        if (XGetWindowAttributes(display, window, &a) && a.map_state == IsViewable) break;
        ::usleep(50000);
    }
    if (a.map_state != IsViewable) return false;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::printf("%d %d\n", x, y);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_user PID ACTION...\n");
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_user: no display\n");
        return 1;
    }
    const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
    Window window = 0;
    for (int tries = 0; tries < 600 && !(window = window_of(display, pid)); ++tries)
        ::usleep(50000);
    if (!window) {
        std::fprintf(stderr, "window_user: no window of process %lu\n", pid);
        return 2;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string action = argv[i];
        if (action == "close") {
            send_close(display, window);
        } else if (action == "corner") {
            if (!print_corner(display, window)) {
                std::fprintf(stderr, "window_user: the window was not shown\n");
                status = 1;
            }
        } else if (!send_key(display, window, argv[i])) {
            std::fprintf(stderr, "window_user: no key %s\n", argv[i]);
            status = 1;
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}
