#include "platform/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/screen.h"

using namespace platform;

namespace {

// A real SDL window on SDL's display-less driver; events are pushed as SDL would
// deliver them from the keyboard and the input method.
class SdlBackendTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = std::make_unique<SdlBackend>();
        // SDL's event queue outlives a backend: what an earlier test left there (a poll
        // ended by WindowClosed leaves SDL's end-of-poll mark queued) would end this
        // test's first poll early.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const int codes[] = {1, 2, 25, 6, 7, 16, 17, 22, 23, 24, 5, 4};
        for (int n = 1; n <= 12; ++n) keyboard.program_function_key(n, std::string(1, char(codes[n - 1])));
    }

    void key_down(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    void text_input(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
    }

    std::string keys() {
        backend->serve_events(keyboard);
        std::string out;
        for (std::string k = keyboard.poll(); !k.empty(); k = keyboard.poll()) out += k;
        return out;
    }

    std::unique_ptr<SdlBackend> backend;
    Keyboard keyboard;
};

}  // namespace

TEST_F(SdlBackendTest, SpecialAndFunctionKeysDeliverTheirCodes) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        int code;
    };
    const Case cases[] = {
        {SDLK_UP, 0, 30},          {SDLK_DOWN, 0, 31},         {SDLK_LEFT, 0, 29},
        {SDLK_RIGHT, 0, 28},       {SDLK_PAGEUP, 0, 19},       {SDLK_PAGEDOWN, 0, 20},
        {SDLK_HOME, 0, 11},        {SDLK_HOME, KMOD_LSHIFT, 12}, {SDLK_END, 0, 21},
        {SDLK_INSERT, 0, 18},      {SDLK_DELETE, 0, 127},      {SDLK_RETURN, 0, 13},
        {SDLK_KP_ENTER, KMOD_NUM, 13}, {SDLK_ESCAPE, 0, 27},   {SDLK_BACKSPACE, 0, 8},
        {SDLK_TAB, KMOD_SHIFT, 9}, {SDLK_UP, KMOD_CTRL, 30},   {SDLK_F1, 0, 1},
        {SDLK_F3, 0, 25},          {SDLK_F11, 0, 5},           {SDLK_F12, 0, 4},
        // The keypad without NumLock is a second set of arrows and page keys.
        {SDLK_KP_8, 0, 30},        {SDLK_KP_2, 0, 31},         {SDLK_KP_4, 0, 29},
        {SDLK_KP_6, 0, 28},        {SDLK_KP_9, 0, 19},         {SDLK_KP_3, 0, 20},
        {SDLK_KP_7, 0, 11},        {SDLK_KP_7, KMOD_SHIFT, 12}, {SDLK_KP_1, 0, 21},
        {SDLK_KP_0, 0, 18},        {SDLK_KP_PERIOD, 0, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym) + std::string(" mod ") + std::to_string(c.mod));
        key_down(c.sym, c.mod);
        EXPECT_EQ(keys(), std::string(1, char(c.code)));
    }
}

TEST_F(SdlBackendTest, TypedCharactersComeOnlyFromTextInput) {
    // With NumLock the keypad's digits arrive as text; their key-down gives nothing.
    key_down(SDLK_KP_8, KMOD_NUM);
    text_input("8");
    key_down(SDLK_a);
    text_input("a");
    key_down(SDLK_SPACE);
    text_input(" ");
    EXPECT_EQ(keys(), "8a ");
}

TEST_F(SdlBackendTest, TypedJapaneseArrivesAsCp932Bytes) {
    text_input("\xE8\xA1\xA8" "\xEF\xBD\xB1");  // UTF-8 of a kanji and a half-width katakana
    EXPECT_EQ(keys(), "\x95\x5C\xB1");
}

TEST_F(SdlBackendTest, CharactersWithoutACp932FormAreDroppedAlone) {
    text_input("a\xF0\x9F\x98\x80" "b\xE2\x82\xAC" "c");  // a, an emoji, b, the euro sign, c
    EXPECT_EQ(keys(), "abc");
}

// Without a display a window no one sees would wait for keys no one can type: opening
// it fails at once, saying how to start the program.
TEST(SdlWindow, WithoutADisplayOpeningFailsAndSaysHowToStart) {
    std::vector<std::pair<const char*, std::string>> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* v = getenv(name)) saved.emplace_back(name, v);
        unsetenv(name);
    }
    std::string message;
    try {
        SdlBackend window;
    } catch (const Failure& f) {
        message = f.what();
    }
    for (const auto& [name, value] : saved) setenv(name, value.c_str(), 1);
    EXPECT_EQ(message,
              "ウィンドウを開けません（画面がありません）。画面（X か Wayland）のある所で起動するか、"
              "仮想画面で起動してください：xvfb-run -a ./tools/run.sh");
}

TEST(SdlWindow, KeepsNoLogOfDrawing) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Screen& s = open_window();
    s.line(0, 0, 100, 100, 3);
    EXPECT_TRUE(s.graphics().log().empty());
    use_headless();
}

// The user's close can be asked about (CloseAsKey), after the keys typed before it are
// read; the end of the session ends at once.
TEST_F(SdlBackendTest, ClosingTheWindowOrEndingTheSessionEndsThePolling) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    text_input("a");
    SDL_PushEvent(&e);
    text_input("b");
    EXPECT_EQ(keys(), "a");
    EXPECT_THROW(keys(), WindowClosed);
    EXPECT_EQ(keys() + keys(), "b");  // the first poll after a close may end at SDL's end-of-poll mark

    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the end-of-poll mark, as in SetUp
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_THROW(keys(), Stopped);
}

// The window stays hidden until it is given its first size, and shows each frame in its
// own pixels at every size it passes through.
TEST_F(SdlBackendTest, AppearsWhenSizedAndShowsTheFrame) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 10000 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);

    Frame frame;
    frame.pixels[10 * Frame::width + 10] = 0xFF0000;
    frame.pixels[149 * Frame::width + 149] = 0x00FF00;
    frame.pixels[767 * Frame::width + 1027] = 0x0000FF;
    auto shown = [&](int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
        Uint8 r, g, b;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
    };
    for (WindowSize size : {WindowSize{150, 150}, WindowSize{1028, 768}}) {
        backend->resize(size);
        EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
        backend->show(frame);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        EXPECT_EQ(WindowSize({w, h}), size);
        EXPECT_EQ(shown(10, 10), 0xFF0000u);
        EXPECT_EQ(shown(149, 149), 0x00FF00u);
    }
    EXPECT_EQ(shown(1027, 767), 0x0000FFu);
}
