// The one grid editor engine: a caller's table of cells shown in a ruled frame, edited a
// cell at a time, with column and row clipboards. The string and numeric grids and the
// auxiliary forms' grids are this engine with different options.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

// Cells, row index first: rows 1..row count, columns 1..column count; row 0 and column 0
// are never read or written.
template <class Cell>
using GridCells = std::vector<std::vector<Cell>>;

enum class RowNumbers {
    widening,         // "#### ", or "##### " with a frame two columns wider above 10000 rows
    four_with_blank,  // always "#### "
    four,             // always "####"
};

// The columns that the row commands F7 to F10 copy, move and empty.
enum class RowSpan {
    editable,                // first editable column to the last; the columns before stay
    all,                     // every column
    all_when_first_is_one,   // every column, and only when the first editable column is 1
};

// What a caller's own key handler makes of a key.
enum class OwnKey {
    engine,   // the engine's meaning
    nothing,  // no effect: the cursor is only kept inside the table
    leave,    // the grid ends with this key
    rebuild,  // the whole screen is built again, cursor on the first row; clipboards kept
};

struct GridOptions {
    int key_def_mode = 1;
    RowNumbers row_numbers = RowNumbers::widening;
    RowSpan row_span = RowSpan::editable;
    // With only the last column editable, the current row's number shows in colour + 8.
    bool single_column_mark = true;
    // Caption 3 reads "Inp" on entry instead of "Inp→" or "Inp↓".
    bool plain_direction_caption = false;
    // F11 leaves by exit flag 1, as F1 does.
    bool f11_leaves_by_flag_1 = false;
    // A caller's own bound on what a column takes (column, typed text): an entry it refuses
    // is refused as one over the column's value limit is.
    std::function<bool(int column, const std::string& text)> accepts;
    // Captions 3..10 that stand in place of the engine's own (index, caption).
    std::vector<std::pair<int, std::string>> captions;
    // Drawn after the key guide bar, each time the screen is built.
    std::function<void()> on_build;
    // Called with the cursor's row once a cell is stored, before its key acts.
    std::function<void(int row)> after_store;
    // Asked first about every key that ends a cell edit.
    std::function<OwnKey(const std::string& key)> own_key;
};

// Runs one grid call; Cell is std::string (a "&" format makes a text column, others show
// the number of the text) or float (0 is an empty cell). The guide lines stand at column
// 19 of the rows that end with row 20. Returns on "ESC", or on an exit key whose flag is -1,
// with its name in `ending_key`.
//
// An entry whose number reaches its numeric column's value limit is refused with a beep
// and the cell editor opens again on the typed text. A cell the user did not change keeps
// its content exactly. F5 with no column copied or cut in this call beeps and changes
// nothing.
template <class Cell>
void run_grid(const GridOptions& options, int& enter_direction, int left_column, int top_row,
              int& first_editable_column, int column_count, int& visible_rows, int row_count, int colour,
              const std::vector<int>& exit_flags, const std::string& title,
              const std::vector<std::string>& guide_lines, const std::vector<std::string>& headers,
              const std::vector<std::string>& formats, GridCells<Cell>& cells,
              std::vector<std::string>& key_captions, std::string& ending_key);

extern template void run_grid<std::string>(const GridOptions&, int&, int, int, int&, int, int&, int, int,
                                           const std::vector<int>&, const std::string&,
                                           const std::vector<std::string>&, const std::vector<std::string>&,
                                           const std::vector<std::string>&, GridCells<std::string>&,
                                           std::vector<std::string>&, std::string&);
extern template void run_grid<float>(const GridOptions&, int&, int, int, int&, int, int&, int, int,
                                     const std::vector<int>&, const std::string&, const std::vector<std::string>&,
                                     const std::vector<std::string>&, const std::vector<std::string>&,
                                     GridCells<float>&, std::vector<std::string>&, std::string&);

}  // namespace toolkit
