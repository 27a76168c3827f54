#include "shell/menu_screen.h"

#include "common/globals.h"
#include "platform/screen.h"
#include "toolkit/vertical_menu.h"

namespace shell {

int show_menu(const std::vector<std::string>& items, const std::vector<int>& columns,
              const std::vector<int>& rows, const std::string& title, int shadow_colour) {
    auto& s = platform::screen();
    s.cls();
    s.color(7);
    common::MENU_SHADOW_COLOR = shadow_colour;
    int choice = 0, colour = 7;
    toolkit::INP_MENU(static_cast<int>(items.size()) - 1, choice, colour, items, columns, rows, title);
    s.cls();
    return choice;
}

}  // namespace shell
