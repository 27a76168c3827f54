// The real window: SDL2 for the window, keys, typed text (IME included) and the beep.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend.h"

struct SDL_Window;
struct SDL_Cursor;

namespace platform {

// The command the "no display" message suggests starting under a virtual display: the
// command the user gave, arguments included.
inline constexpr std::string_view default_start_command = "./tools/run.sh";
void set_start_command(std::string_view cp932);

// The command line as a shell takes it back: each argument quoted unless plainly safe.
std::string command_line(int argc, const char* const* argv);

class SdlBackend : public Backend {
public:
    SdlBackend();  // throws platform::Failure when no display can be opened
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Throws WindowClosed when the user closes the window, once the keys typed before are
    // read; Stopped when the session ends.
    void serve_events(Keyboard& keyboard) override;
    bool shows_frames() const override { return true; }
    void show(const Frame& frame) override;
    void beep() override;
    void set_title(const std::string& cp932) override;
    void set_pointer(int kind) override;
    void resize(WindowSize size) override;
    WindowSize size() const override { return size_; }

private:
    void handle(const void* event, Keyboard& keyboard);
    void appear();

    SDL_Window* window_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    std::uint32_t audio_ = 0;
    bool audio_tried_ = false;
    bool idle_ = false;
    bool closing_ = false;  // the window was closed; keys typed before are still read
    bool shown_ = false;
    bool pixels_mapped_ = false;  // the window's pixels since the last resize
    WindowSize size_{1028, 768};
};

}  // namespace platform
