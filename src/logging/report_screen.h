// The daily-report screen: month, day, boring and casing depth and the two water levels of
// each report day, in metres (999: no water).
#pragma once

#include <string>

#include "logging/data_set.h"
#include "toolkit/grid_engine.h"

namespace logging {

inline constexpr int REPORT_ROWS = 10;

// Rows 1..10, columns 1..6: month and day from the date split at "/", then the four values
// whenever the row has a month or any value that is not 0.
toolkit::GridCells<std::string> report_cells(const LOGGING_DATA_SET& ds);

// Whether column c takes the typed text: the values must fit the data file's "####.##",
// month and day its "###".
bool report_accepts(int column, const std::string& text);

// Rows 1..REPORT_DAYS into the report: date "month/day" (each trimmed), values by VAL.
void write_back_report(const toolkit::GridCells<std::string>& cells, LOGGING_DATA_SET& ds);

// Shows the report and writes it back on every ending but a confirmed discard ("F2").
// Returns at once, key unchanged, without report days.
void TAVRIN_INPUT4(const std::string& folder, LOGGING_DATA_SET& ds, std::string& key);

}  // namespace logging
