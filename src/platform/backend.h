// What differs between a real window and the headless one: where events and keys come
// from, where the image goes, and the window's own properties.
#pragma once

#include <string>

#include "platform/frame.h"
#include "platform/keyboard.h"

namespace platform {

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Serves pending window events before a keyboard poll, putting keys into `keyboard`.
    virtual void serve_events(Keyboard& keyboard) = 0;
    // Whether the backend shows frames; the screen composes one only then.
    virtual bool shows_frames() const = 0;
    virtual void show(const Frame& frame) = 0;
    virtual void beep() = 0;
    virtual void set_title(const std::string& cp932) = 0;
    virtual void resize(WindowSize size) = 0;
    virtual WindowSize size() const = 0;
    // The mouse pointer over the window: 0 the arrow, 2 the wait pointer.
    virtual void set_pointer(int) {}
};

}  // namespace platform
