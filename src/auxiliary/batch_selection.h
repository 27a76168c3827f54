// Marking the data files of one extension in a folder for a batch output.
#pragma once

#include <string>
#include <vector>

namespace auxiliary {

// One row per file (at most 1000, at least 10 rows shown) with its base name, its title (the
// second comma field of the file up to the first "/"), date and time, and a Y/N mark; files
// named in marked_names (entries 1..N, N the files listed; missing entries read as "") start
// marked. Result "ESC" or "F1" hands out the marked base names in listing order with their
// count; "F2" (discard confirmed) and "NO FILE" leave count and names as they came. A file
// that cannot be read or holds fewer than two fields shows an empty title.
void FSELECT_ALL(const std::string& folder, const std::string& title, const std::string& extension, int& count,
                 std::vector<std::string>& marked_names, std::string& result);

// A line typed after a prompt on the screen, ended with Enter; Backspace takes back a character.
std::string keyboard_line(const std::string& prompt);

}  // namespace auxiliary
