// Editing the text of one grid cell in place, at the text cursor.
#pragma once

#include <string>

namespace toolkit {

// The line editor's twin for grid cells: "RIGHT" and "LEFT" end the editing too, the caret
// of an empty text stands on the field's second cell, and an ending key leaves the caret
// hidden at column 0, row 0. Ends with "-2" at once when the field would pass column 79.
void INP_EDT2(std::string& text, int& width, int unused, std::string& key);

// As above; `changed` tells whether the keys changed the text from what it was once cut to
// the field, so that a grid can keep a cell the user only passed through as it was.
void INP_EDT2(std::string& text, int& width, int unused, std::string& key, bool& changed);

}  // namespace toolkit
