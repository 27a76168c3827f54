// The shell's menus: one vertical menu on a cleared screen.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Clears the screen, sets the menu shadow colour, runs the menu over items 1..n (element 0
// unused) at their columns and rows, clears the screen again and gives the chosen item.
int show_menu(const std::vector<std::string>& items, const std::vector<int>& columns,
              const std::vector<int>& rows, const std::string& title, int shadow_colour);

}  // namespace shell
