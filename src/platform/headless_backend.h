// The window without a display, for tests and batch use: keys come from a script, and
// beeps, titles and sizes are recorded. A screen whose script has run out throws after a
// bounded number of further empty polls, so a wrong branch fails instead of hanging.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    static constexpr int default_empty_poll_limit = 1000;

    // Appends to the script; "{UP}" style names as parse_key_script takes them.
    void script(std::string_view keys);
    void script(const KeyScript& keys);
    void press(Key key) { script(KeyScript{ScriptedKey{true, key, {}}}); }
    std::size_t keys_left() const { return script_.size(); }
    void set_empty_poll_limit(int polls) { empty_poll_limit_ = polls; }
    // The user closes the window once the script is used up: each further poll throws
    // WindowClosed.
    void close_when_script_ends() { closes_ = true; }
    // The user closes the window after the keys scripted so far; the script goes on.
    void close_window() { script_.emplace_back(); }

    int beeps() const { return beeps_; }
    const std::string& title() const { return title_; }
    const std::vector<WindowSize>& resizes() const { return resizes_; }

    void serve_events(Keyboard& keyboard) override;
    bool shows_frames() const override { return false; }
    void show(const Frame&) override {}
    void beep() override { ++beeps_; }
    void set_title(const std::string& cp932) override { title_ = cp932; }
    void resize(WindowSize size) override;
    WindowSize size() const override { return size_; }
    void set_pointer(int kind) override { pointer_ = kind; }
    int pointer() const { return pointer_; }

private:
    std::deque<std::optional<ScriptedKey>> script_;  // none: the window is closed
    int empty_polls_ = 0;
    bool closes_ = false;
    int empty_poll_limit_ = default_empty_poll_limit;
    int beeps_ = 0;
    std::string title_;
    int pointer_ = 0;
    WindowSize size_{1028, 768};
    std::vector<WindowSize> resizes_;
};

}  // namespace platform
