#include "platform/keyboard.h"

#include <utility>

#include "platform/failure.h"

namespace platform {

namespace {

struct KeyName {
    const char* name;
    Key key;
    char code;
};

constexpr KeyName key_table[] = {
    {"UP", Key::up, 30},         {"DOWN", Key::down, 31},       {"LEFT", Key::left, 29},
    {"RIGHT", Key::right, 28},   {"PGUP", Key::page_up, 19},    {"PGDN", Key::page_down, 20},
    {"HOME", Key::home, 11},     {"SHOME", Key::shift_home, 12}, {"END", Key::end, 21},
    {"INS", Key::insert, 18},    {"DEL", Key::del, 127},        {"ENTER", Key::enter, 13},
    {"ESC", Key::escape, 27},    {"BS", Key::backspace, 8},     {"TAB", Key::tab, 9},
    {"F1", Key::f1, 0},          {"F2", Key::f2, 0},            {"F3", Key::f3, 0},
    {"F4", Key::f4, 0},          {"F5", Key::f5, 0},            {"F6", Key::f6, 0},
    {"F7", Key::f7, 0},          {"F8", Key::f8, 0},            {"F9", Key::f9, 0},
    {"F10", Key::f10, 0},        {"F11", Key::f11, 0},          {"F12", Key::f12, 0},
};

}  // namespace

char key_code(Key key) {
    for (const auto& k : key_table)
        if (k.key == key) return k.code;
    return 0;
}

bool is_function_key(Key key) { return key >= Key::f1 && key <= Key::f12; }

int function_key_number(Key key) {
    return is_function_key(key) ? int(key) - int(Key::f1) + 1 : 0;
}

void Keyboard::program_function_key(int n, std::string text) {
    if (n < 1 || n > 12) fail("no function key F" + std::to_string(n));
    function_keys_[n] = std::move(text);
}

const std::string& Keyboard::function_key_text(int n) const {
    if (n < 1 || n > 12) fail("no function key F" + std::to_string(n));
    return function_keys_[n];
}

void Keyboard::press(Key key) {
    if (is_function_key(key)) {
        type(function_keys_[function_key_number(key)]);
    } else {
        buffer_.push_back(key_code(key));
    }
}

void Keyboard::type(std::string_view cp932_bytes) {
    buffer_.insert(buffer_.end(), cp932_bytes.begin(), cp932_bytes.end());
}

std::string Keyboard::poll() {
    if (buffer_.empty()) return {};
    std::string one(1, buffer_.front());
    buffer_.pop_front();
    return one;
}

KeyScript parse_key_script(std::string_view script) {
    KeyScript out;
    std::string text;
    auto flush = [&] {
        if (!text.empty()) out.push_back(ScriptedKey{false, Key::enter, std::move(text)});
        text.clear();
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        char c = script[i];
        if (c != '{') {
            text += c;
            continue;
        }
        if (i + 1 < script.size() && script[i + 1] == '{') {
            text += '{';
            ++i;
            continue;
        }
        auto close = script.find('}', i);
        if (close == std::string_view::npos) fail("key script: unclosed brace");
        std::string_view name = script.substr(i + 1, close - i - 1);
        const KeyName* found = nullptr;
        for (const auto& k : key_table)
            if (name == k.name) found = &k;
        if (!found) fail("key script: unknown key {" + std::string(name) + "}");
        flush();
        out.push_back(ScriptedKey{true, found->key, {}});
        i = close;
    }
    flush();
    return out;
}

}  // namespace platform
