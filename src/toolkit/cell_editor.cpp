#include "toolkit/cell_editor.h"

#include "toolkit/line_editor.h"

namespace toolkit {

void INP_EDT2(std::string& text, int& width, int, std::string& key) { edit_in_field(text, width, key, true); }

void INP_EDT2(std::string& text, int& width, int, std::string& key, bool& changed) {
    changed = edit_in_field(text, width, key, true);
}

}  // namespace toolkit
