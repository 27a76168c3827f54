// The resistivity screen: depth, background, 0-minute and timed readings per depth point,
// in kΩ, upside down (the last depth entry on the top row).
#pragma once

#include <string>
#include <vector>

#include "logging/data_set.h"
#include "toolkit/grid_engine.h"

namespace logging {

inline constexpr int RESISTIVITY_ROWS = 600;

struct ResistivityGrid {
    std::vector<std::string> headers, formats;  // columns 1..TIME_COUNT + 3
    toolkit::GridCells<std::string> cells;      // rows 1..600
};

// Headers, pictures and the cells as the data set fills them: row r shows entry
// DEPTH_POINTS - r + 1; a row without background (<= 0) shows only its computed depth; a
// zero reading is an empty cell. Cells typed before going back replace them while the table
// shape they were typed for holds.
ResistivityGrid resistivity_grid(const LOGGING_DATA_SET& ds);

// The message of the fault of the last faulty row in 1..DEPTH_POINTS (an empty cell; a
// background or reading not above 0), or none.
std::vector<std::string> check_resistivity(const toolkit::GridCells<std::string>& cells, const LOGGING_DATA_SET& ds);

// Rows 1..DEPTH_POINTS into their entries; readings of later times and later entries stay.
void write_back_resistivity(const toolkit::GridCells<std::string>& cells, LOGGING_DATA_SET& ds);

// Shows the table until it passes or the user discards. "F1" goes back at once, keeping
// the typed cells for the next showing. Returns at once, key unchanged, without depth
// points or logging times.
void TAVRIN_INPUT3(const std::string& folder, LOGGING_DATA_SET& ds, std::string& key);

}  // namespace logging
