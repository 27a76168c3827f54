// Showing a text document on the full screen, scrolled with the cursor and page keys.
#pragma once

#include <string>
#include <vector>

namespace toolkit {

// Reads folder + file name (lines up to "* end *", at most 20000) and shows it; a
// missing file gives a message and a key wait.
void VIEW00(const std::string& folder, const std::string& file_name);

// Scrolls lines 1..line count under a title until Esc; the ending key is then "ESC".
void INP_VIEW0(const std::string& title, int page_rows, int line_count, int text_colour,
               const std::vector<std::string>& lines, std::string& key);

}  // namespace toolkit
