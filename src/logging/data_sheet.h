// The data sheet: the measured data of one logging as entered, a text file of the data
// folder (FILE_NAME + ".prt") meant to be printed unchanged at 95 lines a page.
#pragma once

#include <string>

#include "logging/data_set.h"

namespace logging {

inline constexpr const char* DATA_SHEET_EXTENSION = ".prt";

// Writes folder + ds.FILE_NAME + ".prt" anew.
void K_PRNOUT(const std::string& folder, const LOGGING_DATA_SET& ds);

}  // namespace logging
