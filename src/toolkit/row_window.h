// The rows a table shows in its window of lines on the screen, and its cursor: the
// cursor is on a row of the table, shown on a line (1 at the top) of the window.
#pragma once

namespace toolkit {

// The first row shown with the cursor's row on the given line; a window longer than
// the rows above the cursor starts on row 1, the line moved to the row.
int first_shown_row(int row, int& line);

// After a move of the cursor (row and line by the same step): the line kept within
// 1..visible lines, the row within 1..row_count with a beep for each end it went past;
// gives the first row shown.
int scroll_and_clamp(int& row, int& line, int visible, int row_count);

}  // namespace toolkit
