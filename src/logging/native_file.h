// The native logging data file, folder + FILE_NAME + ".TVZ": eight quoted header lines,
// the time captions, the depth rows (highest depth index first) and the report rows.
#pragma once

#include <string>

#include "logging/data_set.h"

namespace logging {

// Writes the file (to a temporary file, renamed over the target when complete), then
// deletes the import file of the same name as it is listed, whatever its letter case.
// A data set the file cannot hold (counts beyond the data set's bounds, a value too wide
// for its picture, a text holding a double quote or a line end) is refused with
// platform::Failure before anything is written.
void K_FILEOUT(const std::string& folder, LOGGING_DATA_SET& ds);

// Reads the file written by K_FILEOUT into the data set. Counts beyond the data set's
// bounds, a non-number where a number stands and a file that ends early are refused with
// platform::Failure naming file and line; the data set is then unchanged.
void K_FILEIN2(const std::string& folder, LOGGING_DATA_SET& ds);

}  // namespace logging
