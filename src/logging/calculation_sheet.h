// The calculation sheet: formulas, flow method and, per depth point, the dilution rates,
// the inflow Q and the permeability K of one analysed logging, a text file of the data
// folder (FILE_NAME + ".tcl") meant to be printed unchanged at 95 lines a page; and the
// printing of both sheets.
#pragma once

#include <string>

#include "logging/data_set.h"

namespace logging {

inline constexpr const char* CALCULATION_SHEET_EXTENSION = ".tcl";

// Writes folder + ds.FILE_NAME + ".tcl" anew from the results of the flow calculation.
// The times listed are TIME_CAPTION_COUNT, the count the calculation used.
void K_PRNOT2(const std::string& folder, const LOGGING_DATA_SET& ds);

// Prints the data sheet and the calculation sheet of `name`, one job each, on the
// default printer (or keeps them as PDF files in the folder), and says where they went.
void TAV_PRN(const std::string& folder, const std::string& name);

}  // namespace logging
