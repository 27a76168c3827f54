#include "toolkit/row_window.h"

#include "platform/screen.h"

namespace toolkit {

int first_shown_row(int row, int& line) {
    const int first = row - line + 1;
    if (first >= 1) return first;
    line = row;
    return 1;
}

int scroll_and_clamp(int& row, int& line, int visible, int row_count) {
    if (line < 1) line = 1;
    if (line > visible) line = visible;
    if (row > row_count) {
        row = row_count;
        platform::screen().beep();
    }
    if (row < 1) {
        row = 1;
        platform::screen().beep();
    }
    return first_shown_row(row, line);
}

}  // namespace toolkit
