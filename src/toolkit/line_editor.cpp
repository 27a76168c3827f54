#include "toolkit/line_editor.h"

#include <algorithm>

#include "platform/screen.h"
#include "toolkit/key_decoder.h"
#include "toolkit/line_editing.h"

namespace toolkit {

bool is_ending_key(const std::string& key) {
    static const char* const endings[] = {"UP", "DOWN", "SUP", "SDOWN", "F1", "F2",  "F3",  "F4",  "F5",
                                          "F6", "F7",   "F8",  "F9",    "F10", "F11", "F12", "RET", "ESC"};
    for (const char* e : endings)
        if (key == e) return true;
    return false;
}

bool edit_in_field(std::string& text, int& width, std::string& key, bool as_cell) {
    auto& s = platform::screen();
    s.color(7);
    const int field = width;
    --width;
    const std::size_t limit = field > 0 ? static_cast<std::size_t>(field - 1) : 0;
    LineEditing edit(text, limit);
    text = edit.text();
    const std::string entry = text;
    const int column = s.cursor_col(), row = s.cursor_row();
    if (column + field > 80) {
        key = "-2";
        return false;
    }
    for (;;) {
        s.locate(column, row, false);
        s.color(7);
        std::string shown = edit.text();
        shown.append(limit - shown.size() + 1, ' ');
        s.print(shown, false);
        int caret = column + static_cast<int>(edit.head().size());
        // A one-cell field on the last column would put the cell caret past the screen.
        if (as_cell && edit.head().empty()) caret = std::min(column + 1, 79);
        s.locate(caret, row, true);

        s.color(7);
        std::string k = wait_raw_key();
        INP_V(k);
        if (is_ending_key(k) || (as_cell && (k == "RIGHT" || k == "LEFT"))) {
            key = k;
            edit.settle();
            text = edit.text();
            if (as_cell) s.locate(0, 0, false);
            return text != entry;
        }
        if (k == "RIGHT") edit.right();
        else if (k == "LEFT") edit.left();
        else if (k == "INS") edit.toggle_insert();
        else if (k == "TAB") edit.tab();
        else if (k == "DEL") edit.del();
        else if (k == "BS") edit.backspace();
        else if (k == "HELP") edit.end_key();
        else if (k == "HCLR") edit.clear();
        else if (k.size() == 1) edit.type(k[0]);
    }
}

void INP_EDT(std::string& text, int& width, int, std::string& key) { edit_in_field(text, width, key, false); }

}  // namespace toolkit
