#include "shell/messages.h"

#include "platform/screen.h"
#include "toolkit/key_wait.h"

namespace shell {

void show_message(const std::string& text) {
    auto& s = platform::screen();
    s.color(6);
    s.cls();
    s.print("");
    s.print(text, false);
    s.color(2);
    s.print("[Hit Enter key]");
    toolkit::STOPKEY();
}

void show_failure(const std::string& message) {
    auto& s = platform::screen();
    s.cls();
    s.color(6);
    s.print("");
    s.print(message);
    s.print("");
    s.color(2);
    s.print("[Hit Enter key]");
    toolkit::STOPKEY();
}

}  // namespace shell
