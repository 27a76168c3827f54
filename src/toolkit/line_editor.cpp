#include "toolkit/line_editor.h"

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

void INP_EDT(std::string& text, int& width, int, std::string& key) {
    auto& s = platform::screen();
    s.color(7);
    const int field = width;
    --width;
    const std::size_t limit = field > 0 ? static_cast<std::size_t>(field - 1) : 0;
    LineEditing edit(text, limit);
    text = edit.text();
    const int column = s.cursor_col(), row = s.cursor_row();
    if (column + field > 80) {
        key = "-2";
        return;
    }
    for (;;) {
        s.locate(column, row, false);
        s.color(7);
        std::string shown = edit.text();
        shown.append(limit - shown.size() + 1, ' ');
        s.print(shown, false);
        s.locate(column + static_cast<int>(edit.head().size()), row, true);

        s.color(7);
        std::string k = wait_raw_key();
        INP_V(k);
        if (is_ending_key(k)) {
            key = k;
            text = edit.text();
            return;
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

}  // namespace toolkit
