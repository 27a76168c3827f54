// The vertical menu: items at cell positions in a menu frame, a star cursor moved with
// the arrow and page keys, chosen with Enter or a digit key.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// Items, columns and rows are read at indices 1..count (positions counted from 1).
// The colour argument is set to 6, the menu's text colour. The menu cannot be cancelled.
void INP_MENU(int count, int& choice, int& colour, const std::vector<std::string>& items,
              const std::vector<int>& columns, const std::vector<int>& rows, const std::string& title);

// The same with the menu's last argument, a variable of any type that is never read.
template <class Reserved>
void INP_MENU(int count, int& choice, int& colour, const std::vector<std::string>& items,
              const std::vector<int>& columns, const std::vector<int>& rows, const std::string& title,
              const Reserved&) {
    INP_MENU(count, choice, colour, items, columns, rows, title);
}

}  // namespace toolkit
