// The keyboard buffer: keys typed wait here as bytes until polled, one byte per poll.
// Special keys give one-byte codes, function keys the text they are programmed with,
// typed characters their CP932 bytes (a double-byte character lead byte first).
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Key {
    up, down, left, right, page_up, page_down, home, shift_home, end, insert, del,
    enter, escape, backspace, tab,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
};

// Up 30, Down 31, Left 29, Right 28, Page Up 19, Page Down 20, Home 11, Shift+Home 12,
// End 21, Insert 18, Delete 127, Enter 13, Esc 27, Backspace 8, Tab 9; 0 for function keys.
char key_code(Key key);
bool is_function_key(Key key);
int function_key_number(Key key);  // 1..12, 0 for other keys

class Keyboard {
public:
    // n is 1..12; anything else throws platform::Failure. Unprogrammed keys give nothing.
    void program_function_key(int n, std::string text);
    const std::string& function_key_text(int n) const;

    void press(Key key);
    void type(std::string_view cp932_bytes);
    // One byte, or "" when no key waits. Never waits.
    std::string poll();
    bool has_key() const { return !buffer_.empty(); }
    void clear() { buffer_.clear(); }

private:
    std::deque<char> buffer_;
    std::array<std::string, 13> function_keys_{};
};

// A scripted key for the headless window: a special or function key, or typed bytes.
struct ScriptedKey {
    bool is_key = false;
    Key key = Key::enter;
    std::string text;
};
using KeyScript = std::vector<ScriptedKey>;

// Plain text with keys in braces: "abc{UP}{F3}表{ENTER}"; "{{" is a brace.
// Names: UP DOWN LEFT RIGHT PGUP PGDN HOME SHOME END INS DEL ENTER ESC BS TAB F1..F12.
// An unknown name or an unclosed brace throws platform::Failure.
KeyScript parse_key_script(std::string_view script);

}  // namespace platform
